// Applying a save record to the state. The copying itself is the save's (save/SavedState), in
// the order the loader applies it; a record of an older version is converted between the copy and
// the payloads, on a copy of its own, since the conversion also corrects fields the rest of the
// load reads.
#include <memory>
#include <optional>

#include "abilities/SkillController.h"
#include "backend/PFServerTime.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "fx/FadeGUI.h"
#include "items/FurnaceController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/UIDailyRewards.h"
#include "save/EncryptPrefs.h"
#include "save/SaveSystem.h"
#include "save/SaveVersion.h"
#include "save/SavedState.h"
#include "state/GameData.h"
#include "tutorials/UITutorialManager.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

void GameData::LoadData(const EncryptPrefs& record, bool fromRecovery) {
    if (!record.isBetaSave) {
        SavedState::RestoreState(record);
        const EncryptPrefs* applied = &record;
        std::optional<EncryptPrefs> converted;
        if (!save_version::MigrationSteps(record.SaveVersion).empty()) {
            converted.emplace(record);
            NewVersionMigrations(*converted);
            applied = &*converted;
        }
        SavedState::RestorePayloads(*applied, fromRecovery);
        SkillController::InitSkillControllerData();
        // The menus read every pickaxe's picture at its loaded level from the cache.
        PickaxeController::PreCachePickaxeSprites();
    }
    loadSucceeded = true;
    SaveSystem::LoadCompleted();
}

void GameData::CloudLoadEncryptPrefs(const EncryptPrefs* record, bool checkHash, bool recovery) {
    auto copy = record ? std::make_shared<EncryptPrefs>(*record) : nullptr;
    if (!copy || (checkHash && EncryptPrefs::CheckForLoad(*copy) != EncryptPrefs::LoadCheck::Passed)) {
        engine::Debug::LogWarning("A save record from outside was refused; the game goes on as it is");
        if (!recovery) return;
        if (SceneController::IsMainScene()) {
            SendHashErrorPopup();
        } else {
            const engine::Action popup(&GameData::SendHashErrorPopup);
            SceneController::OnMainSceneStart.Remove(popup);
            SceneController::OnMainSceneStart.Add(popup);
        }
        return;
    }
    // No save may interleave until the record has been applied.
    loadSucceeded = false;
    FurnaceController::CancelOps();
    const bool inMainScene = SceneController::IsMainScene();
    auto apply = [copy, recovery, inMainScene] {
        engine::Debug::Log(std::string("Loaded a save from outside") + (recovery ? " (recovery)" : "") + ": " +
                           engine::text::FormatN0(copy->currentPicks) + " picks, " +
                           engine::text::FormatN0(copy->totalBlocks) + " blocks collected");
        // The other game whole: what its arrays lack stays a new player's, not this game's.
        if (!copy->isBetaSave) SetGameDataToBlank();
        LoadData(*copy, recovery);
        if (GameLogic* root = GameLogic::Instance()) root->Save(false);
        if (recovery) pushTokenRegistered = false;
        if (inMainScene && PFServerTime::TimeInitalized) UIDailyRewards::ShowDailyReward(false);
    };
    if (!inMainScene) {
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

void GameData::SendHashErrorPopup() {
    SceneController::OnMainSceneStart.Remove(engine::Action(&GameData::SendHashErrorPopup));
    UISimplePopup::CreatePopup("UI_POPUP/CLOUD_LOAD_ERROR_TITLE", "UI_POPUP/CLOUD_LOAD_ERROR_BODY", true, nullptr);
}
