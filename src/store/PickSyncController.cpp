/*
 * Prices a sink of blocks from a reference income and moves it between open and closed. BuyBlock
 * takes from the stock and calls ClosePickStore when it is used up; ClosePickStore stamps the time
 * from which the refill and both reset prices are counted. UpdateController, ResetWithPicks and
 * ResetWithRunic lead back to ResetPickStore. The state is static and shared; ClosePickStore and
 * ResetPickStore tell listeners through events, while Reset and ResetForTests set the same fields
 * silently.
 */
#include "store/PickSyncController.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Clock.h"
#include "engine/LegacyArithmetic.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/RunicDust.h"
#include "items/UISpendRunicPopup.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "tutorials/TutorialController.h"

namespace {
const GameBalance& Balance() { return *GameBalance::gameBalance; }

double ReferenceIncome(Biomes biome, int32_t prestigeLevel) {
    return PickSyncController::TotalPPSForPrestige(prestigeLevel) + PickSyncController::TotalAccumulatedPPSForBiome(biome);
}

// Seconds left of the refill since the stock last ran out (negative once it has passed).
// Never below 0: a sink closed longer than its refill time waits for nothing, and its reset is free.
double RefillSecondsLeft() {
    const engine::DateTime due = PickSyncController::m_LastBlockEmpty.AddSeconds(Balance().pickSinkRefillTime);
    return std::max(0.0, (due - engine::Clock::UtcNow()).TotalSeconds());
}
} // namespace

// ---- reference income ----

double PickSyncController::TotalAccumulatedPPSForBiome(Biomes biome) {
    if (auto it = BiomePPSDict.find(biome); it != BiomePPSDict.end()) return it->second;
    double sum = 0.0;
    const auto& maps = PPSGear::biomeMaps();
    if (!maps.empty()) {
        // Biomes past the end of the gear table use its last level.
        const int32_t gearLevel = maps[std::min(static_cast<size_t>(biome), maps.size() - 1)];
        for (PPSEquipment item : engine::EnumValues<PPSEquipment>()) sum += PPSGear::GetPPSrateForItem(item, gearLevel);
    }
    // Biomes are walked by their numeric value, so the order of the enum decides which items
    // count.
    for (int32_t b = 0; b <= static_cast<int32_t>(biome); ++b)
        for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(static_cast<Biomes>(b)))
            sum += PPSBiomeItems::GetPPSrateForItem(static_cast<BiomeItem>(item), 1);
    BiomePPSDict[biome] = sum;
    return sum;
}

double PickSyncController::TotalPPSForPrestige(int32_t prestigeLevel) {
    if (prestigeLevel == 0) return 0.0;
    if (!PrestigePPSDict.count(prestigeLevel)) {
        // Level 1 is the base entry: level 3 gives 3 times the total of TheEnd, and level 1 gives
        // 1 times itself.
        if (!PrestigePPSDict.count(1)) PrestigePPSDict[1] = TotalAccumulatedPPSForBiome(Biomes::TheEnd);
        PrestigePPSDict[prestigeLevel] = prestigeLevel * PrestigePPSDict[1];
    }
    return PrestigePPSDict[prestigeLevel];
}

// ---- prices ----

double PickSyncController::BuyableBlocks() {
    switch (s_spendRate) {
    case PickSpendRate::Single: return 1.0;
    case PickSpendRate::Five: return 5.0;
    // Max buys 25 like TwentyFive, not the whole stock. The 0 below, for a value outside the enum,
    // makes BuyBlock refuse.
    case PickSpendRate::TwentyFive:
    case PickSpendRate::Max: return 25.0;
    }
    return 0.0;
}

double PickSyncController::GetBlockCost() {
    return GetBlockCost(BiomeController::CurrentBiome().biomeLocation, PrestigeController::Level);
}

double PickSyncController::GetBlockCost(Biomes biome, int32_t prestigeLevel) {
    // A new player's first purchases cost a fixed few picks.
    if (biome == Biomes::Plain && prestigeLevel == 0) return Balance().tutPickCountBuyBlock;
    // A reference income of 100 gives 100 * 86000 / 2880, about 2986 picks a block.
    return ReferenceIncome(biome, prestigeLevel) * COST_MULT_A / (COST_DIVISOR * PRESTIGE_SCALING_FACTOR);
}

double PickSyncController::GetPickResetCost(Biomes biome, int32_t prestigeLevel) {
    return ReferenceIncome(biome, prestigeLevel) * COST_MULT_A / (RESET_COST_DIVISOR * PRESTIGE_SCALING_FACTOR);
}

double PickSyncController::GetPickResetCost() {
    // With half the refill time left the price is half the full one. The top unlocked biome sets
    // it, so going back to a lower biome does not make it cheaper.
    return GetPickResetCost(BiomeController::TopBiomeUnlocked(), PrestigeController::Level) * RefillSecondsLeft() /
           Balance().pickSinkRefillTime;
}

