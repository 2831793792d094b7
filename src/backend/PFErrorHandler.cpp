/*
 * Sorts backend errors into lost-session ones and the rest, answers the former with a forced
 * login, and writes errors to the game's log. The code test in IsKnownAuthError decides whether
 * the retry path acts at all.
 */
#include "backend/PFErrorHandler.h"

#include <string>

#include "backend/PFAuthController.h"
#include "engine/Log.h"
#include "platform/service/BackendProtocol.h"

namespace E = platform::service::BackendError;

bool PFErrorHandler::IsKnownAuthError(const platform::BackendError& error) {
    return error.code == E::NotAuthenticated.code || error.code == E::InvalidSessionTicket.code ||
           error.code == E::ExpiredAuthToken.code;
}

void PFErrorHandler::OnPlayFabError_withAuthRetry(const platform::BackendError& error, const Callback& callback,
                                                  bool isRetry) {
    // isRetry breaks the loop: a session error on the repeated call ends here, without another
    // login and without running callback.
    if (IsKnownAuthError(error) && !isRetry) PFAuthController::PlayFabAuth(true, callback, nullptr);
}

void PFErrorHandler::LogCloudScriptResult(const platform::Backend::FunctionResult& result) {
    for ([[maybe_unused]] const std::string& line : result.logs) {
    }
}

void PFErrorHandler::LogFullErrorToConsole(const platform::BackendError& error) {
    // A code that Find has no entry for leaves known null, and the line then reads "Backend error
    // code 1234".
    const auto* known = platform::service::BackendError::Find(error.code);
    engine::Debug::LogWarning("Backend error " + (known ? std::string(known->name) : std::string("code")) + " " +
                              std::to_string(error.code) + (error.message.empty() ? "" : ": " + error.message));
}
