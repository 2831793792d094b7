#include "backend/PFAuthController.h"

#include <nlohmann/json.hpp>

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
#include "state/GameData.h"

namespace {
platform::Backend& TheBackendPFAuthController() { return platform::Service<platform::Backend>::Get(); }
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
        request.deviceId = deviceId;
        request.operatingSystem = engine::Device::operatingSystem();
        request.deviceModel = engine::Device::deviceModel();
        request.createAccount = true;
    }
    TheBackendPFAuthController().Login(
        request,
        [successCallback](const platform::Backend::LoginResult& result) {
            GameData::playfabID = result.playerId;
            Analytics::PlayFabIDSet(result.playerId);
            PFNewsController::FetchNewsFromServer();
            if (successCallback) successCallback();
        },
        [failCallback, withCustomId](const platform::BackendError& error) {
            if (failCallback) failCallback();
            const char* origin = withCustomId ? "Auth-CustomID" : "Auth-DeviceID";
            engine::Debug::LogWarning(std::string("Backend login failed (") + origin + "): " + error.message);
            Analytics::LogPFError(origin, error);
        });
}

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
