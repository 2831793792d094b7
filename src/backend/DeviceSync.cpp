// Sections: popups, linking (the social login, the link and its answer), the custom id, de-linking.
#include "backend/DeviceSync.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/CloudRecovPopup.h"
#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/PFErrorHandler.h"
#include "core/Localizer.h"
#include "core/PlatformController.h"
#include "engine/Delegate.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "platform/service/BackendProtocol.h"
#include "save/EncryptPrefs.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "services/PluginController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSession.h"
#include "ui/InputController.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"

using nlohmann::json;

namespace {

namespace E = platform::service::BackendError;

platform::Backend& TheBackend() { return platform::Service<platform::Backend>::Get(); }
platform::SocialNetwork& Social() { return platform::Service<platform::SocialNetwork>::Get(); }

constexpr int32_t kLinkIndicatorSeconds = 30;
constexpr int32_t kDeLinkIndicatorSeconds = 10;
// A custom id that another account claimed is tried once more with a new one; a second claim
// says something is wrong beyond bad luck, and repeating would never end.
constexpr int32_t kCustomIdAttempts = 2;

struct State {
    bool linkingCustomId = false;  // a CreateAndLinkCustomID is on its way
    bool saveAfterLoad = false;    // a copy chosen while linking is being loaded
};
State& S() {
    static State state;
    return state;
}

std::string TextOf(const json& doc, const char* key) {
    const auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// ---- popups ----

void SyncError(const char* code) {
    UISimplePopup::CreatePopupWithParam("UI_POPUP/SYNC_ERROR_TITLE", "UI_POPUP/SYNC_ERROR_BODY", Localizer::NUM_KEY, code,
                                        true);
}
void SocialLoginError() { UISimplePopup::CreatePopup("UI_POPUP/FACEBOOK_ERROR_TITLE", "UI_POPUP/PLEASE_TRY_AGAIN", true); }
void LinkSucceeded() {
    UISimplePopup::CreatePopup("UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE", "UI_POPUP/DEVICE_SYNC_SUCCESS_BODY", false);
}

} // namespace

// ---- linking: the social login ----

void DeviceSync::FBLoginForSync() {
    platform::SocialNetwork& social = Social();
    if (!social.IsInitialized()) {
        social.Init([] {
            if (Social().IsInitialized()) FBLoginForSync();
        });
        return;
    }
    if (social.IsLoggedIn() && !social.AccessToken().empty()) {
        FBLink();
        return;
    }
    InputController::StartActivityIndicatorWithTimeout(kLinkIndicatorSeconds);
    social.Login({"public_profile", "email"}, [](const platform::SocialNetwork::LoginResult& result) {
        InputController::StopActivityIndicator();
        if (result.success && Social().IsLoggedIn()) {
            FBLink();
            return;
        }
        SocialLoginError();
    });
}

// ---- linking: the link ----

void DeviceSync::FBLink(const std::string& overrideAccessToken) {
    if (!PFAuthController::IsClientLoggedIn()) {
        PFAuthController::PlayFabAuth(false, [overrideAccessToken] { FBLink(overrideAccessToken); }, nullptr);
        return;
    }
    const std::string token = overrideAccessToken.empty() ? Social().AccessToken() : overrideAccessToken;
    if (token.empty()) {
        SocialLoginError();
        return;
    }
    InputController::StartActivityIndicatorWithTimeout(kLinkIndicatorSeconds);
    platform::Backend::LoginRequest request{.titleId = PFAuthController::TitleId(), .socialAccessToken = token};
    TheBackend().Login(
        request, [](const platform::Backend::LoginResult&) { SendLinkingSave(); },
        [token](const platform::BackendError& error) { OnLinkLoginError(token, error.code, error.message); });
}

void DeviceSync::OnLinkLoginError(const std::string& token, int32_t code, const std::string& message) {
    const platform::BackendError error{code, message};
    if (code != E::AccountNotFound.code) {
        InputController::StopActivityIndicator();
        SyncError("003");
        Analytics::LogPFError("DeviceSync:PFFBLogin", error);
        return;
    }
    // Nobody has this social login yet: it becomes this account's.
    TheBackend().LinkSocial(
        token, false,
        [] {
            InputController::StopActivityIndicator();
            GameData::accountSyncedFB = true;
            LinkSucceeded();
            PFCloudSave::AttemptSaveWithoutDelay(false);
        },
        [](const platform::BackendError& linkError) {
            InputController::StopActivityIndicator();
            SyncError("002");
            Analytics::LogPFError("DeviceSync:LinkFB", linkError);
        });
}

// The session is now the social login's account: it is sent this game so that the player can
// choose between the two.
void DeviceSync::SendLinkingSave() {
    const auto text = EncryptPrefs::PrepareSaveDataForPF();
    if (!text || text->empty()) return;  // the indicator's timeout takes it away
    const json args = {{"saveData", *text}, {"previousPlayFabId", GameData::playfabID}, {"custom_id", GameData::CustomID}};
    TheBackend().ExecuteFunction(
        "CheckAndSave", args.dump(),
        [](const platform::Backend::FunctionResult& result) {
            Analytics::LogEvent(TunnelwightAnalyticsEvent::SyncEvent, {});
            PFErrorHandler::LogCloudScriptResult(result);
            if (!result.functionResult) {
                // The function failed on the server: nothing was linked, which the player must hear.
                InputController::StopActivityIndicator();
                SyncError("001");
                return;
            }
            HandleLinkAnswer(*result.functionResult);
        },
        [](const platform::BackendError& error) {
            InputController::StopActivityIndicator();
            SyncError("001");
            Analytics::LogPFError("DeviceSync:CheckAndSave", error);
        });
}

void DeviceSync::HandleLinkAnswer(const std::string& functionResult) {
    const json doc = json::parse(functionResult, nullptr, false);
    if (!doc.is_object()) {
        InputController::StopActivityIndicator();
        SyncError("001");
        return;
    }
    const std::string verdict = TextOf(doc, "resultMessage");
    if (verdict == "saved") {
        GameData::accountSyncedFB = true;
        PFCloudSave::AttemptSaveWithoutDelay(false);
        InputController::StopActivityIndicator();
        LinkSucceeded();
    } else if (verdict == "outdated_save") {
        PFCloudSave::State& cloud = PFCloudSave::state();
        if (!cloud.shownDeviceSyncConflict) {
            cloud.shownDeviceSyncConflict = true;
            UISimplePopup::CreatePopup("UI_POPUP/SYNC_CONFLICT_TITLE", "UI_POPUP/SYNC_CONFLICT_BODY", true);
        }
    } else if (verdict == "not_saved") {
        InputController::StopActivityIndicator();
        if (const std::string conflict = TextOf(doc, "conflictSave"); !conflict.empty()) {
            OfferServerCopy(conflict);
        } else {
            SyncError("005");
        }
    }
    const auto custom = doc.find("custom_id");
    if (custom == doc.end()) {
        CreateAndLinkCustomID();
    } else if (custom->is_string() && !custom->get<std::string>().empty() && custom->get<std::string>() != GameData::CustomID) {
        GameData::CustomID = custom->get<std::string>();
        PFAuthController::PlayFabAuth(true, nullptr, nullptr);
    }
}

// Linking always lets the player choose, whichever copy is further on.
void DeviceSync::OfferServerCopy(const std::string& conflictSave) {
    auto popup = std::make_shared<CloudRecovPopup>(
        [] {
            GameData::accountSyncedFB = true;
            LinkSucceeded();
            PFCloudSave::ForceSave(false);
        },
        [conflictSave] {
            auto record = PFCloudSave::ReadServerRecord(conflictSave);
            if (!record) {
                SyncError("004");
                return;
            }
            // The copy may be older than the link: loading it must not undo the link itself, nor
            // the account's custom id that this game now logs in with.
            record->accountSyncedFB = true;
            if (!GameData::CustomID.empty()) record->customID = GameData::CustomID;
            // The player hears of the link, and the copy is sent, once it is the game being
            // played: in the main scene the load waits behind the fade, and sending the old game
            // first would offer the copy a second time.
            S().saveAfterLoad = true;
            const engine::Action save(&DeviceSync::SaveAfterLinkedLoad);
            SaveSystem::LoadCompletedEvent.Remove(save);
            SaveSystem::LoadCompletedEvent += save;
            GameData::CloudLoadEncryptPrefs(&*record, false, true);
            GameData::accountSyncedFB = true;
        });
    popup->title = "Save Conflict";
    popup->message = "Found cloud save\nwith further progression.\n\nWould you like to recover\nthis progress?";
    if (PopupViewController* queue = PopupViewController::Find()) {
        queue->ShowPopup(std::move(popup), true);
    } else {
        engine::Debug::LogWarning("Linking: no popup queue outside the main scene to offer the server's copy");
    }
}

void DeviceSync::SaveAfterLinkedLoad() {
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(&DeviceSync::SaveAfterLinkedLoad));
    if (!std::exchange(S().saveAfterLoad, false)) return;
    LinkSucceeded();
    PFCloudSave::AttemptSaveWithoutDelay(false);
}

