// The chests' members of the save record, both ways side by side, and their share of a new game
// and of the time away. The record's members are declared in save/EncryptPrefs.h and listed with
// their versions in save/EncryptPrefsFields.h; everything else about them is here.
#include "chests/ChestsSave.h"

#include <algorithm>

#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestMemory.h"
#include "engine/Log.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "state/GameDataChests.h"

void ChestsSave::Capture(EncryptPrefs& r) {
    r.chestMemory = ChestMemory::Serialize();
    const ChestController& chests = *ChestController::instance();
    r.chestTimers = chests.GetSerializedTimerData();
    r.chestSizes = chests.GetSerializedChestSize();
    r.freeChestTimers = chests.GetSerializedFreeTimerData();
    r.chestShuffleSeed = chests.chestShuffleSeed;
    r.chestDiscoverIndex = chests.chestDiscoverIndex;
    r.chestDiscoverProgress = ChestDiscoverController::instance()->wallBrokenProgress;
    std::vector<int32_t> waiting;
    for (ChestSize kind : OpeningSoon) waiting.push_back(engine::EnumToInt(kind));
    for (ChestSize kind : GameData::chestPendingOpenQueue) waiting.push_back(engine::EnumToInt(kind));
    r.chestPendingOpenQueue = std::move(waiting);
    std::vector<int32_t> paid;
    for (Pickaxe pickaxe : PaidPickaxes) paid.push_back(engine::EnumToInt(pickaxe));
    r.chestPendingPaidPickaxes = std::move(paid);
}

bool ChestsSave::TakeOpeningSoon(ChestSize kind) {
    const auto it = std::find(OpeningSoon.begin(), OpeningSoon.end(), kind);
    if (it == OpeningSoon.end()) return false;
    OpeningSoon.erase(it);
    return true;
}

void ChestsSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    ChestMemory::Deserialize(saved::ListOr(r.chestMemory));
    // A slot of an unknown kind is freed by the slots themselves.
    ChestController::instance()->LoadFromSave(saved::ListOr(r.chestTimers), saved::ListOr(r.chestSizes), saved::ListOr(r.freeChestTimers),
                                              r.chestShuffleSeed, r.chestDiscoverIndex);
    ChestDiscoverController::instance()->LoadFromSave(r.chestDiscoverProgress);
    // Granted chests that had not opened yet; a kind this build does not know cannot open.
    GameData::chestPendingOpenQueue.clear();
    OpeningSoon.clear();
    for (int32_t number : saved::ListOr(r.chestPendingOpenQueue)) {
        if (const std::optional<ChestSize> kind = engine::EnumFromInt<ChestSize>(number))
            GameData::chestPendingOpenQueue.push_back(*kind);
        else
            engine::Debug::LogWarning("Saved chest queue names the unknown kind " + std::to_string(number) + "; it is left out");
    }
    // An older file has none: its waiting pickaxe chests give the featured pickaxe of their turn.
    PaidPickaxes.clear();
    for (int32_t number : saved::ListOr(r.chestPendingPaidPickaxes)) {
        if (const std::optional<Pickaxe> pickaxe = engine::EnumFromInt<Pickaxe>(number))
            PaidPickaxes.push_back(*pickaxe);
        else
            engine::Debug::LogWarning("Saved pickaxe chest names the unknown pickaxe " + std::to_string(number) + "; it is left out");
    }
}

void ChestsSave::ResetNewGame(HookPhase phase) {
    if (phase != HookPhase::After) return;
    ChestMemory::ResetAllChestMemory();
    OpeningSoon.clear();
    PaidPickaxes.clear();
    ChestController::instance()->ResetData();
    ChestDiscoverController::instance()->LoadFromSave(0);
}

void ChestsSave::ResumeTimers(const engine::DateTime& lastSave) {
    if (ChestController* chests = ChestController::instance()) chests->UpdateTimersFromResume(lastSave);
    // The chests still waiting when the game last stopped open now, one after another.
    GameData::ProcessChestPendingQueue();
}
