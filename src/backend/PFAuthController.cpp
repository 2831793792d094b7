#include "backend/PFAuthController.h"

#include "core/Common.h"
#include "core/PlatformController.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "platform/service/BackendProtocol.h"
#include "state/GameData.h"

namespace {
platform::Backend& TheBackend() { return platform::Service<platform::Backend>::Get(); }
} // namespace

std::string PFAuthController::TitleId() {
    return engine::PlayerPrefs::GetString("BackendTitleId", platform::service::kDefaultTitleId);
}

bool PFAuthController::IsClientLoggedIn() { return TheBackend().IsClientLoggedIn(); }

void PFAuthController::PlayFabAuth(bool forcedLogin, const Callback& onSuccess, const Callback& onFail) {
    TW_STAND_IN("PFAuthController.PlayFabAuth", forcedLogin ? "forced" : "");
    if (IsClientLoggedIn() && !forcedLogin) {
        if (onSuccess) onSuccess();
        return;
    }
    platform::Backend::LoginRequest request{.titleId = TitleId(), .customId = GameData::CustomID};
    const bool withCustomId = !request.customId.empty();
    if (!withCustomId) {
        request.deviceId = PlatformController::DeviceID();
        if (request.deviceId.empty() || Brelvox::Common::IsAllZeros(request.deviceId)) {
            // Without an id there is no login; report it as a failed one so the caller moves on.
            engine::Debug::LogWarning("Backend login skipped: no usable device id");
            if (onFail) onFail();
            return;
        }
        // A first login by device makes the account; a custom id unknown to the backend fails.
        request.createAccount = true;
    }
    TheBackend().Login(
        request,
        [onSuccess](const platform::Backend::LoginResult& result) {
            GameData::playfabID = result.playerId;
            if (onSuccess) onSuccess();
        },
        [onFail, withCustomId](const platform::BackendError& error) {
            if (onFail) onFail();
            // Without a configured title a failed login is the expected answer; with one, it is news.
            if (!TitleId().empty())
                engine::Debug::LogWarning(std::string(withCustomId ? "Auth-CustomID: " : "Auth-DeviceID: ") +
                                          error.message);
        });
}

void PFAuthController::AuthRetryWithCallback(const Callback& callback) { PlayFabAuth(true, callback, nullptr); }
