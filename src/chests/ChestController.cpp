#include "chests/ChestController.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/StandInCalls.h"
#include "engine/Enum.h"

int32_t ChestController::GetNumReadyChests() {
    TW_STAND_IN("ChestController.GetNumReadyChests");
    return readyChests;
}

void ChestController::UpdateTimersFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("ChestController.UpdateTimersFromResume");
}

ChestAnimationNew* ChestController::StartChestOpen(ChestSize size, bool repeatChest, bool force) {
    TW_STAND_IN("ChestController.StartChestOpen", std::string(engine::EnumName(size)) + (repeatChest ? ", repeat" : "") +
                                                      (force ? ", forced" : ""));
    return nullptr;
}

void ChestController::LoadFromSave(const std::vector<int32_t>& timers, const std::vector<int32_t>& sizes,
                                   const std::vector<int32_t>& freeTimers, int32_t shuffleSeed, int32_t discoverIndex) {
    slotTimers_ = timers;
    slotSizes_ = sizes;
    freeTimers_ = freeTimers;
    chestShuffleSeed = shuffleSeed;
    chestDiscoverIndex = discoverIndex;
}

namespace {

constexpr uint64_t Mask(std::initializer_list<ChestSize> kinds) {
    uint64_t m = 0;
    for (ChestSize k : kinds) m |= uint64_t{1} << engine::EnumToInt(k);
    return m;
}

using CS = ChestSize;
constexpr uint64_t kPremium =
    Mask({CS::gold_premium, CS::supermagical_premium, CS::diamond_premium, CS::pumpkin_premium, CS::harvest_premium,
          CS::winter_premium, CS::easterlarge, CS::bossrush_premium, CS::mlparty_premium, CS::pickaxechest,
          CS::heartlarge, CS::heartlargeprize, CS::luckylarge, CS::luckyxlarge});
constexpr uint64_t kDiscovery =
    Mask({CS::iron, CS::silver, CS::diamond, CS::supermagical, CS::gold, CS::pumpkin, CS::harvest_small,
          CS::winter_small, CS::eastersmall, CS::bossrush, CS::mlparty, CS::heartsmall, CS::luckysmall});

bool In(uint64_t set, ChestSize size) {
    const auto v = engine::EnumToInt(size);
    return v >= 0 && v < 64 && (set >> v) & 1u;
}

// The free chest's full wait until its drop table, which holds it, comes with the chests.
constexpr int32_t kFreeChestUnlockSeconds = 10800;

} // namespace

bool ChestController::IsIAPChest(ChestSize size) { return In(kPremium, size); }
bool ChestController::IsDiscoveryChest(ChestSize size) { return In(kDiscovery, size); }

void ChestController::ResetData() {
    LoadFromSave({-2, -2, -2, -2}, {0, 0, 0, 0}, {kFreeChestUnlockSeconds}, chestShuffleSeed, chestDiscoverIndex);
}