// ---- the custom id ----

void DeviceSync::CreateAndLinkCustomID() {
    // Two answers without a custom id in a row ask for one id, not two.
    if (S().linkingCustomId) return;
    S().linkingCustomId = true;
    CreateAndLinkCustomID(1);
}

void DeviceSync::CreateAndLinkCustomID(int32_t attempt) {
    TheBackend().GetAccountInfo(
        [attempt](const platform::Backend::AccountInfo& info) {
            if (!info.customId.empty()) {
                S().linkingCustomId = false;
                GameData::CustomID = info.customId;
                PFAuthController::PlayFabAuth(true, nullptr, nullptr);
                return;
            }
            const std::string id = engine::Random::NewGuid(true);
            TheBackend().LinkCustomId(
                id, false,
                [id] {
                    S().linkingCustomId = false;
                    GameData::CustomID = id;
                    // The server takes saves of a linked account only from a session of its custom
                    // id; without this login the next cloud save (the one on leaving, say) is refused.
                    PFAuthController::PlayFabAuth(true, nullptr, nullptr);
                },
                [attempt](const platform::BackendError& error) {
                    if (error.code == E::CustomIdAlreadyClaimed.code && attempt < kCustomIdAttempts) {
                        CreateAndLinkCustomID(attempt + 1);
                        return;
                    }
                    S().linkingCustomId = false;
                    Analytics::LogPFError("CustomIDLinking", error);
                });
        },
        [](const platform::BackendError& error) {
            S().linkingCustomId = false;
            Analytics::LogPFError("GetAccountInfo", error);
        });
}