int32_t PickSyncController::GetRunicResetCost() {
    if (m_freeRefills < Balance().pickSinkFreeRefills) return 0;
    // One runic per 24 minutes left, worked in single precision with halves to even.
    const float perRunic = static_cast<float>(RefillSecondsLeft()) / 1440.0f;
    // 3600 s left is 2.5 and rounds to 2; 600 s rounds to 0 and is raised to 1. That floor
    // matters: ResetWithRunic takes a price of 0 to mean a free reset.
    return std::clamp(engine::legacy::RoundToInt32(perRunic), 1, MAX_RUNIC_COST);
}

int32_t PickSyncController::GetPickSinkBlocksForChest() {
    const bool tutorial = BiomeController::CurrentBiome().biomeLocation == Biomes::Plain && PrestigeController::Level == 0 &&
                          TutorialController::IsTutorialEnabled(TutorialType::FTE6_pickstore);
    return tutorial ? Balance().tutBlocksRequiredForChest : Balance().pickSyncBlocksPerChest;
}

// ---- buying and the stock ----

bool PickSyncController::BuyBlock(BlockIndex block) {
    const double cost = PicksSpent();
    const double n = BuyableBlocks();
    if (n <= 0 || cost > GameData::currentPicks) return false;
    // With 3 blocks left a purchase of 5 is refused, not cut to 3, and the sink stays open for a
    // smaller spend rate.
    if (n > m_blocksLeft) return false;
    GameData::SpendPicks(cost);
    GameData::AddBlockToInventory(block, static_cast<int32_t>(n), false, 1);
    if (BiomeController::CurrentBiome().biomeLocation == BiomeController::TopBiomeUnlocked()) {
        // Progress stops at the chest's requirement: if that is 50, buying 5 at 48 gives 50, and
        // the other 3 are not carried over.
        const float sum = static_cast<float>(pickSyncBlocks + n);
        pickSyncBlocks = std::clamp(static_cast<double>(sum), 0.0, static_cast<double>(GetPickSinkBlocksForChest()));
    }
    // Listeners run after the picks are spent and the blocks added but before the stock goes down,
    // so m_blocksLeft still shows the old amount here.
    OnBlockBuyEvent.Invoke();
    m_blocksLeft -= n;
    if (m_blocksLeft <= 0) ClosePickStore();
    return true;
}

void PickSyncController::ClosePickStore() {
    m_pickStoreClosed = true;
    m_LastBlockEmpty = engine::Clock::UtcNow();
    OnPickStoreClosed.Invoke();
}

void PickSyncController::ResetPickStore(bool fromButton) {
    // m_LastBlockEmpty keeps its old value; the closed flag is what stops UpdateController from
    // refilling an open sink.
    m_blocksLeft = Balance().pickSinkBlocksLeft;
    m_pickStoreClosed = false;
    OnPickStoreReset.Invoke(fromButton);
}

void PickSyncController::UpdateController() {
    // A save loaded with an empty stock comes back closed.
    if (m_blocksLeft <= 0) m_pickStoreClosed = true;
    // MinValue means there is no emptying time to count from, so time alone does not refill the
    // sink.
    if (m_LastBlockEmpty == engine::DateTime::MinValue() || !m_pickStoreClosed) return;
    if ((engine::Clock::UtcNow() - m_LastBlockEmpty).TotalSeconds() >= Balance().pickSinkRefillTime) ResetPickStore(false);
}

bool PickSyncController::ResetWithPicks() {
    if (GameData::currentPicks < GetPickResetCost()) return false;
    // The price is worked out again here; while the clock runs forward it can only have fallen
    // since the check.
    GameData::SpendPicks(GetPickResetCost());
    ResetPickStore(true);
    return true;
}

void PickSyncController::ResetWithRunic() {
    const int32_t price = GetRunicResetCost();
    if (price == 0) {
        ++m_freeRefills;
        ResetPickStore(true);
        return;
    }
    if (RunicDust::GetCount() < price) {
        if (platform::Service<platform::Reachability>::Get().IsReachable()) UISpendRunicPopup::CreateBuyMorePopup(price, false);
        else AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        return;
    }
    UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_RESET_PICK_STORE_TITLE", "UI_POPUP/SPENDRUNIC_RESET_PICK_STORE_BODY",
                                   "PickStoreReset", price, [] { ResetPickStore(true); }, "", true, false, nullptr);
}

void PickSyncController::Reset() {
    m_blocksLeft = Balance().pickSinkBlocksLeft;
    m_freeRefills = 0;
    m_pickStoreClosed = false;
    m_LastBlockEmpty = engine::DateTime::MinValue();
    pickSyncBlocks = 0.0;
}

void PickSyncController::ResetForTests() {
    // Taken from the constant, so no live balance is needed; unlike Reset this also drops the
    // listeners, the cached incomes and the spend rate.
    m_blocksLeft = kBuiltInBlocksLeft;
    m_LastBlockEmpty = engine::DateTime::MinValue();
    m_freeRefills = 0;
    m_pickStoreClosed = false;
    pickSyncBlocks = 0.0;
    s_spendRate = PickSpendRate::Single;
    OnBlockBuyEvent.Clear();
    OnPickStoreClosed.Clear();
    OnPickStoreReset.Clear();
    PrestigePPSDict.clear();
    BiomePPSDict.clear();
}
