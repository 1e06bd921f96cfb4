// The captions the tables, check files and messages give the parts of a
// caisson, where they are shared by several folders.
#pragma once

#include <string>

namespace core {

// The caption of a section in every table, check file and message:
// "Ⅰ" "Ⅱ" "Ⅲ" for sections 1 .. 3 (the rows of the plate as computed),
// "Ⅰ'" "Ⅲ'" (ASCII apostrophe) for the corner-corrected sections 4 and 5;
// "" for any other number.
const std::string& SectionNumeral(int section);

// A room of the bottom slab in full-width characters: "Ａ室" ... "Ｈ室"
// across the face line (dirNo 0), "１室" ... "８室" along it (any other
// dirNo); "" for a room number outside 1 .. 8.
std::string RoomWord(int roomNo, int dirNo);

}  // namespace core
