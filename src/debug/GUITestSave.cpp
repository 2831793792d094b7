// The test menu's save, reset, sync and game-balance file commands.
#include "DevelopmentBuild.h"
// The developer tools exist only in builds that have them (not in the release preset).
#if TW_DEVELOPMENT_BUILD

#include <string>

#include "backend/DeviceSync.h"
#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "core/GameLogic.h"
#include "debug/GUITest.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveSystem.h"
#include "save/SecurityController.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSession.h"

namespace {

// Looked up at each use, so no reference to the backend is kept between commands.
platform::Backend& TheBackend() { return platform::Service<platform::Backend>::Get(); }

// A snapshot of the live game as the cloud copy keeps it: the record's JSON in Base64.
std::optional<std::string> CloudSaveText() {
    // An empty result means the snapshot could not be made; callers then leave the clipboard or
    // the cloud copy untouched.
    const auto json = EncryptPrefs::PrepareSaveDataForPF();
    if (!json) return std::nullopt;
    return SecurityController::Base64Encode(*json);
}

// The record a cloud save text holds; nothing for text that is not one.
std::optional<EncryptPrefs> FromCloudSaveText(const std::string& text) {
    // Undoes CloudSaveText in reverse order: Base64 first, then JSON. Either step can fail, and
    // both failures reach the caller as the same empty result.
    const auto json = SecurityController::Base64Decode(text);
    if (!json) return std::nullopt;
    return EncryptPrefs::FromJson(*json);
}

// Built from the cache name GameBalance itself defines, so the files written by this menu stand
// where its cached copy belongs.
std::string BalancePath() { return engine::Application::PersistentDataPath() + "/" + GameBalance::kCacheFileName; }

void WriteBalanceFile(const std::string& text) {
    std::string error;
    // A failed write is only logged; the caller is not told and carries on.
    if (!engine::AtomicFile::Write(BalancePath(), text, &error)) engine::Debug::LogWarning("Test menu: " + error);
}

} // namespace

void GUITest::SaveDebugMenu() {
    TutButton(0, "PF Load\nfrom Clipboard", &GUITest::LoadFromPFSavePaste, false);
    TutButton(1, "PF Save\nto Clipboard", &GUITest::SaveToClipboardForPF, false);
    TutButton(3, "PF Load Clip\nwith ID", &GUITest::LoadFromPFSavePasteRetainID, false);
    TutButton(4, "Load from PF", &GUITest::LoadFromPF, false);
    // Goes through PFCloudSave's own save attempt, whereas "Force Save to PF" sends the snapshot
    // directly to the backend.
    TutButton(5, "Check&Save", [] { PFCloudSave::AttemptSaveWithoutDelay(false); }, false);
    TutButton(6, "Force Save to PF", &GUITest::SaveToPF, false);
    TutButton(7, "Send Save Event", [] { SaveSystem::Save(engine::Application::PersistentDataPath(), false); }, false);
    TutButton(8, "Send Load Event", [] { SaveSystem::Load(); }, false);
    // Adds 5 to the record with each tap, not 1.
    TutButton(9, "++ChestOpens(forCompare)", [] { RecordsController::AddToRecord(Record::ChestsOpened, 5); }, false);
    BackToMain();
}

void GUITest::SyncMenu() {
    TutButton(0, "Start Sync", [] { DeviceSync::FBLoginForSync(); }, false);
    TutButton(kSlots - 1, "Back", [this] { SwitchMenu(To(&GUITest::DebugMenu)); }, true);
}

void GUITest::GameBalanceMenu() {
    TutButton(0, "Save Local GB", &GUITest::SaveGB, false);
    // Writes the JSON literal null: a file that exists and parses but holds no balance object.
    TutButton(1, "Save Empty GB", [] { WriteBalanceFile("null"); }, false);
    TutButton(2, "Save Bad Hash GB", &GUITest::SaveBadHashGB, false);
    TutButton(6, "Load Local GB", [] { GameBalance::CheckLocalBalance(); }, false);
    TutButton(7, "Load Cloud GB", [] { GameBalance::CheckCloudBalance(false); }, false);
    BackToMain();
}

