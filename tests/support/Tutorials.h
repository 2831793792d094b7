#pragma once
// The first-time tutorials in tests: a player who has done them (tests not about them), or one
// tutorial still to do, whether its code is built (its saved flag) or not yet (the pending set).
#include "state/GameData.h"
#include "tutorials/TutorialController.h"

namespace tw::test {

inline void TutorialsDone() { TutorialController::_DebugMarkFTEComplete(); }

inline void TutorialPending(TutorialType tutorial) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    if (i < GameData::tutorialsCompleted.size()) GameData::tutorialsCompleted[i] = false;
    TutorialController::pendingForTests.insert(tutorial);
}

} // namespace tw::test
