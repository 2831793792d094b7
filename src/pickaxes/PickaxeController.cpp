#include "pickaxes/PickaxeController.h"

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameData.h"

namespace {
// A blueprint member of the pickaxe, or the blueprint default for a pickaxe the balance lacks.
template <class T>
T Member(Pickaxe p, T PickaxeController::PickaxeBlueprint::*member) {
    const auto& table = GameBalance::gameBalance->PickaxeDef;
    auto it = table.find(p);
    return it == table.end() ? PickaxeController::PickaxeBlueprint(p).*member : it->second.*member;
}
} // namespace

// The glow tiers' colours as their hex texts give them (red, green, blue, alpha bytes).
const std::array<engine::Color, 7> PickaxeController::pickaxeGlowTiers = {
    engine::Color{84 / 255.0f, 84 / 255.0f, 84 / 255.0f, 1},
    engine::Color{53 / 255.0f, 7 / 255.0f, 133 / 255.0f, 1},
    engine::Color{0, 24 / 255.0f, 142 / 255.0f, 1},
    engine::Color{15 / 255.0f, 63 / 255.0f, 21 / 255.0f, 1},
    engine::Color{46 / 255.0f, 56 / 255.0f, 0, 1},
    engine::Color{63 / 255.0f, 24 / 255.0f, 0, 133 / 255.0f},
    engine::Color{73 / 255.0f, 0, 0, 133 / 255.0f},
};

int32_t PickaxeController::GetWrapAroundLevelForGlow(int32_t level) {
    if (level <= pickaxeGlowStart) return level;
    const int32_t wrapped = level % pickaxeGlowStart;
    return wrapped == 0 ? pickaxeGlowStart : wrapped;
}

engine::Color PickaxeController::GlowColorForLevel(int32_t level) {
    if (level <= pickaxeGlowStart) return engine::Color::White();
    int32_t tier = level / pickaxeGlowStart - (level % pickaxeGlowStart == 0 ? 1 : 0);
    if (tier >= static_cast<int32_t>(pickaxeGlowTiers.size())) tier %= static_cast<int32_t>(pickaxeGlowTiers.size());
    return pickaxeGlowTiers[static_cast<size_t>(tier)];
}

double PickaxeController::baseDamage() { return GetDamage(Pickaxe::Wood); }
double PickaxeController::GetDamage(Pickaxe p) { return Member(p, &PickaxeBlueprint::baseDamage); }
float PickaxeController::GetCritChance(Pickaxe p) { return Member(p, &PickaxeBlueprint::critChance); }
double PickaxeController::GetCritDamageBonus(Pickaxe p) { return Member(p, &PickaxeBlueprint::critDamageMultiplier); }
double PickaxeController::GetCritPicksBonus(Pickaxe p) { return Member(p, &PickaxeBlueprint::critPicksMultiplier); }
int32_t PickaxeController::GetPickMult(Pickaxe p) { return Member(p, &PickaxeBlueprint::pickMultiplier); }

void PickaxeController::UpdatePickaxeStats() { TW_STAND_IN("PickaxeController.UpdatePickaxeStats"); }

bool PickaxeController::IsUpgradableNow(Pickaxe p) {
    TW_STAND_IN("PickaxeController.IsUpgradableNow");
    const auto i = static_cast<size_t>(engine::EnumToInt(p));
    if (i >= GameData::pickaxesUnlocked.size() || i >= GameData::pickaxeLevels.size()) return false;
    // Widened so that a damaged prestige level cannot overflow.
    const int64_t cap = static_cast<int64_t>(PrestigeController::Level) + 1;
    return GameData::pickaxesUnlocked[i] && GameData::pickaxeLevels[i] < cap;
}

BlockIndex PickaxeController::GetPurchaseBlock(Pickaxe p) {
    TW_STAND_IN("PickaxeController.GetPurchaseBlock");
    auto it = purchaseBlocks.find(p);
    return it == purchaseBlocks.end() ? BlockIndex::Dirt : it->second;
}

int32_t PickaxeController::GetBlockCost(Pickaxe p) {
    TW_STAND_IN("PickaxeController.GetBlockCost");
    return Member(p, &PickaxeBlueprint::blockCost);
}

void PickaxeController::DeserializeFavoritePickaxeList(const std::vector<Pickaxe>& favourites) {
    PickaxesFavorited.clear();
    for (Pickaxe p : favourites) PickaxesFavorited[p] = true;
}

void PickaxeController::ResetForTests() {
    ActivePickaxe = Pickaxe::Wood;
    SonosTracksHeard.clear();
    PickaxesFavorited.clear();
    PickaxePowerController::CurrentCooldown = 0.0f;
    PickaxePowerController::IsActive = false;
    purchaseBlocks.clear();
    PickaxeUpgraded.Clear();
    PickaxeSwitched.Clear();
}