// Every failure ends these quietly: a developer's paste either loads or leaves the game as it is.
void GUITest::LoadFromPFSavePaste() {
    // Copied before the load, which may replace the ID in GameData. The delayed step below needs
    // the old value.
    const std::string ownId = GameData::CustomID;
    auto record = FromCloudSaveText(engine::Clipboard::GetText());
    if (!record) return;
    // The pasted save belongs to some other account, so its ID is blanked before loading.
    // LoadFromPFSavePasteRetainID skips this step and lets the ID in the paste through.
    record->customID = std::string();
    GameData::CloudLoadEncryptPrefs(&*record, false, true);
    // The ID is captured by value because this can run two seconds after the function has
    // returned. It is put back before the sign-in starts, so that the sign-in uses this device's
    // own account.
    auto restore = [ownId] {
        GameData::CustomID = ownId;
        PFAuthController::PlayFabAuth(true, nullptr, nullptr);
    };
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(restore, 2.0f);
    else restore();
}

void GUITest::LoadFromPFSavePasteRetainID() {
    if (auto record = FromCloudSaveText(engine::Clipboard::GetText())) GameData::CloudLoadEncryptPrefs(&*record, false, true);
}

void GUITest::SaveToClipboardForPF() {
    if (auto text = CloudSaveText()) engine::Clipboard::SetText(*text);
}

void GUITest::LoadFromPF() {
    // The answer arrives in a callback, so the function returns before anything is loaded. A
    // missing key or a text that cannot be decoded changes nothing; only a backend error is
    // logged.
    TheBackend().GetUserData(
        {PFCloudSave::SAVEKEY},
        [](const std::map<std::string, platform::Backend::DataValue>& data) {
            const auto it = data.find(PFCloudSave::SAVEKEY);
            if (it == data.end()) return;
            if (auto record = FromCloudSaveText(it->second.value)) GameData::CloudLoadEncryptPrefs(&*record, false, true);
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("GetSaveData", error); });
}

void GUITest::SaveToPF() {
    const auto text = CloudSaveText();
    if (!text) return;
    // Success has no callback, so the game gives no sign of it; a failure goes to the analytics
    // log.
    TheBackend().UpdateUserData({{PFCloudSave::SAVEKEY, *text}}, {}, false, nullptr,
                                [](const platform::BackendError& error) { Analytics::LogPFError("UpdateSaveData", error); });
}

void GUITest::SaveGB() {
    // The digest must be set before the text is made, as it is written out as part of the balance.
    GameBalance::gameBalance->SetHashAndVersion();
    WriteBalanceFile(GameBalance::SerializeGameBalanceToString(*GameBalance::gameBalance));
}

void GUITest::SaveBadHashGB() {
    // A reference into the object that the shared pointer holds. It must not be used after the
    // last line of this function, which lets go of that object.
    GameBalance& live = *GameBalance::gameBalance;
    live.SetHashAndVersion();
    // Changed after the digest was taken: the file must fail its integrity test.
    live.ChestDef.chestDropDataDefinitions.silver.PICKAXE_CHANCE = 1.0;
    WriteBalanceFile(GameBalance::SerializeGameBalanceToString(live));
    // The live balance was altered only for the file, so a fresh default one takes its place;
    // otherwise the game would go on with a silver pickaxe chance of 1.0.
    GameBalance::gameBalance = std::make_shared<GameBalance>();
}

void GUITest::ResetGame() {
    if (!resetGameEnabled) return;
    // The permission is used up before the reset begins, so a second call does nothing until the
    // flag is set again. A signed-in client resets through the cloud save, any other one resets
    // the local save.
    resetGameEnabled = false;
    if (PFAuthController::IsClientLoggedIn()) PFCloudSave::ResetPFCloudSave(true);
    else SaveSystem::DestructiveGameReset(true);
}

#endif // TW_DEVELOPMENT_BUILD
