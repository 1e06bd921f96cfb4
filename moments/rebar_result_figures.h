// The final bar arrangement in the member-design section: one figure per
// side wall, per bottom-slab room and direction and per partition direction,
// each a grid of the member's points and sections with the bar text of every
// cell beside it, and the footing's tables.
//
// Each writer prints its figure reference and legend lines into the open
// report section and then writes its figure file (fixed names, no counter:
// the next calculation replaces them). 0, or -1 after the figure writer has
// reported the failure (the section that names the figure is dropped then).
#pragma once

namespace moments {

// Side wall 0 .. 7 ("K総側" + index): horizontal bars left, vertical bars
// right, corner bars in brackets.
int DrawWallBarResult(int wall);
// Bottom-slab room 1 .. 8 in direction 0 (rooms A .. H, "KA総鉄" ..) or in
// the head direction (any other value; rooms 1 .. 8, "K1総鉄" ..).
int DrawSlabBarResult(int room, int dirNo);
// Partition walls perpendicular (kind 4, "K総鉄隔直") or parallel (kind 5,
// "K総鉄隔平") to the face line.
int DrawPartitionBarResult(int kind);

// The whole rebar-result part of the member-design section, in the order
// both member designs end with: side walls, bottom-slab rooms, partition
// walls and the footing tables, each under its heading and only for the
// members the caisson has.
int WriteRebarResults();

}  // namespace moments
