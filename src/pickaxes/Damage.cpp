/*
 * Works out what one hit is worth in block damage and picks, and hands out the result per hit.
 * UpdateCurrentStats derives the values from the active pickaxe, the stats and the picks per
 * second, and caches them as numbers and display texts. GetTapHitStats and GetSwingStats only roll
 * for a critical hit and choose among those cached values, so UpdateCurrentStats has to run again
 * after any of its inputs changes.
 */
#include "state/Damage.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "engine/text/Format.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"

// Defined after the balance record (included above), so the record is built first.
double Damage::currentBlockDamage = PickaxeController::baseDamage();

namespace {

// A stat as a fraction: the single-precision stat / 100, widened to double.
double StatFraction(Stat stat) { return static_cast<double>(StatController::CalculatedStats[stat] / 100.0f); }

std::string PicksText(double picks) { return engine::text::FormatNumber(picks, Damage::numFormat); }

// A critical hit plays its sound and tells the critical-hit potion.
bool RollCritical() {
    const bool crit = Damage::IsCritHit();
    if (crit) {
        ResourceManager::PlayCriticalHit();
        Damage::CriticalHitEvent.Invoke();
    }
    return crit;
}

// The number and its text are chosen by the same flag, so what is displayed matches what is paid.
void FirePicks(bool crit, double& picks, std::string& text) {
    picks = crit ? Damage::currentPickHitFireCrit : Damage::currentPickHitFire;
    text = crit ? Damage::pickHitFireCritStr : Damage::pickHitFireStr;
}

} // namespace

void Damage::UpdateCurrentStats() {
    const Pickaxe p = PickaxeController::ActivePickaxe;

    double d = PickaxeController::GetDamage(p);
    // The stat adds a percentage: damage 10 with a stat of 50 gives 10 + 10 * 0.5 = 15.
    d = d + d * StatFraction(Stat::ActiveDamage);
    // Critical damage builds on the boosted damage but is taken before the swing multiplier goes
    // in. Each value is multiplied once further down; moving this line below that step would apply
    // the multiplier to c twice.
    double c = d * PickaxeController::GetCritDamageBonus(p);
    c = c + c * StatFraction(Stat::CriticalDamage);
    d *= TRUE_SWING_DAM_MULTIPLIER;
    currentBlockDamage = currentBlockDamageTrueSwing = d;  // a tap and a swing do the same damage
    c *= TRUE_SWING_DAM_MULTIPLIER;
    currentBlockDamageCrit = currentBlockDamageTrueSwingCrit = c;

    double picks = BASE_TAP_PERCENT_VALUE * GameData::rawPPS;
    // Without any picks per second a hit is still worth one pick before the pickaxe's multiplier.
    if (picks == 0.0) picks = 1.0;
    picks *= PickaxeController::GetPickMult(p);
    currentPickHit = picks;
    // Half the normal picks but at least 1: 3 picks give 1.5, and 1 pick gives 1 instead of 0.5.
    currentPickHitSpecial = std::max(1.0, picks * 5 / 10);
    // A critical hit brings at least one pick more than a normal one. With 1 pick and a bonus of
    // 1.5 the product is 1.5, so picks + 1 = 2 wins.
    const double critPicks = std::max(picks * PickaxeController::GetCritPicksBonus(p), picks + 1);
    currentPickHitCrit = critPicks;
    currentPickHitTrueSwing = picks * TRUE_SWING_PICK_MULTIPLIER;
    currentPickHitTrueSwingCrit = critPicks * TRUE_SWING_PICK_MULTIPLIER;
    // 2 picks become 10 under fire, or 40 with the Rainbow pickaxe.
    const double fire = p == Pickaxe::Rainbow ? 20 : 5;
    currentPickHitFire = picks * fire;
    currentPickHitFireCrit = critPicks * fire;

    // The swing values have no floor.
    for (double* v : {&currentPickHit, &currentPickHitCrit, &currentPickHitFire, &currentPickHitFireCrit,
                      &currentPickHitSpecial})
        *v = std::max(1.0, *v);

    // The texts are made after the floor above is applied, so they show the same values the hits
    // pay.
    pickHitStr = PicksText(currentPickHit);
    pickHitCritStr = PicksText(currentPickHitCrit);
    pickHitFireStr = PicksText(currentPickHitFire);
    pickHitFireCritStr = PicksText(currentPickHitFireCrit);
    pickHitSpecialStr = PicksText(currentPickHitSpecial);
    pickHitTrueSwingStr = PicksText(currentPickHitTrueSwing);
    pickHitTrueSwingCritStr = PicksText(currentPickHitTrueSwingCrit);

    currentCritChance = PickaxeController::GetCritChance(p) + StatFraction(Stat::CriticalChance);
}

bool Damage::IsCritHit() {
    // While critical hits are locked this returns before drawing a random number, so the shared
    // generator does not advance.
    if (!GameData::critUnlocked) return false;
    return ResourceManager::rand.NextDouble() <= currentCritChance;
}

bool Damage::GetTapHitStats(double& blockDam, double& picks, std::string& pickString) {
    const bool crit = RollCritical();
    blockDam = crit ? currentBlockDamageCrit : currentBlockDamage;
    // The active power changes the picks and their text only; block damage was settled above.
    if (PickaxePowerController::IsActive) {
        FirePicks(crit, picks, pickString);
    } else {
        picks = crit ? currentPickHitCrit : currentPickHit;
        pickString = crit ? pickHitCritStr : pickHitStr;
    }
    return crit;
}

bool Damage::GetSwingStats(double& blockDam, double& picks, std::string& pickString) {
    const bool crit = RollCritical();
    blockDam = crit ? currentBlockDamageTrueSwingCrit : currentBlockDamageTrueSwing;
    if (PickaxePowerController::IsActive) {
        FirePicks(crit, picks, pickString);  // a swing pays the same fire picks as a tap
    } else {
        picks = crit ? currentPickHitTrueSwingCrit : currentPickHitTrueSwing;
        pickString = crit ? pickHitTrueSwingCritStr : pickHitTrueSwingStr;
    }
    return crit;
}

void Damage::ResetForTests() {
    currentCritChance = 0.0;
    // baseDamage() reads the pickaxe catalogue and builds it if there is none. Called after
    // PickaxeController::ResetForTests, it therefore sees the numbers of a fresh build.
    currentBlockDamage = PickaxeController::baseDamage();
    currentPickHit = 1.0;
    for (double* v : {&currentBlockDamageCrit, &currentBlockDamageTrueSwing, &currentBlockDamageTrueSwingCrit,
                      &currentPickHitCrit, &currentPickHitFire, &currentPickHitFireCrit, &currentPickHitSpecial,
                      &currentPickHitTrueSwing, &currentPickHitTrueSwingCrit})
        *v = 0.0;
    // The texts stay empty until UpdateCurrentStats runs again.
    for (std::string* s : {&pickHitStr, &pickHitCritStr, &pickHitFireStr, &pickHitFireCritStr, &pickHitSpecialStr,
                           &pickHitTrueSwingStr, &pickHitTrueSwingCritStr})
        s->clear();
    CriticalHitEvent.Clear();
}
