// Pull-out loads of the partition walls (隔壁の抜け出し): the force per unit
// length that pulls a partition out of the side wall it joins (its
// horizontal bars) and out of the bottom slab (its vertical bars).
//
// Partition directions: 1 the partition perpendicular to the face line,
// which meets the parallel side walls 1 and 2 and separates the RoomCnt(1)
// rooms; 2 the partition parallel to the face line, which meets the
// perpendicular side walls 0 and 3 and separates the RoomCnt(2) rooms.
//
// Results go to MemberForce, element location - 42: 1 and 3 the side-wall
// pull-out of directions 1 and 2 (horizontal bars), 2 and 4 the slab
// pull-out (vertical bars); T the force (kN/m), State 1 normal or ultimate,
// 3 seismic, 0 where the direction has no partition.
#pragma once

#include <span>

namespace loads {

// Slab pull-out force of a partition along the long side LY of a panel
// LX × LY under the load w: Td = RoundLoad(w · LX · (1 − LX² / 3LY²)).
double PullOutForceT1(double w, double LX, double LY);
// The same for a partition along the short side: Td = RoundLoad(2 · w · LX / 3).
double PullOutForceT2(double w, double LX);

// The governing downward design load of the bottom slab: PullOutValA and
// PullOutValB (the absolute ordinates at the two ends of the governing room,
// or both the largest ordinate with PullLoadSw = 1) and PullOutSetFlg
// (3 when the seismic slot governs, else 1), from slots 23, 24 (and 31 on a
// quay wall) of the section loads.
void FindPullOutSlabLoad();

// Spans beside the worst partition of direction dirR (1 or 2).
struct PartitionSpans {
    double L1 = 0;
    double L2 = 0;
};
PartitionSpans GetPartitionSpans(int dirR);

// The slab panel of the bottom-slab pull-out: its short span LX and long
// span LY, which direction's partition lies along the long side, and the
// spans LX was taken from (as the report lists them).
struct PullOutPanel {
    double LX = 0;
    double LY = 0;
    int longSideDir = 0;    // direction whose partition runs along LY (formula T1)
    bool meanOfTwo = false; // LX listed with its two spans (template m2)
    double span1 = 0;
    double span2 = 0;
};
PullOutPanel GetPullOutPanel();

// The governing side-wall diagram among the candidates (by id) that were
// computed: the largest value at the check level, the lowest id among
// equal values. A candidate that was not computed never governs; -1 when
// none was.
int GetGovCandidate(std::span<const double> values, std::span<const bool> computed);

// The pull-out section of the design-load report, after the caller has
// printed "$M2 隔壁の抜け出し", and the four forces of MemberForce.
// kind: 1 allowable-stress method, 2 limit-state method (the kind of the
// internal-water calculation, which is run here without printing).
// With the plan of the bottom slab after the slab load. 0, or -1 when a
// figure failed (the caller stops).
int WritePullOutLoad(int kind);

}  // namespace loads
