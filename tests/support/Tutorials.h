#pragma once
// The first-time tutorials in tests: a player who has done them (tests not about them), or one
// tutorial still to do.
#include "tutorials/TutorialController.h"

namespace tw::test {

inline void TutorialsDone() { TutorialController::_DebugMarkFTEComplete(); }

void TutorialPending(TutorialType tutorial);

} // namespace tw::test
