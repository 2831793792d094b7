/*
 * Listens to the field's block breaks and decides at each one whether to summon a Discovery mob. A
 * break is either counted towards the block requirement or, once the gate is open, spent on a
 * roll. A won roll summons the mob and closes the gate again by resetting the count and the time.
 * The mob's death comes back separately through OnPlayerDiscovery, which shows the popup.
 */
#include "progression/DiscoveryController.h"

#include "backend/PFServerTime.h"
#include "bosses/BossControllerNew.h"
#include "bosses/MobControllerNew.h"
#include "core/ResourceManager.h"
#include "mining/BlockLevelManager.h"
#include "mining/DaringDoodadDiscoveryScript.h"
#include "mining/MythicalBlockController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/UIDiscoveryPopup.h"
#include "state/GameBalance.h"
#include "tutorials/TutorialController.h"
#include "ui/UIScreenManager.h"

using engine::Event;

namespace {
constexpr int32_t kRollSides = 99;  // a roll of 1 in 1..99 wins
using BreakHandler = Event<BlockIndex>::Handler;
} // namespace

void DiscoveryController::Awake() { Instance.ClaimLast(this); }

// The field is there from the main scene's first frame.
void DiscoveryController::Start() {
    BlockLevelManager* field = BlockLevelManager::Instance.get();
    if (!field) return;
    // Removing first keeps a single subscription if Start runs again; two would count and roll
    // twice per break.
    field->OnBlockBreak.Remove(BreakHandler(this, &DiscoveryController::DiscoveryController_instance_OnBlockBreak));
    field->OnBlockBreak.Add(BreakHandler(this, &DiscoveryController::DiscoveryController_instance_OnBlockBreak));
    field_ = field;
}

void DiscoveryController::OnDestroy() {
    if (auto* field = static_cast<BlockLevelManager*>(field_.get()))
        field->OnBlockBreak.Remove(BreakHandler(this, &DiscoveryController::DiscoveryController_instance_OnBlockBreak));
    Instance.Release(this);
}

double DiscoveryController::GetPassiveResetCalculatedTime() {
    const int32_t level = MythicalBlockController::GetLevel(MythicalPPSItemType::DaringDoodadOfDiscovery);
    const double r = GameBalance::gameBalance->discPassiveReset;
    // The machine's share is a single-precision fraction.
    const float f = static_cast<float>(level) / static_cast<float>(level + 20);
    // Level 0 keeps the full time, level 20 gives 20/40 and halves it, level 60 gives 60/80 and
    // leaves a quarter.
    return r - static_cast<double>(f) * r;
}

void DiscoveryController::DiscoveryController_instance_OnBlockBreak(BlockIndex) {
    // Breaks in these states neither count nor roll.
    if (!TutorialController::IsFTEComplete() || PickaxePowerController::CurrentPowerState() == PickaxePowerController::PowerState::Active ||
        BossControllerNew::BossActive || !PFServerTime::TimeInitalized)
        return;
    const engine::DateTime now = PFServerTime::CurrentEstimatedServerDateTime();
    const bool discoveredBefore = discoveryLastProcTime != engine::DateTime{};
    const double elapsed = (now - discoveryLastProcTime).TotalSeconds();
    // The default time means no discovery yet, so the first one needs no waiting. With a
    // requirement of 3, three breaks are counted and the fourth rolls, unless the time runs out
    // sooner.
    if (discoveryBlockProgress < GameBalance::gameBalance->discBlockProgressReq && discoveredBefore &&
        elapsed < GetPassiveResetCalculatedTime()) {
        ++discoveryBlockProgress;
        return;
    }
    // A lost roll leaves count and time alone, so the next break rolls again.
    if (ResourceManager::rand.Next(1, kRollSides + 1) != 1) return;
    MobControllerNew::SummonMob(MobType::Discovery, 1, true, 0.0f);
    discoveryBlockProgress = 0;
    discoveryLastProcTime = now;
    if (MythicalBlockController::GetLevel(MythicalPPSItemType::DaringDoodadOfDiscovery) >= 1) DaringDoodadDiscoveryScript::ShowEffect();
}

void DiscoveryController::OnPlayerDiscovery() {
    if (DiscoveryController* c = Instance.get()) c->OpenPopup();
}

void DiscoveryController::OpenPopup() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(UIDiscoveryPopup::kScreenName);
}
