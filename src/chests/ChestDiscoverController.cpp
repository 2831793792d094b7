/*
 * Turns broken blocks into chests by counting breaks against a goal and asking ChestController for
 * the next chest once the goal is met. Setup sets the goal and subscribes the break handler, at
 * once if the main scene and block field are there, otherwise at the main scene's start. The
 * handler does the counting and reports through the static events. Progress and goal are shared
 * state, so a found chest pays the old goal before a new one is computed.
 */
#include "chests/ChestDiscoverController.h"

#include <algorithm>
#include <cmath>

#include "chests/ChestController.h"
#include "core/SceneController.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "state/GameBalance.h"
#include "state/StatController.h"
#include "tutorials/TutorialController.h"

namespace {
// Subscriptions are matched by owner and key, so an action with an empty body is enough to remove
// one.
constexpr uintptr_t kSetUpKey = 0xd15c0;
constexpr uintptr_t kLoadedKey = 0xd15c1;
} // namespace

void ChestDiscoverController::OnInstanceInit() {
    if (SceneController::IsMainScene() && BlockLevelManager::Instance) {
        SetUp();
        return;
    }
    const engine::Action setUp = engine::Action::Keyed(this, kSetUpKey, [this] { SetUp(); });
    SceneController::OnMainSceneStart.Remove(setUp);
    SceneController::OnMainSceneStart.Add(setUp);
}

void ChestDiscoverController::OnInstanceDeinit() {
    SceneController::OnMainSceneStart.Remove(engine::Action::Keyed(this, kSetUpKey, {}));
    SceneController::OnMainSceneStart.Remove(engine::Action::Keyed(this, kLoadedKey, {}));
    if (BlockLevelManager* field = BlockLevelManager::Instance.get())
        field->OnBlockBreak.Remove(engine::Delegate<void(BlockIndex)>(this, &ChestDiscoverController::BlockLevelManager_instance_OnBlockBreak));
}

void ChestDiscoverController::SetUp() {
    SceneController::OnMainSceneStart.Remove(engine::Action::Keyed(this, kSetUpKey, {}));
    UpdateWallGoal();
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        const engine::Delegate<void(BlockIndex)> handler(this, &ChestDiscoverController::BlockLevelManager_instance_OnBlockBreak);
        // Removing first keeps a single subscription when setup runs again; a second one would
        // count each block twice.
        field->OnBlockBreak.Remove(handler);
        field->OnBlockBreak.Add(handler);
    }
}

void ChestDiscoverController::UpdateWallGoal() {
    if (TempWallGoalSet) return;
    int32_t goal = GameBalance::gameBalance->chestDiscoveryBlockCounter;
    const float stat = StatController::CalculatedStats[Stat::ChestFindCount];
    if (stat > 0.0f) {
        // With a counter of 500 and a stat of 30.7 the goal is 470; with 120 and 50 it is 100. The
        // floor applies only in this branch.
        const double lowered = static_cast<double>(goal) - std::floor(static_cast<double>(stat));
        goal = engine::legacy::TruncToInt32(std::max(100.0, lowered));
    }
    wallBrokenRequired = goal;
}

// Progress is kept, so with 40 blocks counted and a goal of 30 the next counted break already
// meets it.
void ChestDiscoverController::SetTempWallGoal(int32_t wallGoal) {
    TempWallGoalSet = true;
    wallBrokenRequired = wallGoal;
}

void ChestDiscoverController::RaiseStateLoaded() {
    if (SceneController::IsMainScene()) {
        OnStateLoaded.Invoke();
        return;
    }
    const engine::Action once = engine::Action::Keyed(this, kLoadedKey, [this] {
        SceneController::OnMainSceneStart.Remove(engine::Action::Keyed(this, kLoadedKey, {}));
        OnStateLoaded.Invoke();
    });
    SceneController::OnMainSceneStart.Remove(once);
    SceneController::OnMainSceneStart.Add(once);
}

void ChestDiscoverController::LoadFromSave(int32_t progress) {
    wallBrokenProgress = progress;
    RaiseStateLoaded();
}

void ChestDiscoverController::BlockLevelManager_instance_OnBlockBreak(BlockIndex) {
    if (!TutorialController::ChestDiscoveryEnabled()) return;
    const Biomes here = BiomeController::CurrentBiome().biomeLocation;
    if (!BiomeController::IsBiomeSpecialNonCannon(here) && here != BiomeController::TopBiomeUnlocked()) {
        OnDiscoverProgressWrongBiome.Invoke();
        return;
    }
    wallBrokenProgress = engine::legacy::SaturateToInt32(static_cast<int64_t>(wallBrokenProgress) + 1);
    ChestController* chests = ChestController::instance();
    // With all slots full, progress is held at the goal by the clamp below, and the first counted
    // break after a slot frees finds the chest.
    if (wallBrokenProgress >= wallBrokenRequired && chests && chests->CanAddChest()) {
        if (chests->m_shuffledChestRolls.empty()) {
            // Every weight of the order is 0: there is nothing to find.
            if (!reportedEmptyOrder_) engine::Debug::LogWarning("The chest discovery order is empty; no chest is found");
            reportedEmptyOrder_ = true;
        } else {
            ChestSize size = chests->DiscoverNextChest();
            // The tutorial replaces only the kind; the order's position has already moved on.
            if (TutorialController::IsTutorialEnabled(TutorialType::FTE4_questchest)) size = ChestSize::tutorial;
            if (chests->TryAddChest(size)) {
                wallBrokenProgress = std::max(0, wallBrokenProgress - wallBrokenRequired);
                OnChestDiscovered.Invoke(size);
                // Must be cleared before UpdateWallGoal, which returns early while it is set.
                TempWallGoalSet = false;
                UpdateWallGoal();
            }
        }
    }
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
    wallBrokenProgress = std::clamp(wallBrokenProgress, 0, std::max(0, wallBrokenRequired));
    OnDiscoverProgress.Invoke();
}
