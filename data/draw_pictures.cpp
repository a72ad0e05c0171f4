// Build tool: draws the menu's five pictures into the current directory.
// The lettering comes from glyph sheets that render_font has left there.
#include <allegro.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/packed_file.h"

namespace {

// All that the menu's palette has: the desktop colours, and the dialog kit's greys.
enum Ink {
    kCharcoal = 0,
    kRed = 1,
    kGreen = 2,
    kYellow = 3,
    kBlue = 4,
    kSlate = 7,
    kSalmon = 9,
    kCream = 11,
    kPeriwinkle = 12,
    kSky = 14,
    kBlack = 15,
    kWhite = 16,
    kGrey = 235,
    kSilver = 236,
    kPearl = 240,
};

using Font = std::unique_ptr<FONT, void (*)(FONT*)>;

Font Lettering(const char* sheet) {
    return {load_bitmap_font(sheet, nullptr, nullptr), destroy_font};
}

// Whether an ordered dither shows the second of two inks here, at a share from 0 to 1.
bool Dithers(int x, int y, double share) {
    constexpr std::array<std::array<int, 4>, 4> kThresholds{
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    return share * 16 > kThresholds.at(y % 4).at(x % 4) + 0.5;
}

// The night sky that all the pictures stand against, black at the top and blue at `horizon`.
void Sky(BITMAP* picture, int horizon) {
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            putpixel(picture, x, y, Dithers(x, y, 1.0 * y / horizon) ? kBlue : kBlack);
        }
    }
}

void Star(BITMAP* picture, int x, int y, int reach, Ink ink) {
    const int waist = reach / 4;
    const std::array<int, 16> corners{
        x, y - reach, x + waist, y - waist, x + reach, y, x + waist, y + waist,
        x, y + reach, x - waist, y + waist, x - reach, y, x - waist, y - waist};
    polygon(picture, corners.size() / 2, corners.data(), ink);
    putpixel(picture, x, y, kWhite);
}

// White letters that turn to gold towards their feet, over a shadow.
void Gilded_text(BITMAP* picture, FONT* lettering, const char* text, int x, int y) {
    const int height = text_height(lettering);
    for (const int shadow : {1, 2}) {
        textout_centre_ex(picture, lettering, text, x + shadow, y + shadow, kBlack, -1);
    }
    for (const auto& [ink, from] : {std::pair{kWhite, 0}, {kCream, 42}, {kYellow, 62}}) {
        set_clip_rect(picture, 0, y + height * from / 100, picture->w - 1, picture->h - 1);
        textout_centre_ex(picture, lettering, text, x, y, ink, -1);
    }
    set_clip_rect(picture, 0, 0, picture->w - 1, picture->h - 1);
}

void Plate(BITMAP* picture, int left, int top, int right, int bottom, Ink ink) {
    rectfill(picture, left, top, right, bottom, ink);
    rect(picture, left, top, right, bottom, kBlack);
}

void Title(BITMAP* picture) {
    constexpr int kMiddle = 208;
    Sky(picture, 44);
    for (const int side : {-1, 1}) {
        for (const int y : {15, 19, 23}) {
            const int length = y == 19 ? 38 : 28;
            hline(picture, kMiddle + side * 160, y, kMiddle + side * (160 + length), kSky);
        }
        Star(picture, kMiddle + side * 142, 19, 12, kCream);
    }
    Gilded_text(picture, Lettering("brt_nec_29b.bmp").get(), "Tolvane  Pelmorin", kMiddle, 6);
}

// The left key bar is the system's own: a menu card, and a pencil to edit it with.
void Card_and_pencil(BITMAP* picture) {
    Sky(picture, 50);
    rectfill(picture, 14, 8, 50, 44, kBlack);
    Plate(picture, 11, 5, 48, 42, kWhite);
    rectfill(picture, 12, 6, 47, 11, kRed);
    rectfill(picture, 13, 20, 46, 24, kGreen);
    for (int y = 16; y <= 37; y += 6) {
        rectfill(picture, 15, y - 1, 17, y + 1, kBlue);
        hline(picture, 21, y, y == 28 ? 36 : 42, kSlate);
    }
    // From the rubber down to the ferrule and the wood, in diagonal strokes.
    for (int step = 0; step < 44; ++step) {
        const int x = 58 - (step + 1) / 2;
        const int y = 8 + step / 2;
        const Ink ink = step < 7 ? kSalmon : step < 11 ? kSilver : kYellow;
        line(picture, x, y, x + 5, y + 5, step == 0 ? kBlack : ink);
    }
    triangle(picture, 36, 29, 42, 35, 33, 38, kCream);
    triangle(picture, 34, 35, 36, 37, 33, 38, kBlack);
    line(picture, 58, 7, 36, 29, kBlack);
    line(picture, 64, 13, 42, 35, kBlack);
    line(picture, 36, 29, 33, 38, kBlack);
    line(picture, 42, 35, 33, 38, kBlack);
}

// The right key bar is the operating system's: a monitor at its prompt.
void Monitor(BITMAP* picture) {
    Sky(picture, 50);
    Plate(picture, 30, 35, 42, 41, kGrey);
    Plate(picture, 21, 40, 51, 44, kSilver);
    Plate(picture, 11, 4, 61, 37, kPearl);
    hline(picture, 12, 5, 60, kWhite);
    vline(picture, 12, 5, 36, kWhite);
    hline(picture, 13, 36, 60, kGrey);
    vline(picture, 60, 6, 36, kGrey);
    Plate(picture, 15, 8, 57, 31, kCharcoal);
    textout_ex(picture, font, "C:\\>", 18, 11, kGreen, -1);
    rectfill(picture, 19, 26, 25, 27, kGreen);
    rectfill(picture, 53, 33, 56, 34, kRed);
}

// The monogram over the horizon, under the star of the title.
void Logo(BITMAP* picture) {
    Sky(picture, 50);
    ellipse(picture, 35, 23, 31, 20, kSky);
    ellipse(picture, 35, 23, 29, 18, kPeriwinkle);
    Gilded_text(picture, Lettering("brt_nec_29b.bmp").get(), "TP", 35, 9);
    Star(picture, 60, 10, 8, kCream);
}

// The texts are wiped in the ground's ink, so the ground is plain wherever they can reach.
void Status_strip(BITMAP* picture) {
    clear_to_color(picture, kCharcoal);
    for (const int x : {10, 280}) {
        circlefill(picture, x, 11, 3, kGreen);
        putpixel(picture, x - 1, 10, kWhite);
    }
}

struct Picture {
    const char* file;
    int width;
    int height;
    void (*draw)(BITMAP*);
};

constexpr std::array<Picture, 5> kPictures{{
    {"barlft.bmp", 80, 64, Card_and_pencil},
    {"barrgh.bmp", 80, 64, Monitor},
    {"main_title.bmp", 419, 39, Title},
    {"tllogo.bmp", 72, 48, Logo},
    {"tlstatus.bmp", 480, 24, Status_strip},
}};

}  // namespace

int main() {
    dos::require_allegro();
    for (const auto& [file, width, height, draw] : kPictures) {
        const std::unique_ptr<BITMAP, void (*)(BITMAP*)> picture(create_bitmap(width, height),
                                                                 destroy_bitmap);
        draw(picture.get());
        if (save_bmp(file, picture.get(), desktop_palette) != 0) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
