/*
 * Shows a small modal box that copies a personal link or opens the community server. Build puts
 * the objects together and ties both buttons to the component; Start fades the box in. The
 * generated link stays in m_currDiscordLink, so later presses copy the same text for as long as
 * the popup lives.
 */
#include "services/UIDiscordLinkPopup.h"

#include "engine/Clipboard.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/SocialInvitesController.h"
#include "services/URLController.h"
#include "store/EliteSubController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UITextInfoModal.h"

using namespace engine;

void UIDiscordLinkPopup::Start() {
    UIScreen::Start();
    // The alpha drops to 0 before the tween starts, so the box does not flash at full strength
    // before fading in.
    if (CanvasGroup* group = fadeGroup.get()) {
        group->alpha = 0;
        Tween::Alpha(group->gameObject(), 1.0f, kFadeSeconds).setEase(Ease::InCirc);
    }
}

void UIDiscordLinkPopup::CopyCodeToClipboard() {
    if (m_currDiscordLink.empty()) m_currDiscordLink = EliteSubController::GenerateDiscordLink(true, false);
    Clipboard::SetText(m_currDiscordLink);
    // The confirmation appears only when there was a link to copy.
    if (!m_currDiscordLink.empty()) UITextInfoModal::CreateModal(LocalizationManager::GetTranslation("UI_POPUP/COPIED"));
}

void UIDiscordLinkPopup::OpenDiscord() { URLController::OpenURL(SocialInvitesController::DiscordURL()); }

// ---- template ----

namespace {

GameObject* Build(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIDiscordLinkPopup::kName);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    // The panel is made with size 0 by 0; stretching it to the root is what gives the shade its
    // size.
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 460, 430);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    // The group sits on the box and not on the root, so the fade leaves the shade out and taps
    // meet a full shade from the start.
    auto* group = box->AddComponent<CanvasGroup>();
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "UI_POPUP/DISCORD_TITLE", 30);
    ScreenTemplates::Place(ScreenTemplates::FitToOneLine(title, 16), {0.5f, 1}, {0, -40}, {420, 56});
    GameObject* body = ScreenTemplates::Label(box->transform(), "Body", "UI_POPUP/DISCORD_BODY", 20);
    ScreenTemplates::Place(body, {0.5f, 1}, {0, -120}, {420, 100});
    GameObject* copy = ScreenTemplates::ButtonWithLabel(box->transform(), "CopyButton", "UI_POPUP/DISCORD_COPY", 0, 0, 300, 56);
    // Both buttons are placed from the box's bottom edge: 200 and 130 are 70 apart, which leaves a
    // gap of 14 between buttons 56 high. Keep that step when changing a height.
    ScreenTemplates::Place(copy, {0.5f, 0}, {0, 200}, {300, 56});
    copy->GetComponent<Image>()->color = PopupLook::kOk;
    GameObject* open = ScreenTemplates::ButtonWithLabel(box->transform(), "OpenButton", "UI_POPUP/DISCORD_OPEN", 0, 0, 300, 56);
    ScreenTemplates::Place(open, {0.5f, 0}, {0, 130}, {300, 56});
    open->GetComponent<Image>()->color = PopupLook::kOk;
    // Inside the box, under the two.
    ScreenTemplates::BackButton(box->transform(), "UI_POPUP/RESPONSE_OKAY", {0, 46}, {200, 56});

    auto* popup = root->AddComponent<UIDiscordLinkPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->fadeGroup = group;
    // The actions are bound to the component, so it has to be added before the buttons can be
    // wired.
    copy->GetComponent<Button>()->onClick.Add(Action(popup, &UIDiscordLinkPopup::CopyCodeToClipboard));
    open->GetComponent<Button>()->onClick.Add(Action(popup, &UIDiscordLinkPopup::OpenDiscord));
    return root;
}

} // namespace

// The path comes from kName, the same constant that names the root object, so the two stay in
// step.
void UIDiscordLinkPopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(UIDiscordLinkPopup::kName), Build); }
