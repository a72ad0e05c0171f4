// The editor's six help topics and its about box.
#pragma once

#include "kit/help_system.h"

namespace tledit {

kit::HelpLayout Help_layout();

}  // namespace tledit
