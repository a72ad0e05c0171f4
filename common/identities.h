// The fixed texts by which the four programs know one another, and the four menus.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace common {

inline constexpr const char* kAuthor = "The Tolvane Project";

inline constexpr std::string_view kMenuProgram = "TL300.EXE";
inline constexpr std::string_view kEditorProgram = "TLEDIT.EXE";
inline constexpr std::string_view kInfoProgram = "TLINFO.EXE";

// The editor's password record; the start-up program insists that it exists.
inline constexpr std::string_view kPasswordFile = "TLEDIT.CFG";

// A program does its work only if it is started with its link identifier.
inline constexpr std::size_t kLinkIdLength = 10;
inline constexpr std::string_view kEditorLinkId = "TLE220EDIT";
inline constexpr std::string_view kInfoLinkId = "TLI100INFO";

struct OpfileIdentity {
    char letter;
    std::string_view label;
    std::string_view short_label;  // as the editor and the start-up program write it
    std::string_view file;
    std::string_view link_id;
};

inline constexpr std::array<OpfileIdentity, 4> kOpfiles{{
    {'A', "Main", "Main", "PELMMAIN.CFF", "TLM155MAIN"},
    {'B', "Sub #1", "Sub#1", "PELMSUB1.CFF", "TLM155SUB1"},
    {'C', "Sub #2", "Sub#2", "PELMSUB2.CFF", "TLM155SUB2"},
    {'D', "Sub #3", "Sub#3", "PELMSUB3.CFF", "TLM155SUB3"},
}};

inline constexpr const OpfileIdentity& kMainOpfile = kOpfiles[0];

// Both give a row of kOpfiles, or null.
const OpfileIdentity* Opfile_by_link_id(std::string_view link_id);
const OpfileIdentity* Opfile_by_letter(char letter);

}  // namespace common
