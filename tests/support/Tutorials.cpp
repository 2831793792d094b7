#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataTutorials.h"
#include "support/Tutorials.h"
#include "tutorials/FTETutorial_11.h"


namespace tw::test {

void TutorialPending(TutorialType tutorial) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    if (i < GameData::tutorialsCompleted.size()) GameData::tutorialsCompleted[i] = false;
}

bool FireTutorialUpToTheFirstChest(const std::function<void(int)>& frames) {
    TutorialPending(TutorialType::FTE7_cheststore);  // else the fire tutorial has no use
    TutorialPending(TutorialType::FTE11_fire);
    if (!FTETutorial_11::CreateTutorial(true)) return false;
    frames(2);
    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    frames(2);
    PickaxePowerController::SetState(PickaxePowerController::PowerState::End);
    frames(72);  // the popup comes a second after the power's end
    return true;
}

} // namespace tw::test
