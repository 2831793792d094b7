// Sections: state and the conflict rule, throttled saves, "CheckAndSave" and its answer, force
// save and load, the reset.
#include "backend/PFCloudSave.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "backend/CloudRecovPopup.h"
#include "backend/DeviceSync.h"
#include "backend/PFAuthController.h"
#include "backend/PFErrorHandler.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/EventBadgeSaveData.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveReports.h"
#include "save/SaveSystem.h"
#include "save/SecurityController.h"
#include "services/Analytics.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataEvents.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataSession.h"
#include "tutorials/UITutorialManager.h"
#include "ui/InputController.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"

using nlohmann::json;

namespace {

// Empty until state() fills it, and emptied again by ResetForTests, so the state is built on
// demand rather than at program start.
std::optional<PFCloudSave::State>& Slot() {
    static std::optional<PFCloudSave::State> state;
    return state;
}

platform::Backend& TheBackendPFCloudSave() { return platform::Service<platform::Backend>::Get(); }

engine::DateTime Now() { return engine::Clock::UtcNow(); }

// The window runs from the latest call, not on a fixed grid. The direct writes call this too, so
// an ordinary throttled save does not follow right behind them. It does not cancel a deferred save
// that is already scheduled.
void StartNewWindow() {
    PFCloudSave::state().saveThreshold = Now() + engine::TimeSpan::FromSeconds(PFCloudSave::MAX_SAVE_INTERVAL_SEC);
}

// A server that keeps asking for another login (a changed custom id, a session not made with it)
// would otherwise keep the game logging in and saving for ever.
constexpr int32_t kMaxServerRelogins = 2;

// A record without the list sums to 0 and so compares as no progress. The total is 64 bits wide,
// so adding many int32 levels does not overflow.
int64_t Sum(const std::optional<std::vector<int32_t>>& values) {
    int64_t sum = 0;
    if (values)
        for (int32_t v : *values) sum += v;
    return sum;
}

// An absent key and a value that is not a string both come back as empty text, so callers need
// only one test for "not given".
std::string TextOfPFCloudSave(const json& doc, const char* key) {
    const auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// ---- state and the conflict rule ----

PFCloudSave::State& PFCloudSave::state() {
    auto& slot = Slot();
    if (!slot) {
        slot.emplace();
        // The threshold is the moment of first use itself, so a throttled save asked for at any
        // later clock reading goes out at once instead of waiting 180 s.
        slot->saveThreshold = Now();
    }
    return *slot;
}

void PFCloudSave::ResetForTests() {
    Slot().reset();
    // The handler is registered outside the state, so clearing the slot alone would leave it
    // hooked to the next main scene start.
    SceneController::OnMainSceneStart.Remove(engine::Action(&PFCloudSave::ShowPendingConflict));
}

// Null counts as 0; the conflict rule passes null for a record that has no badge list.
int64_t PFCloudSave::CountMissionsCompleted(const std::vector<EventBadgeSaveData>* badges) {
    int64_t sum = 0;
    if (badges)
        for (const EventBadgeSaveData& b : *badges) sum += b.missionsCompleted;
    return sum;
}

// A later measure is read only when the earlier ones tie. With levels 41 against 40 the record
// wins even if it has fewer missions; with levels 40 each and missions 12 against 15 it loses,
// whatever its chests and blocks say.
bool PFCloudSave::IsSaveFurtherInProgression(const EncryptPrefs& record) {
    const int64_t levels = Sum(record.pickaxeLevels), localLevels = Sum(GameData::pickaxeLevels);
    if (levels != localLevels) return levels > localLevels;
    const int64_t missions = CountMissionsCompleted(record.eventBadges ? &*record.eventBadges : nullptr);
    const int64_t localMissions = CountMissionsCompleted(&GameData::eventBadges);
    if (missions != localMissions) return missions > localMissions;
    const int32_t localChests = RecordsController::GetIntRecord(Record::ChestsOpened);
    if (record.chestsOpened != localChests) return record.chestsOpened > localChests;
    return record.totalBlocks > RecordsController::GetDoubleRecord(Record::LifetimeBlocks);
}

// For a record that is further on, 3 purchases against 2 local ones load silently and 1 against 2
// asks the player. Equal counts also load silently. LoadSilently and AskPlayer are returned only
// for a non-null record, which lets the caller dereference it in those cases.
PFCloudSave::Decision PFCloudSave::Decide(const EncryptPrefs* record) {
    if (!record || !IsSaveFurtherInProgression(*record)) return Decision::KeepLocal;
    // A copy that lacks purchases made in this game is never taken without asking.
    if (record->validIAPsPurchased >= RecordsController::GetIntRecord(Record::IAPsPurchasedValid))
        return Decision::LoadSilently;
    return Decision::AskPlayer;
}

std::optional<EncryptPrefs> PFCloudSave::ReadServerRecord(const std::string& jsonText) {
    return CheckOutsideRecord(EncryptPrefs::CreateFromJson(jsonText), "The server's copy of the save");
}

std::optional<EncryptPrefs> PFCloudSave::CheckOutsideRecord(std::optional<EncryptPrefs> record, const std::string& source) {
    // No record came in, so there is no digest to check, and this path itself logs and reports
    // nothing.
    if (!record) return std::nullopt;
    switch (EncryptPrefs::CheckForLoad(*record)) {
    case EncryptPrefs::LoadCheck::Passed: return record;
    case EncryptPrefs::LoadCheck::Incomplete:
        engine::Debug::LogWarning(source + " lacks a list its digest needs; it is not loaded");
        SaveReports::Event(AnalyticsEvent::Error, {{"content", std::string("PFCloudSave")},
                                                   {"type", std::string("Exception")},
                                                   {"error", std::string("the record lacks a list its digest needs")}});
        return std::nullopt;
    case EncryptPrefs::LoadCheck::DigestMismatch:
        engine::Debug::LogWarning(source + " fails its digest check; it is not loaded");
        SaveReports::Event("HashError", {{"content", std::string("EncryptPrefs")}});
        return std::nullopt;
    }
    // Reached only if the check returns a value outside the three cases; such a record is refused
    // as well.
    return std::nullopt;
}

// The popup shares ownership of the record, so the copy outlives the server answer that brought
// it. Refusing calls ForceSave, which overwrites the copy on the server; accepting loads the
// record with the same arguments as ForceLoad.
std::shared_ptr<CloudRecovPopup> PFCloudSave::ConflictPopup(std::shared_ptr<const EncryptPrefs> record) {
    auto popup = std::make_shared<CloudRecovPopup>(
        std::move(record), [] { ForceSave(false); },
        [](const EncryptPrefs& chosen) { GameData::CloudLoadEncryptPrefs(&chosen, false, true); });
    popup->title = "Save Conflict";
    popup->message = "Cloud returned save\nwith further progression.\n\nWould you like to recover\nthis progress?";
    return popup;
}

void PFCloudSave::ShowConflictPopup(std::shared_ptr<const EncryptPrefs> record) {
    if (SceneController::IsMainScene()) {
        if (PopupViewController* queue = PopupViewController::Find()) queue->ShowPopup(ConflictPopup(std::move(record)), true);
        UITutorialManager::DestroyTutorials();
        return;
    }
    // Asked once, when the main scene starts: the question is about this copy, and a later start
    // of the main scene must not ask it again after it was answered. A newer copy replaces it.
    state().pendingConflict = std::move(record);
    const engine::Action handler(&PFCloudSave::ShowPendingConflict);
    // Removing before adding keeps the handler registered once, even when several conflicts arrive
    // before the main scene starts.
    SceneController::OnMainSceneStart.Remove(handler);
    SceneController::OnMainSceneStart += handler;
}

void PFCloudSave::ShowPendingConflict() {
    // Unhooking comes first because ShowConflictPopup may store the record and hook the handler
    // again; removing it afterwards would undo that.
    SceneController::OnMainSceneStart.Remove(engine::Action(&PFCloudSave::ShowPendingConflict));
    // Moving the pointer out leaves the pending slot null, so another call finds nothing to ask.
    auto record = std::move(state().pendingConflict);
    if (record) ShowConflictPopup(std::move(record));
}

// ---- throttled saves ----

void PFCloudSave::AttemptSave(bool isClosing) {
    State& s = state();
    const engine::DateTime now = Now();
    if (now > s.saveThreshold) {
        StartNewWindow();
        SaveToPlayFab(false, isClosing);
        return;
    }
    // One deferred save covers every request in the window, because the save data is prepared when
    // it is sent, not when it is asked for.
    if (s.scheduledSave) return;
    GameLogic* root = GameLogic::Instance();
    if (!root) return;  // nothing to time the deferred save with: it goes with the next request
    s.scheduledSave = true;
    // Truncation drops less than a second and the 2 s added below make up for it: with 100.7 s
    // left the delay is 102 s, which ends 1.3 s past the threshold. The cap of 180 s limits the
    // wait when the clock has been set back and the threshold seems further away.
    const double left = std::trunc(std::abs((s.saveThreshold - now).TotalSeconds()));
    root->StartCoroutineWithDelay(
        [] {
            // The flag is still set during this call. If another save has opened a new window
            // meanwhile, the attempt stops at the scheduledSave check and does not schedule itself
            // again.
            AttemptSave(false);
            state().scheduledSave = false;
        },
        static_cast<float>(std::min(MAX_SAVE_INTERVAL_SEC, left) + 2.0));
}

void PFCloudSave::AttemptSaveWithoutDelay(bool isClosing) {
    // The window starts before the session is checked, so an attempt that ends in a failed login
    // uses it up too.
    StartNewWindow();
    SaveToPlayFab(false, isClosing);
}

// ---- "CheckAndSave" and its answer ----

void PFCloudSave::SaveToPlayFab(bool retryCall, bool onClose) {
    if (!PFAuthController::IsClientLoggedIn()) {
        // No login while the game is going away.
        if (retryCall || onClose) return;
        // The repeat passes retryCall as true, so a login that leaves no session ends there
        // instead of looping.
        PFAuthController::PlayFabAuth(true, [] { SaveToPlayFab(true, false); }, nullptr);
        return;
    }
    State& s = state();
    // Tells whether this call set the in-flight flag. A save let through while another is in
    // flight did not, so it must not clear the flag if it has nothing to send.
    bool markedHere = false;
    if (s.PFSaveInProgress) {
        // At most two saves in a row are dropped while one is in flight; the third goes out.
        if (s.SkippedSavesWhileInProgress < 2) {
            ++s.SkippedSavesWhileInProgress;
            return;
        }
        // With one call in flight, two requests raise the count to 1 and 2 and are dropped; the
        // third resets it to 0 and is sent alongside. A lost answer therefore cannot block saving
        // for good.
        s.SkippedSavesWhileInProgress = 0;
    } else {
        s.PFSaveInProgress = true;
        s.SkippedSavesWhileInProgress = 0;
        markedHere = true;
    }
    const auto text = EncryptPrefs::PrepareSaveDataForPF();
    if (!text) {
        // Nothing is in flight for this save, so the next ones must not be dropped for it.
        if (markedHere) s.PFSaveInProgress = false;
        return;
    }
    // The text goes to the server function as it is, while the direct writes below encode it in
    // Base64 first.
    const json args = {{"saveData", *text}, {"saveDataKey", SAVEKEY}};
    TheBackendPFCloudSave().ExecuteFunction(
        "CheckAndSave", args.dump(),
        [onClose](const platform::Backend::FunctionResult& result) {
            // Cleared before the answer is handled, because the answer may log in again and start
            // another save, which would otherwise be counted as skipped.
            state().PFSaveInProgress = false;
            PFErrorHandler::LogCloudScriptResult(result);
            if (result.functionResult) OnCheckAndSaveAnswer(*result.functionResult, onClose);
        },
        [](const platform::BackendError& error) {
            state().PFSaveInProgress = false;
            Analytics::LogPFError("PF-CheckSave:", error);
        });
}

void PFCloudSave::LoginAgainAndSave() {
    State& s = state();
    // Two logins are allowed; the third request only logs. Nothing here lowers the count after a
    // success, so the limit holds for the whole run.
    if (s.serverRelogins >= kMaxServerRelogins) {
        engine::Debug::LogWarning("The server asked for another login once more; the cloud save waits for the next one");
        return;
    }
    ++s.serverRelogins;
    PFAuthController::PlayFabAuth(true, [] { SaveToPlayFab(false, false); }, nullptr);
}

void PFCloudSave::OnCheckAndSaveAnswer(const std::string& functionResult, bool onClose) {
    const json doc = json::parse(functionResult, nullptr, false);
    if (!doc.is_object()) {
        engine::Debug::LogWarning("The server's answer to the cloud save is not an object; ignored");
        return;
    }
    const std::string verdict = TextOfPFCloudSave(doc, "resultMessage");
    if (verdict == "need_customID_reauth") {
        // The id must be stored before the login, which reads GameData::CustomID to choose its
        // credential. An answer without an id keeps the current one.
        if (const std::string id = TextOfPFCloudSave(doc, "linked_customID_reauth"); !id.empty()) GameData::CustomID = id;
        LoginAgainAndSave();
    } else if (verdict == "saved") {
        engine::Debug::Log("Backend: the cloud copy of the save is saved");
    } else if (verdict == "outdated_save") {
        State& s = state();
        if (!s.shownDeviceSyncConflict) {
            s.shownDeviceSyncConflict = true;
            UISimplePopup::CreatePopup("UI_POPUP/SYNC_CONFLICT_TITLE", "UI_POPUP/SYNC_CONFLICT_BODY", true);
        }
    } else if (verdict == "not_saved") {
        if (onClose) return;  // no question while the game goes to the background
        // The conflicting save is JSON text held in a string of the answer, so it is parsed a
        // second time as a record.
        if (const std::string conflict = TextOfPFCloudSave(doc, "conflictSave"); !conflict.empty()) {
            InputController::StartActivityIndicatorWithTimeout(10);
            auto record = ReadServerRecord(conflict);
            // A record that fails its check becomes null here and so counts as KeepLocal: a
            // damaged copy neither replaces the game nor raises a question.
            switch (Decide(record ? &*record : nullptr)) {
            case Decision::KeepLocal: break;
            case Decision::LoadSilently: GameData::CloudLoadEncryptPrefs(&*record, false, false); break;
            // The record is moved to shared ownership because the popup may appear long after this
            // function has returned.
            case Decision::AskPlayer: ShowConflictPopup(std::make_shared<const EncryptPrefs>(std::move(*record))); break;
            }
            InputController::StopActivityIndicator();
        }
    }
    // Checked after every verdict that has not returned above. An absent key has the game link an
    // id of its own; a different, non-empty id is adopted and followed by a new login; null, empty
    // or equal changes nothing. If a reauth answer carries the same id in both fields, the id
    // stored above already matches and only one login is made.
    const auto custom = doc.find("custom_id");
    if (custom == doc.end()) {
        DeviceSync::CreateAndLinkCustomID();
    } else if (custom->is_string() && !custom->get<std::string>().empty() && custom->get<std::string>() != GameData::CustomID) {
        GameData::CustomID = custom->get<std::string>();
        LoginAgainAndSave();
    }
}

// ---- force save and load ----

void PFCloudSave::ForceSave(bool retryCall) {
    StartNewWindow();
    if (!PFAuthController::IsClientLoggedIn()) {
        // The login's success repeats the call once as a retry; a failed login drops the forced
        // save.
        if (!retryCall) PFAuthController::PlayFabAuth(true, [] { ForceSave(true); }, nullptr);
        return;
    }
    const auto text = EncryptPrefs::PrepareSaveDataForPF();
    if (!text) return;
    // Base64 is what ForceLoad expects to decode under this key.
    TheBackendPFCloudSave().UpdateUserData(
        {{SAVEKEY, SecurityController::Base64Encode(*text)}}, {}, false, nullptr,
        [](const platform::BackendError& error) { Analytics::LogPFError("ForceSave", error); });
}

void PFCloudSave::ForceLoad(bool retryCall) {
    // On a first call without a session the gate logs in and runs this function again as a retry,
    // so this call has to stop here.
    if (!PFAuthController::SessionGate(retryCall, [] { ForceLoad(true); })) return;
    TheBackendPFCloudSave().GetUserData(
        {SAVEKEY},
        [](const std::map<std::string, platform::Backend::DataValue>& data) {
            const auto it = data.find(SAVEKEY);
            // No copy on the server ends the load quietly; the loader is not called.
            if (it == data.end()) return;
            const auto text = SecurityController::Base64Decode(it->second.value);
            if (!text) {
                Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("PFCloudSave")},
                                                            {"type", std::string("Exception")},
                                                            {"error", std::string("PFForceLoadDeseralize-not base64")}});
            }
            const auto record = text ? ReadServerRecord(*text) : std::nullopt;
            // A copy that cannot be loaded still reaches the loader, which tells the player.
            GameData::CloudLoadEncryptPrefs(record ? &*record : nullptr, false, true);
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("PFForceLoad", error); });
}

