// Build tool: turns an X11 bitmap font into the sheet of glyphs from which `dat` makes a font.
//
//     render_font FONT.pcf.gz HEIGHT SHEET.bmp [CHARACTERS TO SET A PIXEL TIGHTER]
#include <allegro.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/packed_file.h"

namespace {

constexpr int kFirstCharacter = 32;
constexpr int kLastCharacter = 127;

constexpr int kPaper = 0;
constexpr int kInk = 1;
// Allegro's font loader finds the edges of each glyph by this colour.
constexpr int kBetweenGlyphs = 255;

// Gives the glyph's width. The descenders end on the cell's last row.
int Draw_glyph(BITMAP* sheet, FT_Face face, int character, int left, bool tight) {
    // The sheet has one separator row above the cells and one below.
    const int height = sheet->h - 2;
    FT_Load_Char(face, character == kLastCharacter ? ' ' : character, FT_LOAD_RENDER);
    const FT_GlyphSlotRec& glyph = *face->glyph;
    // FreeType gives the advance in 64ths of a pixel.
    const int width = static_cast<int>(glyph.advance.x / 64) - (tight ? 1 : 0);
    // The descender is negative: with a height of 16 and a descender of -4 pixels, the baseline is
    // 1 + 16 - 4 = 13.
    const int baseline = 1 + height + static_cast<int>(face->size->metrics.descender / 64);

    // Confines both the clearing and the strokes to this cell, so that a glyph wider than its
    // advance cannot break the separators.
    set_clip_rect(sheet, left, 1, left + width - 1, height);
    clear_to_color(sheet, kPaper);
    for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
            // One bit per pixel, the highest first: x = 10 is tested in byte 1 with 0x80 >> 2 =
            // 0x20.
            if ((glyph.bitmap.buffer[y * glyph.bitmap.pitch + x / 8] & 0x80 >> x % 8) == 0)
                continue;
            putpixel(sheet, left + glyph.bitmap_left + x, baseline - glyph.bitmap_top + y, kInk);
        }
    }
    return width;
}

}  // namespace

int main(int argc, char** argv) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The order matters: argv[1] is read only once the count is known to suffice. Size 0 is the
    // font's first bitmap size.
    if (argc < 4 || FT_Init_FreeType(&library) != 0 ||
        FT_New_Face(library, argv[1], 0, &face) != 0 || FT_Select_Size(face, 0) != 0) {
        std::fputs("render_font: cannot read the font\n", stderr);
        return EXIT_FAILURE;
    }
    dos::require_allegro();

    const int height = std::atoi(argv[2]);
    const std::string_view tighter = argc > 4 ? argv[4] : "";
    // Allows each of the 96 glyphs a share of HEIGHT columns, separator included; together they
    // must not need more.
    BITMAP* sheet = create_bitmap((kLastCharacter - kFirstCharacter + 1) * height, height + 2);
    clear_to_color(sheet, kBetweenGlyphs);
    for (int character = kFirstCharacter, left = 1; character <= kLastCharacter; ++character) {
        const bool tight = tighter.find(static_cast<char>(character)) != std::string_view::npos;
        // The extra column stays in the separator colour.
        left += Draw_glyph(sheet, face, character, left, tight) + 1;
    }
    const bool saved = save_bmp(argv[3], sheet, desktop_palette) == 0;
    destroy_bitmap(sheet);
    FT_Done_FreeType(library);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
