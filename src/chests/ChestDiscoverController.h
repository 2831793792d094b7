#pragma once
// Chest discovery: blocks broken in the deepest unlocked biome (or a special biome outside the
// unlock line) count toward a goal; at the goal, with a slot free, the next chest of the seeded
// discovery order goes into a slot and the count starts again. Single scene instance, kept across
// scene loads; main thread only (the break handler runs inside the block-break event).
#include <cstdint>

#include "chests/ChestSize.h"
#include "core/SingletonBehaviour.h"
#include "engine/Delegate.h"
#include "mining/BlockIndex.h"

class ChestDiscoverController : public M8::SingletonBehaviour<ChestDiscoverController> {
public:
    int32_t wallBrokenProgress = 0;  // blocks counted toward the next chest (saved)
    int32_t wallBrokenRequired = 0;  // the current goal
    bool TempWallGoalSet = false;    // a temporary goal is in force (not saved)

    static inline engine::Event<ChestSize> OnChestDiscovered{};
    static inline engine::Event<> OnDiscoverProgress{};
    static inline engine::Event<> OnDiscoverProgressWrongBiome{};
    static inline engine::Event<> OnStateLoaded{};

    // The balance's block counter less the whole part of a positive chest-find stat, never
    // below 100; a temporary goal is left alone.
    void UpdateWallGoal();
    // That goal until the next chest is found.
    void SetTempWallGoal(int32_t wallGoal);
    void LoadFromSave(int32_t progress);
    void BlockLevelManager_instance_OnBlockBreak(BlockIndex block);

protected:
    void OnInstanceInit() override;
    void OnInstanceDeinit() override;
    bool WantsUpdate() const override { return false; }

private:
    void SetUp();
    void RaiseStateLoaded();
    bool reportedEmptyOrder_ = false;
};
