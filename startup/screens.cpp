/*
 * Writes the start-up program's text to the console and ends the program in order. Loader_error
 * has Lines_of choose a complete report, which it shows over the current screen. Loader_exit
 * instead undoes what State holds before the process ends, so it is the way out once the screen
 * has been saved or the directory changed.
 */
#include "startup/screens.h"

#include <cstdio>
#include <cstdlib>

#include "common/text_report.h"
#include "platform/memory.h"

namespace tlstart {
namespace {

// Help is the one case that breaks out of the switch, so its text stands after it and the function
// returns a string on every path.
std::string Lines_of(Screen screen, std::string_view name) {
    switch (screen) {
        case Screen::kFileMissing:
            return Author_line() +
                   "File Access  !! Error !!  in Tlstart Pelmorin System Start Up Program.\n\r"
                   "Cannot find the File ... " +
                   std::string(name) +
                   "\n\r\n\r"
                   "Check the Tolvane Files and Directory, and ensure they are correct.\n\r"
                   "Read the Tolvane documentation files for more detailed information ...\n\r\n\r";
        case Screen::kBadCommandLine:
            return Author_line() +
                   "!! Error !! ... in Tlstart Pelmorin System Start Up Program.\n\r"
                   "Invalid Command Line Paramerters ......\n\r\n\r";
        case Screen::kTemporaryFileFailed:
            return Author_line() +
                   "Drive Access !! Error !! ... in Tlstart.\n\r"
                   "File Opening Operation Failed ......\n\r\n\r";
        case Screen::kHelp:
            break;
    }
    return "Tlstart Version 2.0. Designed For Tolvane Pelmorin\n\r"
           "System Version 1.5.5 Rdz. ( Start Up Program Only )\n\r\n\r"
           "Syntax: [ tlstart {Path} ] - The Complete Path To The Tolvane Directory.\n\r"
           "      : [ tlstart {/?} ] - Displays This Help Information.\n\r\n\r";
}

}  // namespace

std::string Author_line() {
    return std::string("Tlstart Ver. 2.0. Designed By ") + common::kAuthor + "\n\r\n\r";
}

void Show_banner() {
    dos::textmode();
    dos::cprintf("Tlstart Version 2.0 Program Loader. Designed By %s\n\r", common::kAuthor);
    dos::cputs("Designed For The Tolvane Pelmorin System Version 1.5.5 RDZ.\n\r");
}

void Mem_status() {
    // One reading serves all the lines below, so the figures belong to the same moment. They are
    // printed in hexadecimal without a prefix: 4096 appears as 1000.
    const dos::_go32_dpmi_meminfo info = dos::__dpmi_get_free_memory_information();
    dos::cputs("___System's Memory Status____ \n\r");
    dos::cprintf("Total Physical Memory = %llx\n\r", info.total_physical_pages);
    dos::cprintf("Available Memory = %llx\n\r", info.available_memory);
    dos::cprintf("Linear Space = %llx\n\r", info.linear_space);
    dos::cprintf("Available Pages = %llx\n\r", info.available_pages);
    dos::cprintf("Available Physical Pages = %llx\n\r", info.available_physical_pages);
    dos::cprintf("Available Lockable Pages = %llx\n\r", info.available_lockable_pages);
    dos::cprintf("Max Pages In Paging File = %llx\n\r\n\r", info.max_pages_in_paging_file);
}

void Loader_error(Screen screen, std::string_view name) {
    // This has to come before the report is drawn, since it keeps the screen as it is now. Its
    // destructor puts that screen back when the function returns.
    const dos::SavedTextScreen covered;
    common::Show_text_report(Lines_of(screen, name));
}

void Loader_exit(State& state, int status, const std::string& last_words) {
    // std::exit does not run the destructors of the callers' local objects, so the saved screen is
    // released by hand. It must happen before the last words are written, or the restored screen
    // would cover them. If the checks had not passed yet, the optional is empty and this does
    // nothing.
    state.found_screen.reset();
    state.start_directory.enter();
    std::fputs(last_words.c_str(), stderr);
    std::exit(status);
}

}  // namespace tlstart
