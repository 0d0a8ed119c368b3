#pragma once

#include <vector>

namespace kestrun {

/// How far the waves have come, which is saved with an interrupted fight.
struct ActorMgrResume {
    /// The timed batches that were announced.
    std::vector<int> vecUsedGenerateMonsterInfo3;
    /// The elite and boss batches that were called.
    std::vector<int> vecUsedGenerateMonsterInfo4;
    /// The current main wave.
    int iCurLotNum = 1;

    void Fields(auto& field) {
        field("vecUsedGenerateMonsterInfo3", vecUsedGenerateMonsterInfo3);
        field("vecUsedGenerateMonsterInfo4", vecUsedGenerateMonsterInfo4);
        field("iCurLotNum", iCurLotNum);
    }
};

} // namespace kestrun
