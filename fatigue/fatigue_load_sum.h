// The summary of the fatigue design loads of one member (設計荷重のまとめ).
#pragma once

#include <string>

namespace fatigue {

// The name of fatigue member memberNo in direction dirNo (0 standard,
// 1 head): 0 "港外側フーチング", 1 to 8 the bottom-slab rooms ("底版Ａ室" ..
// or "底版１室" ..), the room count + 1 "港内側フーチング" (in place of the
// room of that number), 11 the side wall under wave action; "" otherwise.
std::string FatMemberName(int memberNo, int dirNo);

// The one-row table of the twelve fatigue design loads of member memberNo
// (FatMomGrid: two load directions by two ends by three states) in the
// current report section.
void WriteFatigueLoadSum(int memberNo, int dirNo);

}  // namespace fatigue
