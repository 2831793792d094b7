/*
 * Gives the Scarecrow pickaxe its level-dependent decorations and its power. The Active state may
 * summon a tumbleweed, fades the light down and hands out a candy; the End state fades the light
 * up again. Upgrades run CheckPickaxeLevel, which Start also calls once so that a new model begins
 * with the right decorations.
 */
#include "powers/ScarecrowPickaxeScript.h"

#include "bosses/MobControllerNew.h"
#include "core/ResourceManager.h"
#include "engine/Delegate.h"
#include "engine/Random.h"
#include "events/EventController.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/PowerPartsKit.h"
#include "state/GameDataInventory.h"

using PPC = PickaxePowerController;

namespace {
// Two draws in ten call a tumbleweed.
constexpr int32_t kTumbleweedChances = 2;

struct Candy {
    double upTo;
    BlockIndex block;
};
// The bounds are cumulative and must stay in ascending order, since CandyFor takes the first one
// that the draw doesn't exceed. The chances are thus 4%, 32% and 32%, and the remaining 32% fall
// through to the plain candy: a draw of 0.5 gives SpookyCandyC, 0.8 gives SpookyCandy.
constexpr Candy kHalloweenCandy[] = {
    {0.04, BlockIndex::SpookyCandyFinal}, {0.36, BlockIndex::SpookyCandyB}, {0.68, BlockIndex::SpookyCandyC}};

void SetLightScarecrowPickaxeScript(float from, float to, bool reset) {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, reset);
}
} // namespace

void ScarecrowPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &ScarecrowPickaxeScript::CheckPowerEvent));
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &ScarecrowPickaxeScript::CheckPickaxeLevel));
    CheckPickaxeLevel();
}

void ScarecrowPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &ScarecrowPickaxeScript::CheckPowerEvent));
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &ScarecrowPickaxeScript::CheckPickaxeLevel));
    // If the model goes while the power is active, its End handler won't run, so the dimmed light
    // is restored here.
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
}

void ScarecrowPickaxeScript::CheckPickaxeLevel() {
    // Only the last digit of the level counts: level 27 shows the objects with a threshold of 7 or
    // less, and level 30 starts over with those at 0 or less. The loop stops at the shorter list,
    // so an object without a threshold is left as it is.
    const int32_t k = PickaxeController::GetLevel(PickaxeController::ActivePickaxe) % 10;
    for (size_t i = 0; i < PickaxeHangingObjects.size() && i < HangingObjectsActivationLevels.size(); ++i)
        if (engine::GameObject* hanging = PickaxeHangingObjects[i].get()) hanging->SetActive(k >= HangingObjectsActivationLevels[i]);
}

void ScarecrowPickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // The draw runs from 1 to 10, so 1 and 2 summon the mob.
        if (engine::Random::Range(1, 11) <= kTumbleweedChances) MobControllerNew::SummonMob(MobType::Tumbleweed, 1, false, 0.0f);
        SetLightScarecrowPickaxeScript(1.0f, kNightLight, false);
        CandyHunt();
    } else if (state == PPC::PowerState::End) {
        SetLightScarecrowPickaxeScript(kNightLight, 1.0f, true);
    }
}

BlockIndex ScarecrowPickaxeScript::CandyFor(double x) {
    // Outside Halloween the draw has no effect on the result.
    if (EventController::ACTIVE_SEASON != SpecialEvent::Halloween) return BlockIndex::SpookyCandy;
    for (const Candy& c : kHalloweenCandy)
        if (x <= c.upTo) return c.block;
    return BlockIndex::SpookyCandy;
}

void ScarecrowPickaxeScript::CandyHunt() {
    const BlockIndex candy = CandyFor(ResourceManager::rand.NextDouble());
    GameData::AddBlockToInventory(candy, 1, false, 1);
    PowerPartsKit::PulseBlockIcon(candy);
}
