// The whole-page summary figure of the bottom slab: a plan of all rooms
// with the values of one bar layer at the grid points of SlabPlanCell.
#pragma once

#include <string>

namespace figures {

// figKind 1 .. 7 (1, 2 moment summaries of the two directions of study,
// 3, 4 member checks, 5 rebar result across the face line (also the
// undivided one), 6 along it, 7 combined); roomCnt1, roomCnt2 the room
// counts RoomCnt(1), RoomCnt(2); caption the figure's caption; dirNo 0, 1
// or 2 (combined); layout: callers pass 2, the figure chooses its
// orientation itself (upright when the grid has no more columns than rows);
// layerNo 1 .. 4 the bar layer; caseNo 0 .. 4 the case slot of the plan
// cells.
//
// Writes the reference line "$0" & 17 blanks & "K底All<SlabFigCnt>.pzk" into
// the current report section, then that figure, and moves SlabFigCnt on.
// 0, or -1 after a message: an argument out of range (nothing written), or
// a figure that could not be written (FigureFile's failure handling).
int DrawSlabSummary(int figKind, int roomCnt1, int roomCnt2, const std::string& caption,
                    int dirNo, int layout, int layerNo, int caseNo);

// The page of one summary figure, before any point is turned onto it: the
// grid of colCnt room columns (x, numbered from the right-hand edge) and
// rowCnt room rows (y, from the bottom edge), every room cellWid wide and
// cellLen high, with its quarter lines stepX and stepY apart, from x = 500
// to gridRight and y = gridTop to gridBottom; the value texts txtSize high,
// running along y (layerIsX 1, layers 1 and 2) or x. A grid with more
// columns than rows is turned (isTurned 1): by figAngle -90 degrees and
// moved by (0, 6500), or with FigRotateSw 1 by +90 and (4250, 0).
struct SlabSummaryLayout {
    int colCnt = 0, rowCnt = 0;
    int fitCol = 0, fitRow = 0;
    int cellLen = 0, cellWid = 0, stepX = 0, stepY = 0, txtSize = 0;
    int layerIsX = 0, isTurned = 0;
    double figAngle = 0;
    int figOffX = 0, figOffY = 0;
    int gridRight = 0, gridBottom = 0, gridTop = 0;
};

// The layout DrawSlabSummary draws with (arguments in its ranges).
SlabSummaryLayout MakeSlabSummaryLayout(int figKind, int roomCnt1, int roomCnt2, int layerNo,
                                        int figRotateSw);

}  // namespace figures
