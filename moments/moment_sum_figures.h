// The moment-summary figures of the member-force section: the governing
// moments of a side-wall part, a bottom-slab room or the partition walls of
// one direction, read from MomSummary and MomSummaryLabel as the summaries
// left them, drawn on the summary grid (moments/sum_figure_grid.h). Each
// writes its figure reference and field lines into the open report section,
// then its figure file in the program folder (no counter: the same member
// and case always give the same name), then, where it has one, the legend.
//
// Every routine returns 0, or -1 when the figure could not be written; the
// figure writer has then shown the message and dropped the section, and the
// caller stops.
#pragma once

#include <string>

namespace moments {

// The side-wall part whose rebar locations are base .. base + 3 (1, 5, ..
// 29), design case caseNo: "K側総" & base & "_" & caseNo & ".pzk". MY on the
// left half, MX on the right, the corner-corrected rows 'Ⅰ and 'Ⅲ in
// brackets beside the sections Ⅰ and Ⅲ. first = 1 writes the figure
// reference with "$1", any other value with "$0".
int DrawWallMomentSum(int base, int caseNo, int first);

// Bottom-slab room roomNo (1 .. 8) of direction dirNo (0 rooms A .. H,
// otherwise 1 .. 8), case caseNo (1 .. 4): "K底版B地.pzk" and the like.
int DrawSlabMomentSum(int roomNo, int caseNo, int dirNo);

// The partition walls of kind 4 (across the face line, locations 43, 44)
// or 5 (along it, 45, 46), case 1 or 2: "K総隔直終.pzk" and the like.
int DrawPartitionMomentSum(int kind, int caseNo);

// The file names of these figures.
std::string WallMomentSumName(int base, int caseNo);
std::string SlabMomentSumName(int roomNo, int caseNo, int dirNo);
std::string PartitionMomentSumName(int kind, int caseNo);

}  // namespace moments
