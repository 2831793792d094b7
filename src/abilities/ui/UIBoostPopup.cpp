/*
 * Shows the offer to extend the ad boost and runs the caller's callback when the player accepts.
 * SetupPopup first sets a common look and then changes it for one of three cases: subscriber,
 * boost that can still grow or be refreshed, and boost at its cap. From then on Update follows
 * GameData::boostSecondsRemaining to keep the time row current. The callback is held until the
 * confirm button takes it, and both buttons end by removing the popup.
 */
#include "abilities/ui/UIBoostPopup.h"

#include "abilities/BoostController.h"
#include "abilities/ui/ModalFrame.h"
#include "abilities/ui/UIStatusEffectLine.h"
#include "core/AudioManager.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "store/EliteSubController.h"
#include "ui/GUIUtil.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {
constexpr Color kCapRed{0.95f, 0.3f, 0.3f, 1};
const char* const kMultiplier = "<color=yellow>x2</color>";

// Calls SetActive only on a real change and accepts null, so SetupPopup can pass handles without
// testing them.
void SetShownBoostPopup(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
} // namespace

// May be called again on a popup already open: it replaces the old callback and starts from the
// common look. An empty sprite name keeps the picture already there, at first the level 0 one from
// the template.
void UIBoostPopup::SetupPopup(std::function<void()> ConfirmCallback, const std::string& currentLevelSprite) {
    onConfirmCallback = std::move(ConfirmCallback);
    if (Image* icon = BoostIconImg.get(); icon && !currentLevelSprite.empty()) icon->sprite = currentLevelSprite;

    // The look of a popup that can still offer a video; the cases below change what differs.
    SetShownBoostPopup(EliteImg.get(), false);
    // These defaults must come before the cases below, which name only their differences. The cap
    // case, for example, never mentions the time row and relies on it being switched on here.
    SetShownBoostPopup(timeRemainingRoot.get(), true);
    SetShownBoostPopup(okayButtonAds.get(), true);
    SetShownBoostPopup(okayButtonDismiss.get(), false);
    if (Text* t = multiplierText.get()) t->color = multiplierColor;
    if (Localize* m = multiplierLoc.get()) m->SetTerm(kMultiplierTerm);
    if (Localize* t = titleLoc.get()) t->SetTerm(kTitleTerm);

    const int32_t level = BoostController::CurrentBoostLevel();
    const int32_t max = GameBalance::gameBalance->AdBoostMaxLevel;
    std::string message;
    // Tested before the boost level, so a subscriber gets this text at any level, with no time row
    // and no video button.
    if (EliteSubController::isSubscriber) {
        if (Localize* t = titleLoc.get()) t->SetTerm("UI_POPUP/ADBOOST_TITLE_ELITE");
        message = "UI_POPUP/ADBOOST_BODY_ELITE";
        SetShownBoostPopup(EliteImg.get(), true);
        SetShownBoostPopup(timeRemainingRoot.get(), false);
        SetShownBoostPopup(okayButtonAds.get(), false);
        SetShownBoostPopup(okayButtonDismiss.get(), true);
    } else if (BoostController::CanBoostFurther()) {
        // Nothing is running at level 0, so there is no time to show.
        if (level == 0) {
            message = "UI_POPUP/ADBOOST_BODY_FRESH";
            SetShownBoostPopup(timeRemainingRoot.get(), false);
        } else {
            // At the top level a video can still be accepted while CanBoostFurther holds; the text
            // then speaks of a refresh instead of a further step.
            message = level == max ? "UI_POPUP/ADBOOST_BODY_REFRESH" : "UI_POPUP/ADBOOST_BODY_ADD";
        }
    } else {
        // The cap: the video button gives way to the plain one, and the multiplier changes to its
        // own term in red. The time row stays.
        message = "UI_POPUP/ADBOOST_BODY_MAX";
        if (Text* t = multiplierText.get()) t->color = kCapRed;
        if (Localize* m = multiplierLoc.get()) m->SetTerm("UI_POPUP/ADBOOST_MULT_MAX");
        SetShownBoostPopup(okayButtonAds.get(), false);
        SetShownBoostPopup(okayButtonDismiss.get(), true);
    }

    if (LocalizationParamsManager* p = multiplierLocParams.get()) p->SetParameterValue("NUM", kMultiplier);
    if (LocalizationParamsManager* p = messageLocParams.get()) {
        // MULT is plain text here, while the multiplier line above gets the coloured markup.
        p->SetParameterValue("MULT", "x2", false);
        // Integer division gives whole hours: 7200 seconds show as 2, and 9000 also as 2.
        p->SetParameterValue("NUM", std::to_string(GameBalance::gameBalance->AdBoostRewardSeconds / 3600), false);
    }
    if (Localize* m = messageLoc.get()) m->SetTerm(message);
    // The row is written again by the next frame's look at the stock.
    lastBoostSecondsRemaining = 0;
    AudioManager::Play(ResourceManager::AudioLabel::CheerfulPopup);
    UIStatusEffectController::RefreshAll();
}

// Rewrites the time only when the stock has changed, so the string is not built again each frame.
void UIBoostPopup::Update() {
    const int32_t stock = GameData::boostSecondsRemaining;
    // SetupPopup leaves 0 in lastBoostSecondsRemaining, which no positive stock can equal, so the
    // first frame after it always writes the row. A stock of 0 is never written; the row is hidden
    // below instead.
    if (stock > 0 && stock != lastBoostSecondsRemaining) {
        lastBoostSecondsRemaining = stock;
        if (LocalizationParamsManager* p = timeRemainingLocParams.get())
            p->SetParameterValue("NUM", GUIUtil::SecondsToMinutesPrettyString(stock));
    }
    // Hides the row once the stock has run out. Update never shows it again; that takes another
    // SetupPopup.
    if (GameObject* row = timeRemainingRoot.get(); row && row->activeSelf() && stock < 1) row->SetActive(false);
}

