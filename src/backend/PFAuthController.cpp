#include "backend/PFAuthController.h"

#include "core/Common.h"
#include "core/PlatformController.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "state/GameData.h"

std::string PFAuthController::TitleId() { return engine::PlayerPrefs::GetString("BackendTitleId", ""); }

void PFAuthController::PlayFabAuth(bool forcedLogin, const Callback& onSuccess, const Callback& onFail) {
    StandInCalls::Record(forcedLogin ? "PFAuthController.PlayFabAuth(forced)" : "PFAuthController.PlayFabAuth");
    if (loggedIn_ && !forcedLogin) {
        if (onSuccess) onSuccess();
        return;
    }
    const bool withCustomId = !GameData::CustomID.empty();
    if (!withCustomId) {
        const std::string deviceId = PlatformController::DeviceID();
        if (deviceId.empty() || Brelvox::Common::IsAllZeros(deviceId)) {
            // Without an id there is no login; report it as a failed one so the caller moves on.
            engine::Debug::LogWarning("Backend login skipped: no usable device id");
            if (onFail) onFail();
            return;
        }
    }
    if (loginSucceeds) {
        loggedIn_ = true;
        if (onSuccess) onSuccess();
        return;
    }
    // Without a configured title a failed login is the expected answer; with one, it is news.
    if (!TitleId().empty())
        engine::Debug::LogWarning(withCustomId ? "Auth-CustomID: no backend service" : "Auth-DeviceID: no backend service");
    if (onFail) onFail();
}

void PFAuthController::AuthRetryWithCallback(const Callback& callback) { PlayFabAuth(true, callback, nullptr); }

void PFAuthController::ResetForTests() {
    loginSucceeds = false;
    loggedIn_ = false;
}
