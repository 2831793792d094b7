// The player's pickaxes: levels and unlocked flags (kept in the player state), equipping and
// favourites. Paying is the callers' (the player state's purchases); the model in the scene
// plays the spins and raises the switch and upgrade events.
//
// A pickaxe number from a save, a server answer or a balance may name no pickaxe: it reads as
// level 0, and unlocking, upgrading, equipping or favouriting it is refused with a log line.
#include <algorithm>
#include <string>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "state/Damage.h"
#include "state/GameDataPickaxes.h"

namespace {

// The index of the pickaxe in the player's arrays, or nothing (with a log line) when the number
// names no pickaxe or the arrays do not hold it.
std::optional<size_t> ArraySlot(Pickaxe p, const char* operation) {
    const auto i = engine::EnumToInt(p);
    const bool known = engine::EnumFromInt<Pickaxe>(i).has_value();
    if (known && static_cast<size_t>(i) < GameData::pickaxeLevels.size() &&
        static_cast<size_t>(i) < GameData::pickaxesUnlocked.size())
        return static_cast<size_t>(i);
    engine::Debug::LogError(std::string("Pickaxes: ") + operation + " refused, no pickaxe " + std::to_string(i));
    return std::nullopt;
}

} // namespace

int32_t PickaxeController::GetLevel(Pickaxe p) {
    const auto i = engine::EnumToInt(p);
    if (i < 0 || static_cast<size_t>(i) >= GameData::pickaxeLevels.size()) return 0;
    return GameData::pickaxeLevels[static_cast<size_t>(i)];
}

void PickaxeController::UnlockPickaxe(Pickaxe p, bool prestigeBump) {
    const auto i = ArraySlot(p, "unlock");
    if (!i) return;
    GameData::pickaxesUnlocked[*i] = true;
    int32_t& level = GameData::pickaxeLevels[*i];
    level = std::max(level, 1);
    PickaxePowerController::SetCoolDown(0.0f);
    if (prestigeBump) {
        // A new pickaxe arrives at the level of the best one with stats of its own; one owned
        // already never loses levels (a vanity one's own level takes no part in that best).
        level = std::max(level, std::max(1, _getMaxLevelPickaxeLevel()));
        if (p == ActivePickaxe) {
            Damage::UpdateCurrentStats();
            PickaxeScript::UpdateLevelTextureInScene();
        }
    }
    _cachedBestPick.reset();
    ++ProgressVersion;
}

void PickaxeController::UpgradePickaxe(Pickaxe p, int32_t numOfLevels, bool updateTextureNow) {
    if (const auto i = ArraySlot(p, "upgrade"); i && numOfLevels >= 1 && IsUpgradableNow(p)) {
        // The payers test the target level first; the sum only has to stay a level.
        int32_t& level = GameData::pickaxeLevels[*i];
        level = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(level) + numOfLevels, INT32_MAX));
        if (p == ActivePickaxe) {
            Damage::UpdateCurrentStats();
            if (updateTextureNow) PickaxeScript::UpdateLevelTextureInScene();
        }
        // The next menu request shows the new level's picture.
        if (HasSpecialTexture(p)) PickaxeSpecialGUISprites.erase(p);
    }
    _cachedBestPick.reset();
    ++ProgressVersion;
}

bool PickaxeController::setActivePickaxe(Pickaxe p) {
    if (!ArraySlot(p, "equip")) return false;
    if (!IsUnlocked(p) || GetIsComingSoon(p)) return false;
    ActivePickaxe = p;
    Damage::UpdateCurrentStats();
    return true;
}

bool PickaxeController::IsFavorited(Pickaxe p) {
    auto it = PickaxesFavorited.find(p);
    return it != PickaxesFavorited.end() && it->second;
}

void PickaxeController::FavoritePickaxe(Pickaxe p) {
    if (!engine::EnumFromInt<Pickaxe>(engine::EnumToInt(p))) {
        engine::Debug::LogError("Pickaxes: favourite refused, no pickaxe " + std::to_string(engine::EnumToInt(p)));
        return;
    }
    PickaxesFavorited[p] = true;
}

void PickaxeController::UnFavoritePickaxe(Pickaxe p) { PickaxesFavorited.erase(p); }

void PickaxeController::DeserializeFavoritePickaxeList(const std::vector<Pickaxe>& favourites) {
    for (Pickaxe p : favourites) FavoritePickaxe(p);
}
