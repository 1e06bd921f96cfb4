// Stand-ins for the load pages and figures of the design-load section that
// are being written elsewhere: the quay wall's slab combination pages and
// the slab design-load figures. Each shows
// "<name> は未実装です" and returns -1, so that a calculation that reaches
// one stops instead of writing a section without its figure. When the real
// routine lands, its declaration replaces the one here and the stub goes.
//
// SkipPendingFigures turns them, while it lives, into silent no-ops that
// write nothing and return 0, so that the pages around them can be checked.
#pragma once

namespace loads {
// Permanent-state combination pages of a quay wall's bottom slab.
int WritePermanentLoadComb(int dirNo);
// Seismic combination pages of a quay wall: level 0 the level-1, 1 the
// level-2 earthquake.
int WriteSeismicLoadComb(int dirNo, int level);
// Design-load figures of the section: kind 1 ultimate, 2 serviceability.
int DrawSlabDesignLoad(int kind, int dirNo);
// First and second governing state: kinds 1, 2 (breakwater), 3 (seismic,
// quay wall).
int DrawSlabLoadPart(int kind, int dirNo);
// Floating and permanent design loads (H19 edition).
int DrawFloatPermLoad(int dirNo);
// Serviceability loads of the compressive-stress check (cases 33 to 36).
int DrawServiceLoad(int dirNo);
}  // namespace loads

namespace design_lsd {

class SkipPendingFigures {
public:
    SkipPendingFigures();
    ~SkipPendingFigures();
    SkipPendingFigures(const SkipPendingFigures&) = delete;
    SkipPendingFigures& operator=(const SkipPendingFigures&) = delete;

private:
    bool saved_;
};

}  // namespace design_lsd
