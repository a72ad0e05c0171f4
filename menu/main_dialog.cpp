/*
 * Builds the main dialog once and runs it until a command ends the program. Menu_main_loop readies
 * the state and the status strip, then Add_objects ties the buttons and the list to commands that
 * share one State by reference, so a change made through one button is what the next one sees. The
 * change dialog and the help system live in Menu_main_loop, which never returns, so references to
 * them stay good.
 */
#include "menu/main_dialog.h"

#include "kit/list.h"
#include "kit/panels.h"
#include "menu/change_dialog.h"
#include "menu/confirmation.h"
#include "menu/datafile.h"
#include "menu/help.h"
#include "menu/launch.h"
#include "menu/screen.h"

namespace tl300 {
namespace {

using namespace kit;

constexpr Color kSilver{200, 200, 200};
constexpr Color kPanelGrey{170, 170, 170};

// Buttons made here share their face and select colours and differ just in text and surround.
constexpr color_scheme Button_scheme(Color text, Color surround) {
    return {.fg = text, .bg = surround, .select = Color{0, 160, 0}, .face = Color{230, 230, 230}};
}

constexpr auto kTitleBox =
    color_scheme{.fg = kBlack, .bg = kSilver, .face = kSilver}.with_edges(kBlack);
constexpr auto kTitleText = color_scheme{.fg = Color{0, 0, 120}, .bg = kSilver}.with_edges(kEntry0);
constexpr auto kPanel = color_scheme{.fg = Color{0, 0, 180}, .bg = kPanelGrey}.with_edges(kEntry0);
constexpr auto kLeftPicture = color_scheme{.fg = kBlack, .bg = kPanelGrey}.with_edges(kEntry0);
constexpr auto kLogoFrame = color_scheme{.bg = kPanelGrey}.with_edges(Color::palette_entry(1));
constexpr auto kKeyButton = Button_scheme({0, 0, 130}, kSilver);
constexpr auto kInfoButton = Button_scheme({0, 0, 130}, {128, 128, 128});
constexpr auto kChangeButton = Button_scheme(kBlack, {120, 120, 120});
constexpr auto kCloseButton = Button_scheme({135, 0, 0}, {128, 128, 128});
constexpr color_scheme kList{.fg = kBlack,
                             .bg = Color{180, 0, 0},
                             .light = Color{155, 155, 155},
                             .dark = kBlack,
                             .select = Color{0, 180, 0},
                             .face = kSilver};

// The list counts from 0 and the items from 1, so index 0 gives item 1. The count is set on every
// call, and a negative index gets an empty text, which keeps items.text from being asked for item
// 0 or less.
std::string_view Item_name_getter(const State& state, int index, int& count) {
    count = common::kItemCount;
    return index < 0 ? "" : state.items.text(index + 1, common::kWindowName);
}

// Hands over the datafile's own bitmap. For tlstatus that is the one Draw_status_strip writes
// into, so new status texts need no new object.
bitmap_object Picture(DatafileObject name) { return bitmap_object(dos::datafile_bitmap(name)); }

// Boxes are x, y, width and height. Frames are added before the pictures that lie on them, so that
// the pictures end up on top: main_title covers x 106 to 522, inside a ridge from 104 to 523. A
// new button needs a letter that is still free; E, C, P, I, F, X and the H of Help are taken.
void Add_objects(dialog& to, State& state, entry_dialog& change_dialog, const menu& help_menu) {
    // The command is copied into the handler, so it outlives this function; the State is held by
    // reference.
    const auto button = [&](Button face, auto command) {
        return button_object(face, [&state, command] { return command(state); });
    };
    const auto change = [&](State& of) { return Change_op_file(of, change_dialog); };
    const list_object items(std::bind_front(Item_name_getter, std::cref(state)),
                            [&](int index) { return Run_item(state, index + 1); });

    // clang-format off
    to.add_object(shadow_box_object(),                         { 83,  27, 464,  87}, kTitleBox);
    to.add_object(panel_ridge_object(),                        {104,  48, 420,  41}, kPanel);
    to.add_object(text_object("Version 1.5.5"),                {375,  32, 104,   8}, kTitleText);
    to.add_object(text_object("By The Tolvane Project"),       {368,  94, 160,   8}, kTitleText);
    to.add_object(text_object("Released In December 2026"),    {126,  94, 248,   8}, kTitleText);
    to.add_object(items,                                       {170, 152, 290, 180}, kList);
    to.add_object(panel_raised_object(),                       { 59, 152,  84, 179}, kPanel);
    to.add_object(panel_raised_object(),                       {485, 152,  86, 179}, kPanel);
    to.add_object(shadow_box_object(),                         { 57, 416, 517,  36}, kPanel);
    to.add_object(panel_sunken_object(),                       { 80, 422, 474,  24}, kPanel);
    to.add_object(button({"&Edit", 'E'}, Run_editor),          { 67, 217,  69,  23}, kKeyButton);
    to.add_object(button({"Set &CFM", 'C'}, Set_cfm),          { 67, 260,  69,  23}, kKeyButton);
    to.add_object(button({"&Prompt", 'P'}, Run_prompt),        {494, 302,  69,  23}, kKeyButton);
    to.add_object(panel_groove_object(),                       { 64, 244,  74,  11});
    to.add_object(panel_groove_object(),                       { 64, 287,  74,  11});
    to.add_object(menu_object(menu().add_submenu("&Help", help_menu)),
                                                               { 77, 304,  69,  24});
    to.add_object(panel_sunken_object(),                       { 64, 158,  73,  50}, kLeftPicture);
    to.add_object(panel_sunken_object(),                       {491, 158,  74,  50}, kPanel);
    to.add_object(button({"&InFo", 'I'}, Run_info),            {494, 218,  69,  23}, kInfoButton);
    to.add_object(button({"Change Operational &File", 'f'}, change),
                                                               { 57, 354, 240,  32}, kChangeButton);
    // Ends flush with the status box: 334 + 240 and 57 + 517 both give 574.
    to.add_object(button({"Close And E&xit", 'x'}, Close_and_exit),
                                                               {334, 354, 240,  32}, kCloseButton);
    to.add_object(panel_ridge_object(),                        {490, 246,  75,  51}, kLogoFrame);
    to.add_object(Picture(main_title),                         {106,  49, 417,  39});
    to.add_object(Picture(tlstatus),                           { 81, 423, 473,  23});
    to.add_object(Picture(tllogo),                             {492, 247,  72,  48});
    to.add_object(text_object("TOLVANE PELMORIN SYSTEM"),      {169,  32, 184,   8}, kTitleText);
    to.add_object(Picture(barlft),                             { 65, 159,  72,  49});
    to.add_object(Picture(barrgh),                             {492, 159,  73,  49});
    // clang-format on
}

}  // namespace

void Menu_main_loop(State& state, dialog& main_dialog) {
    // Goes before the strip is drawn, because the strip prints state.confirming.
    Read_cfm(state);
    Draw_status_strip(state);

    entry_dialog change_dialog(Change_dialog_layout());
    help_system help(Help_layout());
    // Stays outside the loop, as a second call would add the objects again.
    Add_objects(main_dialog, state, change_dialog, help.help_menu());

    for (;;) {
        main_dialog.execute();  // only Escape closes it
        // Returns only after a NO, and then the dialog runs again.
        Close_and_exit(state);
    }
}

}  // namespace tl300
