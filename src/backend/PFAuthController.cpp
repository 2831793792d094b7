#include "backend/PFAuthController.h"

#include <nlohmann/json.hpp>

#include "backend/PFCloudSave.h"
#include "backend/UIDeviceSyncImportant.h"
#include "core/Common.h"
#include "core/PlatformController.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "platform/service/BackendProtocol.h"
#include "services/Analytics.h"
#include "services/PFNewsController.h"
#include "state/GameDataAccounts.h"

namespace {
platform::Backend& TheBackendPFAuthController() { return platform::Service<platform::Backend>::Get(); }

void LoggedIn(const platform::Backend::LoginResult& result, const PFAuthController::Callback& successCallback) {
    GameData::playfabID = result.playerId;
    Analytics::PlayFabIDSet(result.playerId);
    PFNewsController::FetchNewsFromServer();
    if (successCallback) successCallback();
}

platform::Backend::LoginRequest DeviceLogin(const std::string& deviceId) {
    return {.titleId = PFAuthController::TitleId(),
            .deviceId = deviceId,
            .operatingSystem = engine::Device::operatingSystem(),
            .deviceModel = engine::Device::deviceModel(),
            .createAccount = true};
}

// The backend's store was made anew (the embedded one's file was damaged or gone), so the custom
// id this game holds names nobody there: the account is made again from the device id and the
// custom id linked to it, so the next logins find it. Once a run.
bool g_remaking = false;

bool RemakeAccount(const PFAuthController::Callback& successCallback, const PFAuthController::Callback& failCallback) {
    const std::string deviceId = PlatformController::DeviceID();
    if (g_remaking || !TheBackendPFAuthController().StoreMadeAnew() || Brelvox::Common::IsAllZeros(deviceId)) return false;
    g_remaking = true;
    engine::Debug::LogWarning("Backend: the account is not in the store made anew; it is made again from the device id");
    TheBackendPFAuthController().Login(
        DeviceLogin(deviceId),
        [successCallback](const platform::Backend::LoginResult& result) {
            // The new account holds no cloud copy: it is sent at once, not only at the next start.
            // Once the custom id is linked the session becomes the custom id's, as every later
            // start's is, so the server takes this save and every later one as a normal session's.
            TheBackendPFAuthController().LinkCustomId(
                GameData::CustomID, true,
                [] { PFAuthController::PlayFabAuth(true, [] { PFCloudSave::AttemptSaveWithoutDelay(false); }, nullptr); },
                [](const platform::BackendError& e) {
                    engine::Debug::LogWarning("Backend: the custom id could not be linked to the new account: " + e.message);
                    // The account is the device's alone: the copy goes in under its login, and
                    // the server's answer has the game link a custom id of its own.
                    PFCloudSave::AttemptSaveWithoutDelay(false);
                });
            LoggedIn(result, successCallback);
        },
        [failCallback](const platform::BackendError& error) {
            engine::Debug::LogWarning("Backend login failed (Auth-DeviceID): " + error.message);
            Analytics::LogPFError("Auth-DeviceID", error);
            if (failCallback) failCallback();
        });
    return true;
}
} // namespace

std::string PFAuthController::TitleId() {
    return engine::PlayerPrefs::GetString("BackendTitleId", platform::service::kDefaultTitleId);
}

bool PFAuthController::IsClientLoggedIn() { return TheBackendPFAuthController().IsClientLoggedIn(); }

void PFAuthController::PlayFabAuth(bool forcedLogin, const Callback& successCallback, const Callback& failCallback) {
    const std::string deviceId = PlatformController::DeviceID();
    if (!forcedLogin && IsClientLoggedIn()) {
        if (successCallback) successCallback();
        return;
    }
    platform::Backend::LoginRequest request{.titleId = TitleId()};
    const bool withCustomId = !GameData::CustomID.empty();
    if (withCustomId) {
        request.customId = GameData::CustomID;
    } else {
        if (Brelvox::Common::IsAllZeros(deviceId)) {
            UIDeviceSyncImportant::AttemptToShow();
            // Without an id there is no login; it counts as a failed one so the caller moves on.
            engine::Debug::LogWarning("Backend login skipped: no usable device id");
            if (failCallback) failCallback();
            return;
        }
        request = DeviceLogin(deviceId);
    }
    TheBackendPFAuthController().Login(
        request, [successCallback](const platform::Backend::LoginResult& result) { LoggedIn(result, successCallback); },
        [successCallback, failCallback, withCustomId](const platform::BackendError& error) {
            if (withCustomId && error.code == platform::service::BackendError::AccountNotFound.code &&
                RemakeAccount(successCallback, failCallback))
                return;
            if (failCallback) failCallback();
            const char* origin = withCustomId ? "Auth-CustomID" : "Auth-DeviceID";
            engine::Debug::LogWarning(std::string("Backend login failed (") + origin + "): " + error.message);
            Analytics::LogPFError(origin, error);
        });
}

void PFAuthController::ResetForTests() { g_remaking = false; }

void PFAuthController::AuthRetryWithCallback(const Callback& callback) { PlayFabAuth(true, callback, nullptr); }

bool PFAuthController::SessionGate(bool retryCall, const Callback& again) {
    if (IsClientLoggedIn()) return true;
    if (!retryCall) PlayFabAuth(true, again, nullptr);
    return false;
}

std::optional<std::string> PFAuthController::ExtractCloudScriptValue(const std::string& key, const std::string& webResponse) {
    const auto doc = nlohmann::json::parse(webResponse, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
