/*
 * Builds the badge popup and fills it from one saved record. The caller first shows the screen,
 * which makes the box transparent, and then hands the record to SetBadgeData, which starts the
 * fade and fills in picture, name and description; without that second call the box stays
 * invisible over its shade. The builder sets the handles that the other methods test before use,
 * and RegisterTemplate ties it to the screen's template path.
 */
#include "events/UISeasonalBadgeInfoPopup.h"

#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SeasonalGoalData.h"
#include "events/UISeasonalBadgeScreen.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UISeasonalBadgeInfoPopup::Show() {
    UIScreen::Show();
    if (CanvasGroup* fade = fadeGroup.get()) fade->alpha = 0;
}

void UISeasonalBadgeInfoPopup::SetBadgeData(const EventBadgeSaveData& data) {
    m_data = data;
    if (CanvasGroup* fade = fadeGroup.get()) Tween::Alpha(fade->gameObject(), 1.0f, kFadeSeconds);
    UpdateView();
}

void UISeasonalBadgeInfoPopup::UpdateView() {
    // A record at level 3 gives badge index 2 without a cover; level 0 gives index -1 with one. If
    // the track is missing, badge is null, and the picture goes blank while the name falls back to
    // the collection's title.
    const BadgeLook look = BadgeLook::Of(m_data);
    const SeasonalGoalData::SeasonalBadgeData* badge = look.track ? look.track->GetLevelData(look.badge) : nullptr;
    if (Image* icon = badgeIcon.get()) icon->sprite = badge ? badge->badgeIcon : "";
    if (Image* hider = badgeHider.get()) hider->gameObject()->SetActive(look.covered);
    if (Localize* name = nameLoc.get()) name->SetTerm(badge ? badge->GetNameTerm() : "EVENT_BADGE/COLLECTION_TITLE");
    // At level 0 the text asks the player to earn the badge first, even when the picture and name
    // of a badge are there; a missing badge gets the same text, as there is no description to ask
    // for.
    if (Localize* desc = descLoc.get())
        desc->SetTerm(m_data.level < 1 || !badge ? std::string(kEarnFirstTerm) : badge->GetDescTerm());
}

namespace {

GameObject* BuildSeasonalBadgeInfoPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::SeasonalBadgeInfoPopup, false);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 420, 440);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    // The group sits on the box and not on the root, so the fade leaves the shade at full strength
    // from the start.
    auto* fade = box->AddComponent<CanvasGroup>();
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "BadgeIcon", 0, 0, 0, 0);
    ScreenTemplates::Place(icon, {0.5f, 1}, {0, -100}, {140, 140});
    icon->GetComponent<Image>()->raycastTarget = false;
    // As a stretched child of the icon, the cover keeps the picture's size and can be switched off
    // without hiding the picture.
    GameObject* hider = ScreenTemplates::Panel(icon->transform(), "BadgeHider", 0, 0, 0, 0);
    RectOf(hider)->StretchToParent();
    hider->GetComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.78f};
    hider->GetComponent<Image>()->raycastTarget = false;
    GameObject* name = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(box->transform(), "Name", "", 26));
    ScreenTemplates::Place(name, {0.5f, 1}, {0, -200}, {380, 40});
    GameObject* desc = ScreenTemplates::Label(box->transform(), "Description", "", 18);
    ScreenTemplates::Place(desc, {0.5f, 1}, {0, -270}, {380, 90});
    GameObject* close = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "UI_POPUP/RESPONSE_OKAY", 0, 0, 200, 56);
    ScreenTemplates::Place(close, {0.5f, 0}, {0, 44}, {200, 56});
    close->GetComponent<Image>()->color = PopupLook::kOk;
    auto* popup = root->AddComponent<UISeasonalBadgeInfoPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->badgeIcon = icon->GetComponent<Image>();
    popup->badgeHider = hider->GetComponent<Image>();
    popup->nameLoc = name->GetComponent<Localize>();
    popup->descLoc = desc->GetComponent<Localize>();
    popup->fadeGroup = fade;
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(popup, 1, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Back();
    }));
    return root;
}

} // namespace

void UISeasonalBadgeInfoPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SeasonalBadgeInfoPopup), BuildSeasonalBadgeInfoPopup);
}
