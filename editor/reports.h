// The editor's numbered error reports.
#pragma once

#include <string_view>

namespace tledit {

enum class Report {
    kBadCommandLine = 1,
    kWrongLinkId = 2,
    kDatafileNotLoaded = 3,
    kFileNotReadOrWritten = 4,
    kFileNotOpened = 6,
    kNoGraphicsMode = 7,
};

constexpr int Exit_status(Report report) {
    return report == Report::kDatafileNotLoaded ? 1 : static_cast<int>(report);
}

// Returns when the user has acknowledged the report. Only the two about a file show its name.
void Editor_error(Report report, std::string_view file = {});

// Writes the lines at the text cursor, asks for Escape and waits for it.
void Report_as_text(std::string_view lines);

// For once the graphics library is running: reports, and ends with the report's status.
[[noreturn]] void Give_up(Report report, std::string_view file = {});

}  // namespace tledit
