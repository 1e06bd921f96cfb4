// The figures that close the bottom-slab part of a section direction in the
// design-load section: the design loads themselves, stacked under the
// section sketch, and their downward and upward parts. They read the design
// loads the design-load section stored in SlabLoadPerp (dirNo 0) or
// SlabLoadPara (dirNo 1) by case:
//   1 .. 3, 5 .. 7    wave crest / trough at H.W.L, L.W.L, the arbitrary
//                     level (ultimate, or the single allowable-stress state)
//   9 .. 11, 13 .. 15 the same, serviceability
//   8, 16             floating stage, ultimate and serviceability
//   17 .. 19          calm sea
//   21 .. 36          part groups of four: upward その１, upward その２,
//                     downward その１, downward その２ (group 1 from 21, group
//                     2 from 25, group 3 from 29, the calm-sea parts from 33)
// and write the reference line into the current report section and one
// figure file of their own (figures/slab/slab_load_figure.h). They change
// no shared data.
//
// Each returns 0, or -1: an argument out of range is refused with a message
// before any line; a figure that cannot be written (file, 16-bit range, a
// zero scale, a section without length) fails as figures/figure_file.h
// describes.
#pragma once

namespace figures {

// The design loads of one state, floating stage, calm sea, wave crest,
// wave trough: stateNo 1 ultimate (and the allowable-stress method, figure
// "KB底Bo終" & dirNo), 2 serviceability ("KB底Bo使" & dirNo). When no part
// figure follows (no arbitrary tide level of a breakwater, SlabLoadCompSw
// not 3) the downward and upward parts of the governing load close it.
int DrawSlabDesignLoad(int stateNo, int dirNo);

// The governing design load of part group partNo (1 .. 3) split into its
// downward and upward parts, each in one or two pieces; figure "KK底" &
// partNo & dirNo.
int DrawSlabLoadPart(int partNo, int dirNo);

// Quay wall, H19 edition: floating stage and permanent state, ultimate
// loads with their parts, then the serviceability loads for the
// compressive stress and the parts for the crack width; figure "KK底EZ" &
// dirNo. The permanent-state loads are SlabLdReactDelta (ultimate) and
// SlabLdUplift (serviceability) as the quay-wall load set-up left them.
int DrawFloatPermLoad(int dirNo);

// Breakwater, H19 edition: the calm-sea design loads for the serviceability
// compressive-stress check with the parts of their governing load; figure
// "K3底" & dirNo.
int DrawServiceLoad(int dirNo);

}  // namespace figures
