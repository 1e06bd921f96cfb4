// Figures and load pages that the completed stage of "K2.pdt" draws but that
// are not in the program yet. Each stand-in shows "<name> は未実装です" and
// returns -1, so that the section stops cleanly instead of going out without
// its figures. When a routine arrives, its stand-in below goes and the
// routine's own header is included here in its place.
#pragma once

namespace loads {

// The permanent-state and the seismic load pages of a quay-wall bottom slab.
int WritePermanentLoadComb(int dirNo);
int WriteSeismicLoadComb(int dirNo, int levelNo);
// The design loads of every case of one state, and the parts of the
// governing design load of one part group.
int DrawSlabDesignLoad(int stateNo, int dirNo);
int DrawSlabLoadPart(int partNo, int dirNo);

}  // namespace loads

namespace design_asd {

// While one lives, the stand-ins draw nothing and return 0, so that the
// steps around them can be run whole.
class PendingFiguresPass {
public:
    PendingFiguresPass();
    ~PendingFiguresPass();
    PendingFiguresPass(const PendingFiguresPass&) = delete;
    PendingFiguresPass& operator=(const PendingFiguresPass&) = delete;

private:
    bool saved_;
};

}  // namespace design_asd
