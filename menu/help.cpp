/*
 * Holds the wording, colours and positions of the help and about displays as constants, and hands
 * them to the kit in one layout; nothing is drawn and no input is read here. Each topic's text is
 * a constant of its own, which kTopics joins to a label and a heading, and Help_layout adds the
 * panels, the about lines and the schemes. The texts describe behaviour that is coded elsewhere,
 * so they have to be changed along with it.
 */
#include "menu/help.h"

#include <array>

#include "common/identities.h"

namespace tl300 {
namespace {

using kit::Color;

// The text is raw: each line break typed here is a line feed in the string, and so is the one
// right after the opening bracket, which makes the first line empty. A text box that does not wrap
// shows the lines just as they are broken here, so keep them short enough for it. The version
// numbers appear again in the about lines of Help_layout, and the editor's also in
// kAccessingTheEditor; change them together.
constexpr std::string_view kIntroduction = R"(
This is the Tolvane Pelmorin System Version 1.5.5 RDZ. It is made to be used with its editor,
Version 2.2, and with Tlstart Version 2.0. A Pelmorin system grew out of the old DOS menu
systems. It reaches the resources of your computer, runs its programs, and keeps these accesses
in order, so that they are easy to find, to edit and to change. It is neither a menu system nor
a shell.

The main screen begins with the title heading. Under it stand the left key bar, the selection
list window and the right key bar. Below them are the Change Operational File button and the
Close And Exit button, and below those the status line. The strips at the very top and bottom of
the screen show the available physical and virtual memory.

The system is started only through Tlstart. You may use the mouse or the keyboard, and the
keyboard has many hot keys. In the selection list one click selects an item, and a double click
activates it.)";

// Set_cfm keeps the promise about the status line by redrawing the strip as soon as the setting is
// toggled.
constexpr std::string_view kKeyboardAndMouse = R"(
The keyboard and the mouse are ready as soon as start-up has finished. The screen is a graphical
interface of dialogs, buttons and windows. The keyboard works all of it, and the mouse all but the
typing of the letter that changes the operational file.

The Tab key puts the focus on the first object. The arrow keys, and Tab again, move it on. A
dotted rectangle marks the object that has the focus, and Enter activates that object.

With the mouse, press the button on an object to activate it. In the selection list one click
selects an item, and a double click activates it.

The hot keys are the underlined letters in the names of the objects. A hot key acts at once, so
if you use them often, keep the confirmation setting ON. The status line shows the current
setting, and the Set CFM button changes it.)";

// Goes with Change_dialog_layout and Ask_for_letter: the letters match the dialog's captions, and
// the box has a kept letter because the last one accepted with Ok is written back to the field in
// upper case. A small letter therefore works as well.
constexpr std::string_view kChangingOpfiles = R"(
The system has four operational parts: Main, Sub #1, Sub #2 and Sub #3. Each part has an
operational file of its own, which holds the items of its selection list.

The Change Operational File button opens a dialog with a text box. Type A for Main, B for
Sub #1, C for Sub #2 or D for Sub #3. Typed straight away, it replaces the letter that the box
has kept; after Tab or a click in the box, clear that with Backspace first. Ok loads the file, and
its name is shown in the status line. Cancel or Escape leaves the dialog and changes nothing.)";

// Names the buttons and counts those on the right in plain words, so a button that is added,
// renamed or moved to the other bar needs an edit here too.
constexpr std::string_view kKeyBarUsage = R"(
There is a left and a right key bar. The left one holds the options for the system's own
internal and external use. The right one holds those that concern the operating system. How many
options there are depends on the version.

This version has two buttons on the right key bar. Prompt opens the command prompt; enter exit
there to come back. InFo opens the information display screen, whose memory listing is easier to
read than the one that Tlstart prints.

The left key bar holds mostly internal options, such as Set CFM and Help. They are built into
this program, and so they are quick to run. External options, such as Edit, are separate
programs that are loaded from disk, and so they are slower.)";

// Repeats the letters, Ok, Cancel and Escape from kChangingOpfiles, so a change to that dialog
// touches both texts.
constexpr std::string_view kOperationsAndSetup = R"(
This version is the graphical successor of the text-based Version 1.5.1. With the mouse you
point and click, and many options have a hot key, the underlined letter. Items are selected and
activated in the window headed SELECTIONS, in the middle of the main screen: use Tab, the arrow
keys and Enter, or a click and a double click. While the confirmation setting is ON, you are
asked to confirm first.

