#pragma once
// The chest slots. Not built yet (a stand-in): no chest waits in a slot, so none is ever ready
// unless something says so; catching the timers up after a resume and opening a chest are only
// noted (no roll, no opening scene), and the saved slot state is kept class-wide (so it outlives
// the scene) and given back to the save.
#include <cstdint>
#include <vector>

#include "chests/ChestSize.h"
#include "core/SingletonBehaviour.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"

class ChestAnimationNew;

class ChestController : public M8::SingletonBehaviour<ChestController> {
public:
    // The chest slots and free chests in the Ready state, as the slots will count them.
    static inline int32_t readyChests = 0;
    // Raised when a chest becomes ready / when a chest opening has started.
    static inline engine::Event<> OnChestReadyEvent{};
    static inline engine::Event<> OnChestOpenEvent{};

    // The premium chests and the chests found by mining (each kind is in at most one).
    static bool IsIAPChest(ChestSize size);
    static bool IsDiscoveryChest(ChestSize size);

    static int32_t GetNumReadyChests();
    void UpdateTimersFromResume(engine::DateTime lastResume);
    // Counts the opening, rolls the chest, hands the roll to GameData::handleChestDrops and starts
    // the opening scene; none when an opening scene is up and neither repeatChest nor force.
    ChestAnimationNew* StartChestOpen(ChestSize size, bool repeatChest, bool force);

    static inline int32_t chestShuffleSeed = 0;
    static inline int32_t chestDiscoverIndex = 0;
    // Four slot timers (-2: empty slot), the chest kind of each slot, the free chest's timer.
    static std::vector<int32_t> GetSerializedTimerData() { return slotTimers_; }
    static std::vector<int32_t> GetSerializedChestSize() { return slotSizes_; }
    static std::vector<int32_t> GetSerializedFreeTimerData() { return freeTimers_; }
    static void LoadFromSave(const std::vector<int32_t>& timers, const std::vector<int32_t>& sizes,
                             const std::vector<int32_t>& freeTimers, int32_t shuffleSeed, int32_t discoverIndex);
    // A new game's slots: all four empty, the free chest counting down its full duration.
    static void ResetData();
    static void ResetSavedStateForTests() { LoadFromSave({-2, -2, -2, -2}, {0, 0, 0, 0}, {0}, 0, 0); }

private:
    static inline std::vector<int32_t> slotTimers_{-2, -2, -2, -2};
    static inline std::vector<int32_t> slotSizes_{0, 0, 0, 0};
    static inline std::vector<int32_t> freeTimers_{0};

protected:
    bool WantsUpdate() const override { return false; }
};