// ---- the reset ----

void PFCloudSave::ResetSaveConfirm() {
    // Confirming the first popup only opens the second, and the reset starts from the second one's
    // confirmation. Both refusals have a null callback, so they change nothing here.
    UISimplePopup::CreatePopup_TwoButton(
        "UI_POPUP/RESET_SAVE_TITLE", "UI_POPUP/RESET_SAVE_MESSAGE", true,
        [] {
            UISimplePopup::CreatePopup_TwoButton("UI_POPUP/RESET_SAVE_TITLE2", "UI_POPUP/RESET_SAVE_MESSAGE2", true,
                                                 [] { ResetPFCloudSave(false); }, nullptr, "UI_POPUP/RESET_CONFIRM2",
                                                 "UI_POPUP/RESPONSE_NO", false, true);
        },
        nullptr, "UI_POPUP/RESET_CONFIRM", "UI_POPUP/RESPONSE_NO", true, true);
}

void PFCloudSave::ResetPFCloudSave(bool skipTutorial) {
    StartNewWindow();
    // The backup is taken from the game being played, not from the copy on the server. If no text
    // can be prepared there is no backup, and so no reset.
    const auto text = EncryptPrefs::PrepareSaveDataForPF();
    if (!text) return;
    // Without a session the backup fails, and nothing is wiped or reset.
    TheBackendPFCloudSave().UpdateUserData(
        {{SAVEKEY_BACKUP, SecurityController::Base64Encode(*text)}}, {}, false,
        [skipTutorial] {
            // Each step runs only from the success of the one before: backup, removal, local
            // reset. If the removal fails, the local game stays as it is and the backup is already
            // written. The old copy has to go before the reset, since it would count as further on
            // than the fresh game and could be loaded back or offered.
            TheBackendPFCloudSave().UpdateUserData(
                {}, {SAVEKEY}, false, [skipTutorial] { SaveSystem::DestructiveGameReset(skipTutorial); },
                [](const platform::BackendError& error) { Analytics::LogPFError("ResetPFSave-remove", error); });
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("ResetPFSave-backup", error); });
}
