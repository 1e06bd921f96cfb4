/*
 * Maps section and room numbers to caption strings from fixed tables, giving an empty string for
 * numbers out of range.
 */
#include "core/captions.h"

namespace core {

const std::string& SectionNumeral(int section) {
    static const std::string numerals[6] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ'", "Ⅲ'"};
    // Any section outside 1 .. 5 falls on index 0, which holds the empty caption.
    return numerals[section >= 1 && section <= 5 ? section : 0];
}

std::string RoomWord(int roomNo, int dirNo) {
    static const char* const kAcross[9] = {"", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ"};
    static const char* const kAlong[9] = {"", "１", "２", "３", "４", "５", "６", "７", "８"};
    if (roomNo < 1 || roomNo > 8) return "";
    return std::string(dirNo == 0 ? kAcross[roomNo] : kAlong[roomNo]) + "室";
}

}  // namespace core
