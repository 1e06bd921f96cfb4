// The two drawing routines of every bottom-slab load figure: the section
// frame at the top of the figure, and one load diagram below it. Both draw
// into a figure the caller has open (figures::FigureFile), neither opens nor
// closes it, and both draw only the values they are given.
//
// Arguments shared by both:
//   fig       the open figure
//   originX   page x of the left end of the section (the figures pass 500)
//   baseY     page y the routine draws on: the underside of the slab for the
//             frame, the zero line for a load diagram
//   zoom      size factor applied to every length, offset and text size
//             (the figures pass 1.0)
//   lenScale  page units per metre along the section: the figures pass
//             RoundValue(3000 / SlabSectionLen(dirNo), 0.001), so that the
//             section is about 3000 units long
//   dirNo     0 the section across the face line (sea side at the left,
//             footings of Footing(0), rooms "A室" ...), 1 the section along
//             it (head side at the left, no footing, rooms "1室" ...)
// originX and baseY are whole page units; they are doubles only so that a
// figure whose layout runs out of the 16-bit page is refused by the figure
// writer instead of wrapping.
//
// Every page coordinate is rounded once, half to even, where it is worked
// out from a real number; sums of whole coordinates stay whole. A coordinate
// outside -32768 .. 32767, a direction other than 0 or 1, or a room count
// outside 1 .. 8 fails the figure (FigureFile::Close then returns -1 after
// the message naming the file).
#pragma once

#include <string>

#include "core/records.h"
#include "figures/figure_file.h"

namespace figures {

// The frame occupies the band from baseY - 650 zoom down to baseY: outline
// of slab, footings and wall stubs with their haunches (the stubs end 500
// zoom above baseY), the dimension chain (footing widths, half outer walls,
// spans between wall centre lines), the end captions (text size 100) and the
// room names (text size FigTextSize). A squat section, whose slab would
// hide the room names entirely or whose room floor or footings would come
// within 10 zoom of the top of the wall stubs, has its heights drawn at the
// smaller scale that keeps its slab top 10 zoom below the names and its
// floor and footings 10 zoom below the stubs; its lengths and dimension
// texts stay as they are.
void DrawSlabPanelFrame(FigureFile& fig, double originX, double baseY, double zoom,
                        double lenScale, int dirNo);

// One load distribution of loadRec (segments 0 .. n + 1, n the room count of
// dirNo) drawn on the zero line baseY: four captions (size 70) right of the
// section, the base line, the ordinates (a load arrow, or a short line when
// 31.25 zoom long or less) with their values turned by 90 degrees, the
// distribution lines, the break point of segment BreakSegNo with its
// dimension chain and the alternative diagram of segment DesigSegNo.
// loadScale is page units per kN/m2; a positive ordinate is drawn below the
// base line. With an "S" in markStr each value is accompanied by the
// breakdown text the record carries for it (Txt1, Txt2).
void DrawSlabPanelLoad(FigureFile& fig, const std::string& markStr, double originX,
                       double baseY, double zoom, double lenScale, double loadScale,
                       const core::SlabLoadRec& loadRec, const std::string& caption1,
                       const std::string& caption2, const std::string& caption3,
                       const std::string& caption4, int dirNo);

}  // namespace figures
