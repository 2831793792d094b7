// Progression's members of the save record, both ways side by side. The prestige level is
// restored before the records, which then hold the saved count of prestiges.
#include "progression/ProgressionSave.h"

#include <algorithm>
#include <vector>

#include "engine/LegacyArithmetic.h"
#include "items/EnderPearls.h"
#include "progression/DiscoveryController.h"
#include "progression/MissionController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "progression/TrophyController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "services/Analytics.h"
#include "state/GameDataInventory.h"

void ProgressionSave::Capture(EncryptPrefs& r) {
    r.prestigeLevel = PrestigeController::Level;
    r.missionGoals = MissionController::Instance()->Serialize();
    r.discoveryBlockProgress = DiscoveryController::discoveryBlockProgress;
    r.discoveryLastProcTime = DiscoveryController::discoveryLastProcTime;

    // Lifetime records, with the three older single fields filled from them.
    std::vector<RecordIntData> ints;
    std::vector<RecordDoubleData> doubles;
    std::vector<RecordStringData> texts;
    RecordsController::FillSerializedLists(ints, doubles, texts);
    // Boss wins whose trophy modal has not counted them yet are counted in the save already.
    for (const auto& [record, wins] : TrophyController::WinsToCount) {
        auto it = std::find_if(ints.begin(), ints.end(), [record](const RecordIntData& d) { return d.rEnum == record; });
        if (it == ints.end()) it = ints.insert(ints.end(), RecordIntData{.rEnum = record});
        it->rDat = engine::legacy::SaturateToInt32(int64_t{it->rDat} + wins);
    }
    r.RecordIntList = std::move(ints);
    r.RecordDoubleList = std::move(doubles);
    r.RecordStringList = std::move(texts);
    r.chestsOpened = RecordsController::GetIntRecord(Record::ChestsOpened);
    r.totalBlocks = RecordsController::GetDoubleRecord(Record::LifetimeBlocks);
    r.validIAPsPurchased = RecordsController::GetIntRecord(Record::IAPsPurchasedValid);
}

void ProgressionSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    PrestigeController::SetPrestigeLevel(std::max(0, r.prestigeLevel));
    MissionController::Instance()->Deserialize(saved::ListOr(r.missionGoals));
    DiscoveryController::discoveryBlockProgress = r.discoveryBlockProgress;
    DiscoveryController::discoveryLastProcTime = r.discoveryLastProcTime;

    // Lifetime records; the three older single fields are floors. The record's wins are the whole
    // count: none of the game it replaces waits any more.
    TrophyController::WinsToCount.clear();
    RecordsController::DeserializeData(saved::ListOr(r.RecordIntList), saved::ListOr(r.RecordDoubleList), saved::ListOr(r.RecordStringList));
    if (RecordsController::GetIntRecord(Record::ChestsOpened) < r.chestsOpened)
        RecordsController::SetRecord(Record::ChestsOpened, r.chestsOpened);
    if (RecordsController::GetDoubleRecord(Record::LifetimeBlocks) < r.totalBlocks)
        RecordsController::SetRecord(Record::LifetimeBlocks, r.totalBlocks);
    if (RecordsController::GetIntRecord(Record::IAPsPurchasedValid) < r.validIAPsPurchased)
        RecordsController::SetRecord(Record::IAPsPurchasedValid, r.validIAPsPurchased);
}

void ProgressionSave::ResetNewGame(HookPhase phase) {
    if (phase != HookPhase::Before) return;
    PrestigeController::SetPrestigeLevel(0);
    MissionController::Instance()->ResetData();
    RecordsController::ResetFreshData();
    TrophyController::WinsToCount.clear();
}

void ProgressionSave::ResetPrestige(HookPhase phase) {
    if (phase == HookPhase::Before) {
        // The blocks a prestige clears go first; its pearls are paid into what is left.
        PrestigeController::BlockArrayReset();
        EnderPearls::Award(PrestigeController::EnderPearlsPerPrestige);
        // The first prestige starts again from one Wood block.
        if (PrestigeController::Level == 1) GameData::AddBlockToInventory(BlockIndex::Wood, 1, false, 1);
        return;
    }
    Analytics::LogEvent(TunnelwightAnalyticsEvent::PrestigeEvent, {{"content", std::string("Earned")},
                                                                    {"value", PrestigeController::Level},
                                                                    {"extra", PrestigeController::EnderPearlsPerPrestige}});
}
