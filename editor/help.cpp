/*
 * Supplies the words, colors and positions of the help windows and the about box; it draws nothing
 * itself. Help_layout gathers them into one value, from which Editor_main_loop builds the kit's
 * help system and its Help menu. The texts describe how the dialogs, menus and cycles behave, and
 * nothing checks that they agree, so a change there may need one here.
 */
#include "editor/help.h"

#include <array>

#include "common/identities.h"
#include "editor/color_sets.h"

namespace tledit {
namespace {

// A raw string keeps its line breaks, and as the text starts on the line after the parenthesis,
// its first character is a line break. That holds for the other topic texts too. The offer to save
// on leaving is made by Quit_and_exit.
constexpr std::string_view kIntroduction = R"(
This is the Tolvane Pelmorin System Editor Version 2.2. It is made for the RDZ Version 1.5.5 of
the Tolvane Pelmorin System. It edits the data of the system's operational files, and no other
files.

Under the title heading stands the menu bar with File, Edit, Password and Help, and at its far
right the Quit And Exit button. Below it lies the dialog work area, where the work dialogs open.
The status bar near the bottom shows the active operational file, the active item number and the
editor's mode.

You may use the mouse or the keyboard. An operational file must be loaded first: see Loading And
Saving. Tab and the arrow keys move the focus and Enter activates; a press of the mouse button on
an object activates it too.

Leave the editor with the Quit And Exit button or with Escape. If the active operational file has
unsaved changes, you are offered to save them first.)";

// The password box is an exception to the kept text: Ask_for_password empties it after each run.
constexpr std::string_view kKeyboardAndMouse = R"(
The keyboard and the mouse are ready as soon as start-up has finished. The screen is a graphical
interface of dialogs, buttons and windows. The underlined letter of a menu opens it.

The Tab key puts the focus on the first object. The arrow keys, and Tab again, move it on. A
dotted rectangle marks the object that has the focus, and Enter activates that object.

With the mouse, press the button on an object to activate it.

No extended character codes belong in the input boxes, only the text or the numbers that are
asked for. This editor is no text editor, and no word processor. What you type straight after a
dialog opens replaces the text that its box has kept. To edit that text instead, begin with Tab,
Backspace or a click in the box.)";

// The confirmations are kLoaded and kSaved in load_and_save.cpp. Without unsaved edits Save
// Op-File shows nothing, because Save_opfile returns at once.
constexpr std::string_view kLoadingAndSaving = R"(
After start-up, one of the four operational files must be loaded before anything can be edited.

The four operational parts, Main, Sub #1, Sub #2 and Sub #3, each have an operational file of
their own with the items of their selection window. The File menu offers the four files to load,
and a confirmation message follows a good load. The loaded file becomes the active operational
file. Its name is shown in the status line, and all edits apply to it until another is loaded.

File, Save Op-File writes the active operational file to disk, with a confirmation message when
all went well. During a long spell of editing, save at regular times. An open dialog must be left
before a file can be saved or loaded.)";

// The 1 in the box is the first_text of kItemNumberLayout. Up Date does more for a path than for a
// name: Store_path may warn that no program was found, and it asks before it stores.
constexpr std::string_view kManualCycle = R"(
The editor has two modes, manual cycle and auto cycle, and it starts in manual cycle. In both, an
operational file must be loaded first.

Manual cycle suits new users, and changes to a few items. Edit, Edit Cycle #1 sets the active item
number, which must be set before the other two cycles can be used.

Edit Cycle #1 opens with 1 in its input box. Type the item number, which replaces it, and press
Ok. The number is shown in the status line, and all edits apply to the active file and item. Cancel
or Escape leaves the cycle.

Edit Cycle #2 takes the window name, which the menu shows in its selection window. The best name
is one that describes the program. Up Date stores the text box as the new window name. Delete
asks before it deletes the window name of the active item. Exit or Escape leaves.

Edit Cycle #3 takes the path data, which must follow DOS rules: the complete path of the program,
including its three-character extension if it has one. A path of the host, such as /bin/sh, works
as it is. Up Date stores it. Delete asks before it deletes the path data of the active item.

