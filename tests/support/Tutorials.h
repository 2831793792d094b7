#pragma once
// The first-time tutorials in tests: a player who has done them (tests not about them), or one
// tutorial still to do.
#include <functional>

#include "tutorials/TutorialController.h"

namespace tw::test {

inline void TutorialsDone() { TutorialController::_DebugMarkFTEComplete(); }

void TutorialPending(TutorialType tutorial);

// The fire tutorial of a new player, its power lit and run out, on to the popup that hands the
// first chest over: `frames` runs that many frames of 1/60 s. False when the tutorial could not
// be shown.
bool FireTutorialUpToTheFirstChest(const std::function<void(int frames)>& frames);

} // namespace tw::test
