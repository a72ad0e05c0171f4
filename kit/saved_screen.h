// Keeps a copy of the screen, and puts it back when it ends.
#pragma once

#include "platform/display.h"

namespace kit {

class SavedScreen {
public:
    SavedScreen();
    ~SavedScreen();
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

private:
    BITMAP* copy_;  // null if there was no memory for it: the screen is then drawn anew
};

}  // namespace kit