The Disk button opens a file list. Browse the drives and directories there, and pick a file with
the cursor bar and Ok. The line at the top of the list shows your choice and can be typed into,
but command-line arguments can be entered only in the path data text box. Cancel or Escape leaves
the file list without an entry.)";

// The moves told here are return values in edit_cycles.cpp: Exit gives kStop, Escape in #2 or #3
// gives kGoOn, and Escape in #1 gives no item and so kStop. A Delete moves on as well, even if the
// user answers Cancel.
constexpr std::string_view kAutoCycle = R"(
Auto cycle is the second mode; the editor starts in manual cycle. An operational file must be
loaded first.

Edit, Auto Cycle opens the first cycle dialog and turns on the AUTO sign of the status line. It
saves you work: in manual cycle, each cycle has to be left before the next one is opened.

In auto cycle every up date moves on to the next cycle, until you press Exit, or Escape in Edit
Cycle #1. Escape in Edit Cycle #2 or #3 moves on to the next cycle. When you leave, the editor is
back in manual cycle, and the AUTO sign turns into a line of stars.

The order is Edit Cycle #1 for the item number, then #2, then #3, and after an up date in #3 back
to #1. Input works as in manual cycle.)";

// The 4 and the 8 repeat kShortestPassword and kLongestPassword, and stand as text in the dialog's
// caption and in kBadPassword too. Both commands write their file at once, so no Save Op-File is
// needed after them.
constexpr std::string_view kPassword = R"(
The editor, and only the editor, can be protected by a password of 4 to 8 characters, which the
editor stores. With a password set, the editor cannot be entered without it. A lost password
cannot be found again: the system then has to be installed again, as the user guide explains.

Password, Edit Password opens the password dialog. Type 4 to 8 characters in the text box and
press Save. Cancel or Escape leaves.

Password, Remove Password asks whether to remove the protection. If you confirm, it is removed.)";

// A row is the menu entry, the heading and the text. The letters marked with &, which are I, K, L,
// M, A and P, must stay different to open one topic each. For a seventh row the 6 has to grow, or
// the array does not compile.
constexpr std::array<kit::HelpTopic, 6> kTopics{{
    {"&Introduction", "[  I N T R O D U C T I O N  ]", kIntroduction},
    {"&Keyboard And Mouse", "[  K E Y B O A R D   A N D   M O U S E  ]", kKeyboardAndMouse},
    {"&Loading And Saving", "[  L O A D I N G   A N D   S A V I N G  ]", kLoadingAndSaving},
    {"&Manual Cycle", "[  M A N U A L   C Y C L E  ]", kManualCycle},
    {"&Auto Cycle", "[  A U T O   C Y C L E   ]", kAutoCycle},
    {"&Password", "[  P A S S W O R D  ]", kPassword},
}};

// Differs from kAboutColors only in the second and fourth color: grey 164 against 175, and green
// 160 against 150.
constexpr auto kHelpColors =
    Color_set(kit::kBlack, {164, 164, 164}, kit::kBlack, {0, 160, 0}, {190, 190, 190});
constexpr auto kAboutColors =
    Color_set(kit::kBlack, {175, 175, 175}, kit::kBlack, {0, 150, 0}, {190, 190, 190});

}  // namespace

// The about lines are placed by hand. Their x values fit text centred near 314 if a character is 8
// wide: 11 characters at 269 give 269 + 44 = 313, and 23 at 222 give 222 + 92 = 314. A line whose
// length changes, kAuthor included, needs a new x.
kit::HelpLayout Help_layout() {
    return {.topics = kTopics,
            .help_panel = {90, 22, 461, 444},
            .help_title_box = {104, 32, 434, 29},
            .help_title = {"Pelmorin System Editor's Help Information", {155, 44}},
            .help_colors = kHelpColors,
            .about_lines = {{"Tolvane Pelmorin", {251, 141}},
                            {"System Editor", {261, 156}},
                            {"Version 2.2", {269, 172}},
                            {"Custom Designed For", {239, 206}},
                            {"Tolvane Pelmorin System", {222, 217}},
                            {"Version 1.5.5 RDZ", {243, 230}},
                            {"For Tlstart Version 2.0", {222, 242}},
                            {"Designed And Written By", {223, 270}},
                            {common::kAuthor, {236, 282}}},
            .about_colors = kAboutColors};
}

}  // namespace tledit
