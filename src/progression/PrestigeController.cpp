/*
 * Raises the prestige level against a price in picks and starts the run over. The level, its
 * record and the cached price of the next level move together through SetPrestigeLevel, so code
 * that writes Level directly must refresh the rest itself. CanPrestige answers for the
 * requirements, ExecutePrestige for the level cap and the payment; neither calls the other.
 * BlockArrayReset is the inventory step, run from the prestige reset hook.
 */
#include "progression/PrestigeController.h"

#include <vector>

#include "backend/PFCloudSave.h"
#include "core/StandInCalls.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/UIBiomeButton.h"
#include "pickaxes/PickaxeController.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"
#include "state/GameDataTypes.h"
#include "store/PickSyncController.h"
#include "ui/UIPickCount.h"

void PrestigeController::SetPrestigeLevel(int32_t level) {
    Level = level;
    RecordsController::SetRecord(Record::Prestiges, level);
    UpdatePrestigeCost();
}

void PrestigeController::UpdatePrestigeCost() {
    CurrentPrestigeCost = GetPrestigeCost(Level + 1);
    CurrentPrestigeCostText = UIPickCount::CreatePicksString(CurrentPrestigeCost);
}

std::string PrestigeController::GetLevelForAnalytics() {
    // With a top biome numbered 4 at level 2 this gives 4 + 26 = 30.
    return std::to_string(static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) + 13 * Level);
}

bool PrestigeController::CanPrestige(std::string& reasonKey) {
    const char* failed = "";
    // The first failing test wins. The pickaxe must stand above the prestige level: at level 3 an
    // Endstone pickaxe of level 3 fails and one of level 4 passes.
    if (Level >= MaxLevel) failed = reasonKey_MaxLevel;
    else if (!UIBiomeButton::IsUnlocked(Biomes::TheEnd)) failed = reasonKey_ReachEnd;
    else if (BiomeController::CurrentBiome().biomeLocation != Biomes::TheEnd) failed = reasonKey_EnterEnd;
    else if (!PickaxeController::IsUnlocked(Pickaxe::Endstone)) failed = reasonKey_UnlockPick;
    else if (PickaxeController::GetLevel(Pickaxe::Endstone) <= Level) failed = reasonKey_UpgradePick;
    reasonKey = failed;
    return reasonKey.empty();
}

bool PrestigeController::CanPrestige() {
    std::string reasonKey;
    return CanPrestige(reasonKey);
}

bool PrestigeController::ShowPrestige() {
    return Level < MaxLevel && (Level > 0 || UIBiomeButton::IsUnlocked(Biomes::Nether));
}

double PrestigeController::GetPrestigeCost(int32_t prestigeLevel) {
    return PickSyncController::TotalPPSForPrestige(prestigeLevel) * GameBalance::gameBalance->PrestigePicksCostSeconds;
}

bool PrestigeController::ExecutePrestige() {
    if (Level >= MaxLevel) return false;
    // Priced before SetPrestigeLevel, which moves the cached cost on to the level after.
    const double cost = GetPrestigeCost(Level + 1);
    if (!(cost <= GameData::currentPicks)) return false;  // an undefined price is never paid
    GameData::SpendPicks(cost);
    // Raised before the reset, whose hook tests for Level == 1 to hand out the first prestige's
    // Wood block.
    SetPrestigeLevel(Level + 1);
    GameData::ExecutePrestigeDataReset();
    Achievements::EventPrestigeCheck();
    PrestigeEvent.Invoke();
    PFCloudSave::AttemptSaveWithoutDelay(false);
    return true;
}

void PrestigeController::BlockArrayReset() {
    BlockCatalog::LoadBlockDataTable();  // the block data says what a prestige clears
    const GameData::IntArray& before = GameData::activeBlockInventory;
    // Counts start at zero and only the kept kinds are copied over; a kind without block data is
    // kept.
    GameData::IntArray after(before.size(), 0);
    for (size_t i = 0; i < before.size(); ++i) {
        const BlockData* data = BlockCatalog::GetBlockData(static_cast<BlockIndex>(i));
        // Seasonal and mythical blocks survive even when marked to be cleared.
        const bool cleared = data && data->DustedOnPrestige && !data->IsSeasonal && !data->isMythicalBlock;
        if (!cleared) after[i] = before[i];
    }
    GameData::activeBlockInventory = std::move(after);
}
