/*
 * Blits the canvas into a bitmap on construction and back on destruction, so lifetimes must nest;
 * without a bitmap, the program's redraw_screen must be set.
 */
#include "kit/saved_screen.h"

#include "kit/setup.h"

namespace kit {
namespace {

void copy_whole(BITMAP* from, BITMAP* to) { blit(from, to, 0, 0, 0, 0, from->w, from->h); }

}  // namespace

SavedScreen::SavedScreen() : copy_(create_bitmap(dos::kScreenWidth, dos::kScreenHeight)) {
    if (copy_ != nullptr) copy_whole(dos::canvas(), copy_);
}

SavedScreen::~SavedScreen() {
    if (copy_ == nullptr) {
        setup().redraw_screen();
        return;
    }
    copy_whole(copy_, dos::canvas());
    destroy_bitmap(copy_);
}

}  // namespace kit
