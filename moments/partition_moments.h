// The plate moments of the partition walls (隔壁) under the uniform load of
// the water-level difference at installation, with their block in the
// member-force section, the moment check file and the design moment
// summary of the partition rebar locations.
#pragma once

namespace moments {

// stateNo 1 (the load DesignLoadTbl(5)) or 2 (DesignLoadTbl(6)). Kind (a),
// the partitions across the face line (RoomCnt(1) >= 2), goes to
// MomPartition(1) with span Dims(22); kind (b), those along it
// (RoomCnt(2) >= 2), to MomPartition(2) with span Dims(21); both plates
// are fixed on three edges with the wall height Level(4). The magnitudes
// of MY and MX go to MomSummary at locations 43, 44 (kind a) and 45, 46
// (kind b). Each kind that exists then gets its summary figure
// ("K総隔直終.pzk", "K総隔平終.pzk", ...). 0, or -1 after a message when a
// plate could not be computed, or the check file or a figure not written.
int CalcPartitionMoment(int stateNo);

}  // namespace moments
