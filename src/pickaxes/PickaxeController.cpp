#include "pickaxes/PickaxeController.h"

#include "state/GameBalance.h"

namespace {
// A blueprint member of the pickaxe, or the blueprint default for a pickaxe the balance lacks.
template <class T>
T Member(Pickaxe p, T PickaxeController::PickaxeBlueprint::*member) {
    const auto& table = GameBalance::gameBalance->PickaxeDef;
    auto it = table.find(p);
    return it == table.end() ? PickaxeController::PickaxeBlueprint(p).*member : it->second.*member;
}
} // namespace

double PickaxeController::baseDamage() { return GetDamage(Pickaxe::Wood); }
double PickaxeController::GetDamage(Pickaxe p) { return Member(p, &PickaxeBlueprint::baseDamage); }
float PickaxeController::GetCritChance(Pickaxe p) { return Member(p, &PickaxeBlueprint::critChance); }
double PickaxeController::GetCritDamageBonus(Pickaxe p) { return Member(p, &PickaxeBlueprint::critDamageMultiplier); }
double PickaxeController::GetCritPicksBonus(Pickaxe p) { return Member(p, &PickaxeBlueprint::critPicksMultiplier); }
int32_t PickaxeController::GetPickMult(Pickaxe p) { return Member(p, &PickaxeBlueprint::pickMultiplier); }

void PickaxeController::UpdatePickaxeStats() {}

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
}
