// The menu's six help topics and its about box.
#pragma once

#include "kit/help_system.h"

namespace tl300 {

kit::HelpLayout Help_layout();

}  // namespace tl300
