#pragma once
// The first-time tutorials in tests: a player who has done them (tests not about them), or one
// tutorial still to do.
#include "state/GameData.h"
#include "tutorials/TutorialController.h"

namespace tw::test {

inline void TutorialsDone() { TutorialController::_DebugMarkFTEComplete(); }

inline void TutorialPending(TutorialType tutorial) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    if (i < GameData::tutorialsCompleted.size()) GameData::tutorialsCompleted[i] = false;
}

} // namespace tw::test
