#include "services/URLController.h"

#include "core/StandInCalls.h"
#include "engine/Log.h"

void URLController::OpenURL(const std::string& url) {
    TW_STAND_IN("URLController.OpenURL");
    engine::Debug::Log("Open in the browser: " + url);
}
