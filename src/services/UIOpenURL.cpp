/*
 * Small button handlers: links go out through URLController, taken from the component's own field,
 * from GameData or from SocialInvitesController, while the two helpers call the engine directly.
 */
#include "services/UIOpenURL.h"

#include "engine/Application.h"
#include "engine/Clipboard.h"
#include "engine/ui/Text.h"
#include "services/Analytics.h"
#include "services/SocialInvitesController.h"
#include "services/URLController.h"
#include "state/GameDataSettings.h"

void UIOpenURL::OpenURL() { URLController::OpenURL(url); }
void UIOpenURL::OpenSupportURL() { URLController::OpenURL(GameData::SupportURL()); }
void UIOpenURL::OpenTranslationsURL() { URLController::OpenURL(GameData::TranslationsURL()); }

void UIOpenURL::OpenRadivURL() {
    URLController::OpenURL(SocialInvitesController::RadivURL());
    Analytics::LogEvent(TunnelwightAnalyticsEvent::CTAEvent, {{"content", std::string("Radiv")}, {"type", std::string("UIOpenURL")}});
}

void CopyToClipboardHelper::CopyToClipboardFromTextComponent() {
    // With no text component set, the clipboard keeps what it holds.
    if (TextToCopyFrom) engine::Clipboard::SetText(TextToCopyFrom->text);
}

void QuitGameHelper::QuitGame() { engine::Application::Quit(); }
