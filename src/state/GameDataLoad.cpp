// Applying a save record to the state. The copying itself is the save's (save/SavedState), in
// the order the loader applies it; the version conversions of older records are not built yet.
#include <memory>

#include "abilities/SkillController.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "fx/FadeGUI.h"
#include "pickaxes/PickaxeController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveSystem.h"
#include "save/SaveVersion.h"
#include "save/SavedState.h"
#include "state/GameData.h"
#include "tutorials/UITutorialManager.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"

void GameData::LoadData(const EncryptPrefs& record, bool fromRecovery) {
    if (!record.isBetaSave) {
        SavedState::RestoreState(record);
        if (!save_version::MigrationSteps(record.SaveVersion).empty()) TW_STAND_IN("GameData.NewVersionMigrations");
        SavedState::RestorePayloads(record, fromRecovery);
        SkillController::InitSkillControllerData();
        // The menus read every pickaxe's picture at its loaded level from the cache.
        PickaxeController::PreCachePickaxeSprites();
    }
    loadSucceeded = true;
    SaveSystem::LoadCompleted();
}

void GameData::CloudLoadEncryptPrefs(const EncryptPrefs* record, bool checkHash, bool recovery) {
    TW_STAND_IN("GameData.CloudLoadEncryptPrefs", recovery ? "recovery" : "");
    auto copy = record ? std::make_shared<EncryptPrefs>(*record) : nullptr;
    if (!copy || (checkHash && EncryptPrefs::CheckForLoad(*copy) != EncryptPrefs::LoadCheck::Passed)) {
        engine::Debug::LogWarning("A save record from outside was refused; the game goes on as it is");
        if (recovery) TW_STAND_IN("GameData.SendHashErrorPopup");
        return;
    }
    // No save may interleave until the record has been applied.
    loadSucceeded = false;
    auto apply = [copy, recovery] {
        engine::Debug::Log("Loaded a save from outside: " + engine::text::FormatN0(copy->currentPicks) + " picks, " +
                           engine::text::FormatN0(copy->totalBlocks) + " blocks collected");
        LoadData(*copy, recovery);
        if (GameLogic* root = GameLogic::Instance()) root->Save(false);
        if (recovery) pushTokenRegistered = false;
    };
    if (!SceneController::IsMainScene()) {
        apply();
        return;
    }
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        screens->BackToRoot();
        screens->DelayShow(std::string(ScreenNames::Main));
    }
    UITutorialManager::DestroyTutorials();
    FadeGUI::LoadWithAnimation(apply);
}
