#include "state/GameDataTutorials.h"
#include "support/Tutorials.h"


namespace tw::test {

void TutorialPending(TutorialType tutorial) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    if (i < GameData::tutorialsCompleted.size()) GameData::tutorialsCompleted[i] = false;
}

} // namespace tw::test