Version 1.5.1 had a separate program for each of its four operational parts. This version puts
all four into one program.

There are four operational files: Main, Sub #1, Sub #2 and Sub #3. An item can be reached only
while its file is loaded and active.

To change the file, choose Change Operational File and type A for Main, B for Sub #1, C for
Sub #2 or D for Sub #3. Ok loads it and shows its name in the status line; Cancel or Escape
leaves the dialog. The file that is active when you close the system is the one that is loaded
at the next start.

To use any other option, select it, activate it and follow the screen. The documentation files
in the system's home directory tell more.)";

// The total is 4 files * 28 items = 112, written out by hand; it must follow if either number
// changes.
constexpr std::string_view kAccessingTheEditor = R"(
Items are installed and changed with the editor, which you reach through the Edit button on the
left key bar. The menu program then ends and the editor starts. If an editor password is set, it
asks for that first, on the text screen.

The editor is an external option that is loaded from disk, and it is the only program that edits
the operational files. Four files of 28 items each give you 112 items.

Editor Version 2.2 belongs to this version of the system only. It has a help of its own, and the
documentation files in the system's home directory tell more.)";

// The size is part of the type: a seventh topic does not compile until the 6 is raised, and
// removing one without lowering it leaves a blank topic at the end. Two labels share the letter K;
// in a PullDown such a letter only moves the selection from one to the other, and Enter chooses.
constexpr std::array<kit::HelpTopic, 6> kTopics{{
    {"&Introduction", "[  I N T R O D U C T I O N  ]", kIntroduction},
    {"&Keyboard And Mouse", "[  K E Y B O A R D   A N D   M O U S E  ]", kKeyboardAndMouse},
    {"&Changing Op-Files", "[  C H A N G I N G   T H E   O P - F I L E S ]", kChangingOpfiles},
    {"&Key Bar Usage", "[  K E Y   B A R   U S A G E  ]", kKeyBarUsage},
    {"&Operations And Setup", "[  O P E R A T I O N S  &  S E T  U P  ]", kOperationsAndSetup, 3},
    {"&Accessing The Editor", "[  A C C E S S I N G   T H E   E D I T O R  ]", kAccessingTheEditor},
}};

// Serves both the help panel and the about display, so a change here shows in both. Designated
// initialisers must keep the order in which the members are declared.
constexpr kit::color_scheme kPopupColors{.fg = kit::kBlack,
                                         .bg = Color{155, 155, 0},
                                         .light = Color{250, 250, 250},
                                         .dark = kit::kBlack,
                                         .select = Color{0, 150, 0},
                                         .face = Color{220, 220, 220}};

// Slots that are not named here keep what color_scheme gives them by default.
constexpr kit::color_scheme kTextScheme{.fg = Color{240, 240, 240}, .bg = Color{120, 120, 120}};

constexpr kit::color_scheme kButtonScheme{.fg = Color{0, 0, 160},
                                          .bg = Color{128, 128, 128},
                                          .select = Color{0, 160, 0},
                                          .face = Color{228, 228, 228}};

}  // namespace

kit::HelpLayout Help_layout() {
    // Positions are fixed numbers that do not follow one another: the title's y of 44 is the title
    // box's 32 plus half its height of 24, so moving the box means moving the title by hand. In
    // the about lines shorter texts start further right, as "Version 1.5.5" at 259 against
    // "Tolvane Pelmorin System" at 223, so a text of another length needs a new x.
    return {.topics = kTopics,
            .help_panel = {90, 22, 461, 439},
            .help_title_box = {104, 32, 434, 24},
            .help_title = {"Tolvane Pelmorin System's Help Information", {152, 44}},
            .help_colors = kPopupColors,
            .about_lines = {{"Tolvane Pelmorin System", {223, 141}},
                            {"RDZ Release ( 1A )", {241, 156}},
                            {"Version 1.5.5", {259, 172}},
                            {"Designed To Be Used With", {217, 206}},
                            {"Tolvane Pelmorin System", {222, 217}},
                            {"Editor Version 2.2", {243, 230}},
                            {"And Tlstart Version 2.0", {222, 242}},
                            {"Designed And Produced By", {215, 270}},
                            {common::kAuthor, {236, 282}}},
            .about_colors = kPopupColors,
            .text_scheme = kTextScheme,
            .button_scheme = kButtonScheme};
}

}  // namespace tl300
