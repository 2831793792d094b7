/*
 * Reads title data behind the session gate: when the gate returns false nothing is sent, and the
 * closure it was given holds copies of keys and callback for a repeat with retryCall true.
 */
#include "backend/PFTitleData.h"

#include "backend/PFAuthController.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "services/Analytics.h"

void PFTitleData::GetTitleData(const std::vector<std::string>& keys, std::function<void(const Result&)> callback,
                               bool retryCall) {
    if (!PFAuthController::SessionGate(retryCall, [keys, callback] { GetTitleData(keys, callback, true); })) return;
    platform::Service<platform::Backend>::Get().GetTitleData(
        keys,
        [callback](const Result& data) {
            if (callback) callback(data);
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("GetTitleData", error); });
}
