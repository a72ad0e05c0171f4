// What the menu program keeps for its whole run.
#pragma once

#include <string>

#include "common/identities.h"
#include "common/opfile.h"

namespace tl300 {

struct State {
    const common::OpfileIdentity* opfile;  // the current menu; never null
    std::string command_interpreter;       // empty if COMSPEC is not set
    common::OpfileBlock items{};
    bool confirming = true;
};

}  // namespace tl300
