#pragma once
// "DiscordLinkPopup": the community server's link. Copy makes a chat link code once (the
// subscriber feature's link-code operation; an empty answer is asked for again at the next press)
// and puts it on the clipboard; the other button opens the server's invitation.
#include <string>

#include "engine/Object.h"
#include "ui/UIScreenManager.h"

namespace engine {
class CanvasGroup;
}

class UIDiscordLinkPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "DiscordLinkPopup";
    static constexpr float kFadeSeconds = 0.2f;

    engine::Handle<engine::CanvasGroup> fadeGroup;
    std::string m_currDiscordLink;

    void Start() override;
    void CopyCodeToClipboard();
    void OpenDiscord();

    static void RegisterTemplate();
};