// The popup is removed after the callback has run, whatever the callback did, and also when no
// callback was set.
void UIBoostPopup::OnConfirmButton() {
    // Taken first: the callback may show this popup again and set a new one.
    std::function<void()> confirm = std::move(onConfirmCallback);
    // A moved-from std::function may still hold something, so it is emptied by hand. This must
    // stay before the call, or it would wipe a callback set during it.
    onConfirmCallback = nullptr;
    if (confirm) confirm();
    RemoveSelf();
}

void UIBoostPopup::OnCancelButton() { RemoveSelf(); }

// ---- the template ----

namespace {

GameObject* BuildBoostPopup(Transform* parent) {
    // The frame supplies the root, the box and the popup component; the rest of the function fills
    // the box and stores handles for SetupPopup. The box is 480 wide, so texts of 440 leave 20 on
    // each side.
    auto frame = ModalFrame<UIBoostPopup>::Build(parent, UIBoostPopup::kScreenName, 480, 560);
    GameObject* root = frame.root;
    auto* popup = frame.screen;

    GameObject* box = frame.box;

    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", UIBoostPopup::kTitleTerm, 30);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -40}, {440, 56});
    popup->titleLoc = title->GetComponent<Localize>();

    GameObject* icon = ScreenTemplates::Panel(box->transform(), "BoostIcon", 0, 150, 110, 110);
    popup->BoostIconImg = icon->GetComponent<Image>();
    // A first picture, used until SetupPopup is given a sprite name.
    popup->BoostIconImg->sprite = BoostController::GetSpriteForBoostLevel(0);
    popup->BoostIconImg->raycastTarget = false;
    GameObject* elite = ScreenTemplates::Label(icon->transform(), "Elite", "UI_POPUP/ADBOOST_ELITE_MARK", 18);
    ScreenTemplates::Place(elite, {0.5f, 0}, {0, -14}, {140, 28});
    elite->GetComponent<Text>()->color = {1, 0.85f, 0.3f, 1};
    elite->SetActive(false);
    popup->EliteImg = elite;

    GameObject* multiplier = ScreenTemplates::Label(box->transform(), "Multiplier", UIBoostPopup::kMultiplierTerm, 28);
    ScreenTemplates::Place(multiplier, {0.5f, 0.5f}, {0, 58}, {440, 44});
    popup->multiplierLoc = multiplier->GetComponent<Localize>();
    popup->multiplierLocParams = multiplier->AddComponent<LocalizationParamsManager>();
    popup->multiplierText = multiplier->GetComponent<Text>();

    // Created without a term, because SetupPopup chooses one for each case.
    GameObject* message = ScreenTemplates::Label(box->transform(), "Message", "", 22);
    ScreenTemplates::Place(message, {0.5f, 0.5f}, {0, -20}, {440, 100});
    popup->messageLoc = message->GetComponent<Localize>();
    popup->messageLocParams = message->AddComponent<LocalizationParamsManager>();

    GameObject* time = ScreenTemplates::Label(box->transform(), "TimeRemaining", "UI_POPUP/ADBOOST_TIME_REMAINING", 22);
    ScreenTemplates::Place(time, {0.5f, 0.5f}, {0, -96}, {440, 36});
    time->GetComponent<Text>()->color = {0.75f, 0.9f, 1, 1};
    // The parameter sits on the label and the handle to the whole row is kept apart: Update writes
    // the one and hides the other.
    popup->timeRemainingLocParams = time->AddComponent<LocalizationParamsManager>();
    popup->timeRemainingRoot = time;

    // Stays visible in all cases. It spans -210 to -20 and the button on the right 20 to 210,
    // which leaves a gap of 40 between them.
    GameObject* cancel = ScreenTemplates::ButtonWithLabel(box->transform(), "CancelButton", "UI_POPUP/NO", -115, -210, 190, 80);
    cancel->GetComponent<Image>()->color = PopupLook::kCancel;
    cancel->GetComponent<Button>()->onClick.Add(Action(popup, &UIBoostPopup::OnCancelButton));
    GameObject* watch =
        ScreenTemplates::ButtonWithLabel(box->transform(), "WatchButton", "UI_POPUP/ADBOOST_WATCH", 115, -210, 190, 80);
    watch->GetComponent<Image>()->color = PopupLook::kOk;
    watch->GetComponent<Button>()->onClick.Add(Action(popup, &UIBoostPopup::OnConfirmButton));
    popup->okayButtonAds = watch;
    // Shares its place with the video button, so exactly one of the two may be active; SetupPopup
    // always switches them as a pair. It closes through OnCancelButton, so the callback is not
    // run.
    GameObject* dismiss = ScreenTemplates::ButtonWithLabel(box->transform(), "DismissButton", "UI_POPUP/OK", 115, -210, 190, 80);
    dismiss->GetComponent<Image>()->color = PopupLook::kOk;
    dismiss->GetComponent<Button>()->onClick.Add(Action(popup, &UIBoostPopup::OnCancelButton));
    dismiss->SetActive(false);
    popup->okayButtonDismiss = dismiss;
    // Activated last, when the handles and click handlers are in place.
    root->SetActive(true);
    return root;
}

} // namespace

void UIBoostPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildBoostPopup);
}
