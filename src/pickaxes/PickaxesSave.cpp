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
#include "pickaxes/PickaxePowerController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "state/GameData.h"

using namespace saved;

void PickaxesSave::Capture(EncryptPrefs& r) {
    r.onFireCoolDown = PickaxePowerController::CurrentCooldown;
    r.SonosTracksListenedTo = Copy(PickaxeController::SonosTracksHeard);
    std::vector<Pickaxe> favourites;
    for (const auto& [pickaxe, favourite] : PickaxeController::PickaxesFavorited) favourites.push_back(pickaxe);
    r.FavoritePickaxes = std::move(favourites);
    r.activePickaxe = PickaxeController::ActivePickaxe;
}

void PickaxesSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    PickaxePowerController::SetCoolDown(std::max(0.0f, r.onFireCoolDown));
    PickaxeController::SonosTracksHeard = ListOr(r.SonosTracksListenedTo);
    PickaxeController::DeserializeFavoritePickaxeList(ListOr(r.FavoritePickaxes));
}

void PickaxesSave::RestoreConverted(const EncryptPrefs& r, bool, HookPhase phase) {
    if (phase != HookPhase::After) return;
    PickaxeFeatureController::SetupPickaxeFeatureFromPayload(GameData::pickaxeFeaturePayload);
    if (!GameData::pickaxesUnlocked.empty() && !PickaxeController::IsUnlocked(r.activePickaxe))
        engine::Debug::LogWarning("Save record: activePickaxe " + std::string(engine::EnumName(r.activePickaxe)) +
                                  " is not owned; Wood will be equipped");
}

void PickaxesSave::ResumeTimers(const engine::DateTime& lastSave) { PickaxePowerController::UpdateCooldownFromResume(lastSave); }
