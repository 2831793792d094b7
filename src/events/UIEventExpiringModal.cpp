/*
 * Builds the expiry notice, queues it while there is no screen manager, and fills and closes it.
 * Both CreateModal forms show the screen and then pass the event and day count to Initalize, the
 * first from its arguments, the second from the static queue. Initalize sets the texts, picture
 * and position and starts the countdown. The countdown and a tap on the box close it the same way.
 */
#include "events/UIEventExpiringModal.h"

#include <string>

#include "core/Localizer.h"
#include "engine/Application.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

constexpr Color kPanel{0.42f, 0.12f, 0.16f, 0.95f};

GameObject* BuildModal(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::UIEventExpiringModal);
    // The shade takes the taps behind the box: the HUD stays out of reach under a modal.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Popup", 0, 0, 440, 150);
    ScreenTemplates::Place(box, {0.5f, 0.5f}, {0, 60}, {440, 150});
    box->GetComponent<Image>()->color = kPanel;
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "EventImg", 0, 0, 110, 110);
    ScreenTemplates::Place(icon, {0, 0.5f}, {70, 0}, {110, 110});
    icon->GetComponent<Image>()->raycastTarget = false;
    icon->GetComponent<Image>()->color = Color::White();
    GameObject* name = ScreenTemplates::Label(box->transform(), "EventName", "", 32);
    ScreenTemplates::Place(name, {0.5f, 0.5f}, {60, 30}, {290, 50});
    ScreenTemplates::FitToOneLine(name);
    GameObject* days = CreateUIObject("DaysRemain", box->transform());
    // Holds the day count for the Localize added to the same object below; Initalize fills it.
    auto* params = days->AddComponent<LocalizationParamsManager>();
    auto* daysText = days->AddComponent<Text>();
    daysText->fontSize = 24;
    daysText->alignment = TextAlign::MiddleCenter;
    daysText->raycastTarget = false;
    auto* daysLoc = days->AddComponent<Localize>();
    ScreenTemplates::Place(days, {0.5f, 0.5f}, {60, -28}, {290, 50});

    auto* modal = root->AddComponent<UIEventExpiringModal>();
    modal->isModal = true;
    modal->useLandscapeModalRoot = true;
    modal->PopupRect = RectOf(box);
    modal->EventNameLoc = name->GetComponent<Localize>();
    modal->DaysRemainLoc = daysLoc;
    modal->DaysRemaininLocParam = params;
    modal->EventImg = icon->GetComponent<Image>();
    // The button is on the box alone, so a tap on the shade is swallowed without closing the
    // notice.
    box->AddComponent<Button>()->onClick.Add(Action(modal, &UIEventExpiringModal::ModalClicked));
    return root;
}

} // namespace

void UIEventExpiringModal::CreateModal(SpecialEvent eventExpiring, int32_t daysRemaining) {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) {
        // One slot, not a list: a second request before play overwrites the event and the days of
        // the first.
        s_queuedModal = true;
        s_eventExpiring = eventExpiring;
        s_daysRemaining = daysRemaining;
        return;
    }
    manager->Show(kScreenName);
    if (auto* modal = manager->GetScreenComponent<UIEventExpiringModal>()) modal->Initalize(eventExpiring, daysRemaining);
}

// Doesn't look at s_queuedModal itself, so the caller has to test it; without a queued request it
// would show the slot's current values, at first None and 0 days.
void UIEventExpiringModal::CreateModal() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    // Returns before the flag is cleared, so the request stays queued for a later call.
    if (!manager) return;
    s_queuedModal = false;
    manager->Show(kScreenName);
    if (auto* modal = manager->GetScreenComponent<UIEventExpiringModal>()) modal->Initalize(s_eventExpiring, s_daysRemaining);
}

void UIEventExpiringModal::Initalize(SpecialEvent eventExpiring, int32_t daysRemaining) {
    // Ends the countdown of an earlier notice if the same modal is filled again, so the new one
    // gets its full time.
    StopAllCoroutines();
    if (Localize* name = EventNameLoc.get()) name->SetTerm(Localizer::GetTermKey(eventExpiring).value_or(""));
    if (Localize* days = DaysRemainLoc.get()) {
        // 3 days sets the parameter to "3" and uses the plural term; 1 has a term of its own; 0 or
        // less takes the last-day term. The number is set before the term, so it is in place when
        // the text is looked up.
        if (daysRemaining > 1) {
            if (LocalizationParamsManager* p = DaysRemaininLocParam.get())
                p->SetParameterValue(Localizer::NUM_KEY, std::to_string(daysRemaining));
            days->SetTerm("UI_POPUP/EVENTEXPIRE_DAYS");
        } else {
            days->SetTerm(daysRemaining == 1 ? "UI_POPUP/EVENTEXPIRE_ONEDAY" : "UI_POPUP/EVENTEXPIRE_DAY");
        }
    }
    // Without an active season image the picture keeps the sprite it has.
    if (Image* img = EventImg.get(); img && EventController::ActiveSeasonImage)
        img->sprite = EventController::ActiveSeasonImagePath();
    // Landscape moves the box sideways and leaves its height alone: on a 1920 wide screen with a
    // 440 wide box, x = 1920 * 0.6 * 0.5 - 220 = 356.
    if (RectTransform* rt = PopupRect.get(); rt && UIScreenManager::IsLandscape())
        rt->anchoredPosition.x = static_cast<float>(Screen::width) * 0.6f * 0.5f - rt->rect().width * 0.5f;
    StartCoroutine(DismissAfter(kShowSeconds));
}

Routine UIEventExpiringModal::DismissAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    Hide();
    RemoveSelf();
}

void UIEventExpiringModal::ModalClicked() {
    // Stops the countdown first, so it can't close the screen a second time.
    StopAllCoroutines();
    Hide();
    RemoveSelf();
}

void UIEventExpiringModal::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::UIEventExpiringModal), BuildModal);
}
