// The pickaxes' members of the save record, both ways side by side, and their share of the time
// away. The saved pickaxe itself is kept by the player state (GameData::_activePickaxe) and
// equipped when play starts, through the one gate that refuses a pickaxe not owned.
#include "pickaxes/PickaxesSave.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataStore.h"

void PickaxesSave::Capture(EncryptPrefs& r) {
    r.onFireCoolDown = PickaxePowerController::CurrentCooldown;
    r.SonosTracksListenedTo = saved::Copy(PickaxeController::SonosTracksHeard);
    std::vector<Pickaxe> favourites;
    for (const auto& [pickaxe, favourite] : PickaxeController::PickaxesFavorited) favourites.push_back(pickaxe);
    r.FavoritePickaxes = std::move(favourites);
    r.activePickaxe = PickaxeController::ActivePickaxe;
}

void PickaxesSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    PickaxePowerController::SetCoolDown(std::max(0.0f, r.onFireCoolDown));
    PickaxeController::SonosTracksHeard = saved::ListOr(r.SonosTracksListenedTo);
    PickaxeController::DeserializeFavoritePickaxeList(saved::ListOr(r.FavoritePickaxes));
}

void PickaxesSave::RestoreConverted(const EncryptPrefs& r, bool, HookPhase phase) {
    if (phase != HookPhase::After) return;
    PickaxeFeatureController::SetupPickaxeFeatureFromPayload(GameData::pickaxeFeaturePayload);
    if (!GameData::pickaxesUnlocked.empty() && !PickaxeController::IsUnlocked(r.activePickaxe))
        engine::Debug::LogWarning("Save record: activePickaxe " + std::string(engine::EnumName(r.activePickaxe)) +
                                  " is not owned; Wood will be equipped");
}

void PickaxesSave::ResumeTimers(const engine::DateTime& lastSave) { PickaxePowerController::UpdateCooldownFromResume(lastSave); }

void PickaxesSave::ResetNewGame(HookPhase phase) {
    if (phase == HookPhase::Before) {
        PickaxePowerController::CurrentCooldown = 0.0f;
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, false, true, true);
    } else {
        PickaxeController::PickaxesFavorited.clear();
    }
}

void PickaxesSave::ResetPrestige(HookPhase phase) {
    if (phase == HookPhase::Before) {
        PickaxePowerController::ResetProgressionAndPower();
        return;
    }
    if (PrestigeController::Level == 1) {
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, true, false, false);
    } else {
        // Endstone when owned; the equip refuses a pickaxe not owned, which leaves Wood.
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, false, false, false);
        PickaxeGO_Controller::setActivePickaxe(Pickaxe::Endstone, true, false, false);
    }
}
