// Asking the game backend for a newer balance: the session's login, one forced login and retry
// when there is none. A GameBalance member the backend session serves; the answer is applied by
// GameBalance::OnCloudBalanceCheckResult (state/GameBalanceLoader.cpp). Main thread.
#include <nlohmann/json.hpp>

#include "backend/PFAuthController.h"
#include "engine/Log.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "state/GameBalance.h"

void GameBalance::CheckCloudBalance(bool retryCall) {
    if (PFAuthController::IsClientLoggedIn()) {
        // The version in force, not the build's: a server copy with a newer minor version asks
        // for that one next time.
        const nlohmann::ordered_json args = {{"gb_version_string", gameBalance->GameBalanceVersionString},
                                     {"gb_minor_version_int", gameBalance->GameBalanceMinorVersionNumber}};
        platform::Service<platform::Backend>::Get().ExecuteFunction(
            "RetrieveGameBalance", args.dump(),
            [](const platform::Backend::FunctionResult& r) { OnCloudBalanceCheckResult(r.error, r.functionResult); },
            [](const platform::BackendError& e) { engine::Debug::LogError("RetrieveGameBalance: " + e.message); });
        return;
    }
    // Not logged in: one forced login and one retry, then nothing.
    if (!retryCall) PFAuthController::AuthRetryWithCallback([] { CheckCloudBalance(true); });
}
