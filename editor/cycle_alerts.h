// What the edit cycles have to say.
#pragma once

#include "editor/color_sets.h"
#include "kit/alert.h"

namespace tledit {

// Fixes the first two lines and puts the reason on the third. It is constexpr so that the two
// alerts below can be constexpr too.
constexpr kit::Alert Access_error(std::string_view reason) {
    return {{"Tolvane Pelmorin System Editor", "Access ! Error !", reason},
            kit::kOk,
            kAccessErrorColors};
}

// Takes the dialog at fault first and the broken rule second; the third line is fixed. The alert
// for a bad password is built with it as well.
constexpr kit::Alert Input_error(std::string_view where, std::string_view rule) {
    return {
        {where, rule, "( This Edit Cycle Input Must Be Redone )"}, kit::kOk, kAccessErrorColors};
}

// Told by Edit_cycle_1 and Auto_cycle while state.opfile is null.
inline constexpr kit::Alert kNotLoaded = Access_error("Active Operational File Not Loaded");
// Told by cycles #2 and #3 while the item is kNoItem, which is also the case after a refused
// number in cycle #1.
inline constexpr kit::Alert kItemNotSet = Access_error("Active Item Number Has Not Been Set");

// The 28 is only text here. Item_number_in compares with common::kItemCount, so the two have to
// change together.
inline constexpr kit::Alert kBadNumber =
    Input_error("Data Input ! Error ! In Edit Cycle #1",
                "Valid Entries Are Numeric Data Only Numbers 1 thur 28");

// Also told for an empty name, since Is_accepted wants at least one character.
inline constexpr kit::Alert kBadName = Input_error(
    "Data Input ! Error ! In Edit Cycle #2", "Valid Entries Are Text Data Only, 37 Characters Max");

inline constexpr kit::Alert kBadPath =
    Input_error("Data Input ! Error ! In Edit Cycle #3",
                "Valid Entries Are Text Data Only, 126 Characters Max");

inline constexpr kit::Alert kNameStored{{"The Window Name Data Has Been Up Dated. This",
                                         "Up Date Is Valid Only For The Active Op-File, And",
                                         "Item Number Thats Listed In The Status Line Below."},
                                        kit::kOk,
                                        kCompletionColors};

inline constexpr kit::Alert kDeleteName{
    {"Delete The Current Window Name Data  ?"}, kit::kOkCancel, kCautionColors};

inline constexpr kit::Alert kNameDeleted{
    {"The Window Name Data Has Been Deleted. This", "Selection Deletes The Active Item Number In",
     "The Active Op-File Listed In The Status Line Below."},
    kit::kOk,
    kCautionColors};

// Told when Find_program finds nothing for the path. It does not stop the edit: kStorePath is
// asked next either way.
inline constexpr kit::Alert kPathWarning{
    {"! Warning !  The Selected Path Data May Not", "Lead To An Executable Program ..."},
    kit::kWideOk,
    kCautionColors};

inline constexpr kit::Alert kStorePath{
    {"Up Date The Path Data With This Selection  ?"}, kit::kOkCancel, kCompletionColors};

inline constexpr kit::Alert kPathStored{{"The Path Data Has Been Up Dated. This Up Date",
                                         "Is Valid Only For The Active Op-File, And Item",
                                         "Number Thats Listed In The Status Line Below."},
                                        kit::kOk,
                                        kCompletionColors};

// Equals kPathStored except for its third line; with_line counts from 0.
inline constexpr kit::Alert kPathStoredFromDisk =
    kPathStored.with_line(2, "Number Thats Listed In The Statis Line Below.");

inline constexpr kit::Alert kDeletePath{
    {"Delete The Current Path Data  ?"}, kit::kOkCancel, kCautionColors};

inline constexpr kit::Alert kPathDeleted{
    {"The Path Data Has Been Deleted. This Selection",
     "Deletes The Active Item Number In The Current", "Op-File Listed In The Status Line Below."},
    kit::kOk,
    kCautionColors};

}  // namespace tledit
