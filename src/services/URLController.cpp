#include "services/URLController.h"

#include "engine/Log.h"
#include "platform/Browser.h"
#include "platform/Service.h"

void URLController::OpenURL(const std::string& url) {
    if (!platform::IsOpenableLink(url)) {
        engine::Debug::LogWarning("Not a web or mail link, not opened: " + url);
        return;
    }
    engine::Debug::Log("Open in the browser: " + url);
    if (!platform::Service<platform::Browser>::Get().Open(url))
        engine::Debug::LogWarning("No browser took the link: " + url);
}
