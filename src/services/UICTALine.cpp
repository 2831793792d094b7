/*
 * Runs one prompt line from the tap to its removal. SetupLine stores the kind, the picture and the
 * popup's text keys; CTAClick asks the question with them, and the answer comes back through a
 * callback to CTAAction or DismissAction. Both report the kind to UICTAController first and end in
 * CleanupAndDestroy, so a line is gone after one answer.
 */
#include "services/UICTALine.h"

#include "engine/ui/Image.h"
#include "services/Analytics.h"
#include "services/AnalyticsEvent.h"
#include "services/SocialInvitesController.h"
#include "services/UIFriendInvitePickaxePopup.h"
#include "services/URLController.h"
#include "ui/UIScreen.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {
constexpr Color kAcceptTint{0, 1, 1, 1};
}

void UICTALine::SetupLine(ConditionalCTA kind, const std::string& p_icon, bool runicBadge, bool showIcon,
                          const std::string& titleKey, const std::string& bodyKey, const std::string& buttonKey) {
    ctaType = kind;
    if (Image* i = icon.get()) i->sprite = p_icon;
    if (GameObject* badge = runicSpinRoot.get()) badge->SetActive(runicBadge);
    popTitleKey = titleKey;
    popBodyKey = bodyKey;
    popButtonKey = buttonKey;
    m_doShowIcon = showIcon;
}

void UICTALine::CTAClick() {
    // The popup can outlast the line, so its callbacks hold a handle and do nothing once the line
    // is gone.
    Handle<UICTALine> self(this);
    if (ctaType == ConditionalCTA::InviteFriendsPickaxe) {
        UIFriendInvitePickaxePopup::ShowPrompt([self] {
            if (UICTALine* line = self.get()) line->CTAAction();
        });
        return;
    }
    const std::string picture = m_doShowIcon && icon ? icon->sprite : std::string();
    UISimplePopup::CreatePopup_TwoButton(
        popTitleKey, popBodyKey, false,
        [self] {
            if (UICTALine* line = self.get()) line->CTAAction();
        },
        [self] {
            if (UICTALine* line = self.get()) line->DismissAction();
        },
        popButtonKey, "UI_POPUP/RESPONSE_NOTNOW", true, false, "", "", picture);
    // The tint goes on after the popup exists, through the screen manager; if no popup is found
    // there, nothing is coloured.
    if (UIScreenManager* screens = UIScreenManager::Instance.get())
        if (auto* popup = screens->GetScreenComponent<UISimplePopup>())
            if (Image* ok = popup->OkayButtonImage.get()) ok->color = kAcceptTint;
}

void UICTALine::CTAAction() {
    using C = ConditionalCTA;
    // Completion is recorded before anything opens, so the reward does not depend on what happens
    // in the link or the share sheet. InviteFriend passes a delay of 10 seconds, the other kinds
    // 2.
    UICTAController::MarkCTAComplete(ctaType, ctaType == C::InviteFriend ? 10.0f : 2.0f);
    switch (ctaType) {
    case C::SocialTwitter: URLController::OpenURL(SocialInvitesController::TwitterURL()); break;
    case C::SocialInstagram: URLController::OpenURL(SocialInvitesController::InstagramURL()); break;
    case C::SocialFacebook: URLController::OpenURL(SocialInvitesController::FacebookURL()); break;
    case C::SocialDiscord: URLController::OpenURL(SocialInvitesController::DiscordURL()); break;
    case C::SocialReddit: URLController::OpenURL(SocialInvitesController::RedditURL()); break;
    case C::InviteFriend: SocialInvitesController::ShowFriendInvite(); break;
    case C::SocialRadiv:
        Analytics::LogEvent(TunnelwightAnalyticsEvent::CTAEvent, {{"content", std::string("Radiv")}, {"type", std::string("cta")}});
        URLController::OpenURL(SocialInvitesController::RadivURL());
        break;
    // Nothing to open: the pickaxe popup calls back only when the prize is collected, which leaves
    // just the completion above and the removal below.
    case C::InviteFriendsPickaxe: break;
    }
    CleanupAndDestroy();
}

void UICTALine::DismissAction() {
    UICTAController::SuspendCTA(ctaType);
    CleanupAndDestroy();
}

void UICTALine::CleanupAndDestroy() {
    // The controller's entry goes first, while the kind is at hand, so its map keeps no entry for
    // a destroyed line.
    UICTAController::RemoveCTALineRef(ctaType);
    Object::Destroy(gameObject());
}
