#include "tutorials/TutorialController.h"

#include "core/StandInCalls.h"
#include "mining/BiomeController.h"
#include "progression/PrestigeController.h"
#include "state/GameData.h"

namespace {
// The tutorials whose own code runs, and so whose saved flag is read.
bool ReadsItsFlag(TutorialType t) { return t == TutorialType::FurnaceFTE; }

bool PastTheFirstBiome() {
    return static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) > 0 || PrestigeController::Level > 0;
}
} // namespace

bool TutorialController::IsTutorialEnabled(TutorialType tutorial) {
    if (!ReadsItsFlag(tutorial)) {
        TW_STAND_IN("TutorialController.IsTutorialEnabled", engine::EnumName(tutorial));
        return pendingForTests.contains(tutorial);
    }
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    return i >= GameData::tutorialsCompleted.size() || !GameData::tutorialsCompleted[i];
}

void TutorialController::MarkTutorialComplete(TutorialType tutorial) {
    pendingForTests.erase(tutorial);
    const auto i = static_cast<size_t>(engine::EnumIndexOf(tutorial));
    if (i >= GameData::tutorialsCompleted.size()) GameData::tutorialsCompleted.resize(i + 1, false);
    GameData::tutorialsCompleted[i] = true;
    OnTutorialStateChange.Invoke();
}

void TutorialController::_DebugMarkFTEComplete() { TW_STAND_IN("TutorialController._DebugMarkFTEComplete"); }

bool TutorialController::SkillTreeEnabled() {
    if (PastTheFirstBiome()) return true;
    for (TutorialType t : {TutorialType::FTE1_swing, TutorialType::FTE2_buy, TutorialType::FTE11_fire,
                           TutorialType::FTE5_ability, TutorialType::FTE10_boss, TutorialType::FTE6_pickstore,
                           TutorialType::FTE7_cheststore})
        if (IsTutorialEnabled(t)) return false;
    return true;
}

bool TutorialController::BossEnabled() {
    if (PastTheFirstBiome()) return true;
    for (TutorialType t : {TutorialType::FTE1_swing, TutorialType::FTE2_buy, TutorialType::FTE11_fire, TutorialType::FTE5_ability})
        if (IsTutorialEnabled(t)) return false;
    return true;
}

bool TutorialController::ShouldShowPPSBoost() { return PastTheFirstBiome(); }

bool TutorialController::ShouldOpenNormalChests() { return PastTheFirstBiome(); }

bool TutorialController::FurnaceEnabled() { return PastTheFirstBiome(); }

bool TutorialController::ChestDiscoveryEnabled() {
    return static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) >= static_cast<int32_t>(Biomes::Snow) ||
           PrestigeController::Level > 0;
}

bool PickaxeUpgradeTutorial::CreateTutorial(bool force) {
    TW_STAND_IN("PickaxeUpgradeTutorial.CreateTutorial", force ? "forced" : "");
    return false;
}
void FTETutorial_1::CreateTutorial() { TW_STAND_IN("FTETutorial_1.CreateTutorial"); }
