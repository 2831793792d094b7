#include "services/URLController.h"

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/ui/Localization.h"
#include "platform/Browser.h"
#include "platform/Service.h"
#include "ui/UITextInfoModal.h"

void URLController::OpenURL(const std::string& url) {
    if (!platform::IsOpenableLink(url)) {
        engine::Debug::LogWarning("Not a web or mail link, not opened: " + url);
        return;
    }
    engine::Debug::Log("Open in the browser: " + url);
    if (platform::Service<platform::Browser>::Get().Open(url)) return;
    // The player tapped for a page: with no browser to show it, they are told, and get the address.
    engine::Debug::LogWarning("No browser took the link: " + url);
    engine::Clipboard::SetText(url);
    UITextInfoModal::CreateModal(engine::LocalizationManager::GetTranslation("UI_POPUP/LINK_NOT_OPENED"));
}