// ---- de-linking ----

void DeviceSync::DeLinkToNewCustomID(bool retry) {
    if (!GameData::accountSyncedFB && !retry) {
        UISimplePopup::CreatePopup("UI_POPUP/SYNC_ERROR_INACTIVE_TITLE", "UI_POPUP/SYNC_ERROR_INACTIVE_BODY", true);
        return;
    }
    InputController::StartActivityIndicatorWithTimeout(kDeLinkIndicatorSeconds);
    PluginController::FacebookLogout();
    // The new id is this game's only once its account exists: until then the game keeps logging
    // in with the old one, so a failure here never locks the player out.
    const std::string newId = engine::Random::NewGuid(true);
    platform::Backend::LoginRequest request{.titleId = PFAuthController::TitleId(), .customId = newId, .createAccount = true};
    const auto failed = [] {
        UISimplePopup::CreatePopup("UI_POPUP/DELINK_FAILURE_TITLE", "UI_POPUP/DELINK_FAILURE_BODY", true);
    };
    TheBackend().Login(
        request,
        [retry, newId, failed](const platform::Backend::LoginResult& result) {
            InputController::StopActivityIndicator();
            if (!result.newlyCreated) {
                // The id belongs to an account already: one more try with another id; after that
                // the session goes back to this game's own account.
                if (!retry) {
                    DeLinkToNewCustomID(true);
                    return;
                }
                PFAuthController::PlayFabAuth(true, nullptr, nullptr);
                failed();
                return;
            }
            GameData::CustomID = newId;
            GameData::accountSyncedFB = false;
            GameData::playfabID = result.playerId;
            Analytics::PlayFabIDSet(result.playerId);
            // The device leaves the linked account, so its next start finds this one.
            TheBackend().LinkDeviceId(
                PlatformController::DeviceID(), engine::Device::operatingSystem(), engine::Device::deviceModel(), true,
                [] { PFCloudSave::AttemptSaveWithoutDelay(false); },
                [](const platform::BackendError& error) { Analytics::LogPFError("DeLinking-RelinkDeviceID", error); });
            UISimplePopup::CreatePopup("UI_POPUP/DELINK_SUCCESS_TITLE", "UI_POPUP/DELINK_SUCCESS_BODY", false);
        },
        [failed](const platform::BackendError& error) {
            InputController::StopActivityIndicator();
            Analytics::LogPFError("DeLinking-LoginWCustom", error);
            failed();
        });
}

void DeviceSync::ResetForTests() {
    S() = State{};
    SaveSystem::LoadCompletedEvent.Remove(engine::Action(&DeviceSync::SaveAfterLinkedLoad));
}
