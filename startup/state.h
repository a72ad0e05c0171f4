// What the start-up program keeps for its whole run.
#pragma once

#include <optional>

#include "common/identities.h"
#include "platform/paths.h"
#include "platform/text_screen.h"

namespace tlstart {

struct State {
    dos::NotedDirectory start_directory;
    std::optional<dos::NotedDirectory> system_directory;  // noted once, when it is first entered
    std::optional<dos::SavedTextScreen> found_screen;     // saved once the checks have passed
    const common::OpfileIdentity* menu = &common::kMainOpfile;  // the next to start; never null
};

}  // namespace tlstart
