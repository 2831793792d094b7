/*
 * Builds the strip of event buttons down the left edge and keeps the event button in step with the
 * running season. Registering the template stores a builder, which makes the buttons, wires their
 * taps and runs each season gate once its fields are set. After that the event button listens to
 * the season update event: every update sets its picture, retargets its countdown and restarts it.
 * A tap reads the season afresh and picks the screen or popup to open.
 */
#include "events/UIEventHUDButtons.h"

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventArt.h"
#include "events/EventController.h"
#include "events/UIEventTextCountdownHelper.h"
#include "events/UIHeartEventScreen.h"
#include "events/UILuckyEventScreen.h"
#include "events/UISeasonGate.h"
#include "events/UISnoMonTimer.h"
#include "events/UISnowmonBuildScreen.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"

using namespace engine;

namespace {

constexpr Color kFace{0.12f, 0.1f, 0.2f, 0.88f};

// Anchors and pivot all sit at the top left corner, so the offset counts down from the parent's
// top edge: a top of 300 becomes y = -300, 4 units in from the left.
RectTransform* LeftEdge(GameObject* go, float top) {
    RectTransform* rt = RectOf(go);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->pivot = {0, 1};
    rt->anchoredPosition = {4, -top};
    rt->sizeDelta = {UIEventHUDButtons::kButtonSize, UIEventHUDButtons::kButtonSize};
    return rt;
}

// The panel is made with no size because LeftEdge gives it its place and its square size. Callers
// hang the picture, the label and the click on the button it returns.
GameObject* IconButton(Transform* parent, const std::string& name, float top, Color face) {
    GameObject* button = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    // Down the left edge in the order made, under the pick sink's handle and the buffs.
    UIHUDStrips::Join({.moved = LeftEdge(button, top), .rank = 50});
    button->GetComponent<Image>()->color = face;
    button->AddComponent<Button>();
    return button;
}

// A button of the strip's column (slot 0 is the event button) that opens a screen by name.
GameObject* ScreenButton(UIEventHUDButtons* strip, int slot, const std::string& name, const std::string& screen, const std::string& term,
                         const std::string& sprite) {
    // Slots go down in steps of 74 + 6 = 80 from the event button at 300, so slot 1 lands at 380
    // and slot 2 at 460.
    GameObject* button = IconButton(strip->transform(), name, 300 + static_cast<float>(slot) * (UIEventHUDButtons::kButtonSize + 6), kFace);
    GameObject* icon = ScreenTemplates::Panel(button->transform(), "Icon", 0, 8, 46, 46);
    RectOf(icon)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(icon)->pivot = {0.5f, 1};
    RectOf(icon)->anchoredPosition = {0, -4};
    // The picture takes no raycasts, so a tap on it reaches the button underneath.
    icon->GetComponent<Image>()->raycastTarget = false;
    icon->GetComponent<Image>()->color = Color::White();
    icon->GetComponent<Image>()->sprite = sprite;
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(button->transform(), "Label", term, 16));
    RectOf(label)->SetAnchors({0, 0}, {1, 0});
    RectOf(label)->pivot = {0.5f, 0};
    // The label is anchored across the button's whole width, so -4 is a margin and not a width: 74
    // - 4 = 70 units, 22 high.
    RectOf(label)->sizeDelta = {-4, 22};
    RectOf(label)->anchoredPosition = {0, 2};
    // The lambda holds its own copy of the screen name, since the reference passed in may be gone
    // by the time of a tap. The screen manager is looked up at the tap, and without one the tap
    // does nothing.
    button->GetComponent<Button>()->onClick.Add(Action::Keyed(strip, static_cast<uintptr_t>(slot), [screen] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(screen);
    }));
    return button;
}

GameObject* BuildEventHUDButtons(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIEventHUDButtons::kScreenName, false);
    auto* strip = root->AddComponent<UIEventHUDButtons>();
    strip->isHud = true;

    GameObject* event = IconButton(root->transform(), "EventButton", 300, kFace);
    GameObject* icon = ScreenTemplates::Panel(event->transform(), "Icon", 0, 8, 46, 46);
    RectOf(icon)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(icon)->pivot = {0.5f, 1};
    RectOf(icon)->anchoredPosition = {0, -4};
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* time = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(event->transform(), "TimeLeft", "", 16));
    RectOf(time)->SetAnchors({0, 0}, {1, 0});
    RectOf(time)->pivot = {0.5f, 0};
    RectOf(time)->sizeDelta = {-4, 22};
    RectOf(time)->anchoredPosition = {0, 2};
    auto* countdown = event->AddComponent<UIEventTextCountdownHelper>();
    countdown->CountdownText = time->GetComponent<Text>();
    countdown->hideSeconds = true;
    auto* button = event->AddComponent<UIEventButton>();
    button->icon = icon->GetComponent<Image>();
    button->countdown = countdown;
    event->GetComponent<Button>()->onClick.Add(Action(button, &UIEventButton::OnClick));
    // Refresh reads the icon and the countdown through their handles and skips the empty ones, so
    // it has to follow the two assignments above to have an effect.
    button->Refresh();
    auto* eventGate = event->AddComponent<UISeasonGate>();
    eventGate->activeInAnySeason = true;
    // AddComponent ran before the field was set, so the gate is checked by hand here to take the
    // setting into account at once.
    eventGate->CheckGate();

    // Beside it in the winter events, the time until Papa Klawz comes back.
    GameObject* snowman = CreateUIObject("SnowmanTimer", event->transform());
    ScreenTemplates::Place(snowman, {1, 0.5f}, {54, 0}, {100, 30});
    GameObject* clock = ScreenTemplates::Panel(snowman->transform(), "Clock", 0, 0, 0, 0);
    RectOf(clock)->StretchToParent();
    clock->GetComponent<Image>()->color = kFace;
    clock->GetComponent<Image>()->raycastTarget = false;
    GameObject* clockText = ScreenTemplates::Label(clock->transform(), "Time", "", 17);
    RectOf(clockText)->StretchToParent();
    Object::DestroyImmediate(clockText->GetComponent<Localize>());  // a time, set in code
    clockText->GetComponent<Text>()->color = {0.72f, 0.86f, 1, 1};
    // The timer and its gate sit on the outer object while the timer's root is the inner panel, so
    // switching that panel off leaves the object that carries both components active.
    auto* timer = snowman->AddComponent<UISnoMonTimer>();
    timer->timerText = clockText->GetComponent<Text>();
    timer->timerRoot = clock;
    auto* winterGate = snowman->AddComponent<UISeasonGate>();
    // These are the same two seasons in which UIEventButton::OnClick opens the snowman screen;
    // change both places together.
    winterGate->activeDuringSeason = SpecialEvent::Winter;
    winterGate->secondaryActiveSeason = SpecialEvent::NewYear;
    winterGate->CheckGate();

    // Below it, a button per event screen, each shown by its gate: the badge track (its chain while
    // an event runs, and a past run's claim) and the event games.
    strip->badgeButton = ScreenButton(strip, 1, "BadgeButton", ScreenNames::SeasonalProgressScreen, "EVENT_BADGE/HUD_BUTTON",
                                      std::string(EventArt::kBadgeFolder) + "Winter3");
    auto* badgeGate = strip->badgeButton->AddComponent<UIBadgeSeasonGate>();
    badgeGate->activeInAnySeason = true;
    badgeGate->CheckGate();
    GameObject* lucky = ScreenButton(strip, 2, "LuckyButton", UILuckyEventScreen::kName, "SEASONAL_LUCKY_EVENT/HUD_BUTTON",
                                     EventController::kSeasonIconFolder + std::string("Lucky"));
    auto* luckyGate = lucky->AddComponent<UISeasonGate>();
    luckyGate->activeDuringSeason = SpecialEvent::Lucky;
    luckyGate->CheckGate();

    strip->eventButton = event;
    return root;
}

} // namespace

void UIEventButton::Awake() {
    // Removing before adding keeps a single subscription even if the component subscribes again.
    // An equal action is built in OnDestroy to take it off.
    const Action refresh(this, &UIEventButton::Refresh);
    EventController::OnSpecialEventUpdate.Remove(refresh);
    EventController::OnSpecialEventUpdate.Add(refresh);
}

// The update event is static and outlives this component, so the subscription has to end here or
// the event would keep an action on a destroyed object.
void UIEventButton::OnDestroy() { EventController::OnSpecialEventUpdate.Remove(Action(this, &UIEventButton::Refresh)); }

// Picture and countdown both follow the active season; with no season the sprite name is emptied.
void UIEventButton::Refresh() {
    const SpecialEvent season = EventController::ACTIVE_SEASON;
    if (Image* image = icon.get())
        image->sprite = season == SpecialEvent::None ? std::string() : EventController::kSeasonIconFolder + std::string(EnumName(season));
    if (UIEventTextCountdownHelper* c = countdown.get()) {
        // The target must be set before the countdown starts, because StartCountDown returns early
        // when its target is not the active season. The last call writes the time now instead of
        // leaving the old text until a tick.
        c->SpecialEventTarget = season;
        c->StartCountDown();
        c->CalculateTimeRemaining();
    }
}

// The team event's button leads to its own screen (which asks for a team first); in the winter
// events the button brings Papa Klawz's visit. The event's info popup is also on the social screen.
void UIEventButton::OnClick() {
    // The season is read at the tap and not stored with the button, so the choice fits the event
    // running at that moment.
    const SpecialEvent season = EventController::ACTIVE_SEASON;
    if (season == SpecialEvent::Heart) {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(UIHeartEventScreen::kName);
        return;
    }
    if (season == SpecialEvent::Winter || season == SpecialEvent::NewYear) {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(UISnowmonBuildScreen::kScreenName);
        return;
    }
    // Seasons without a screen of their own end up here.
    EventController::ShowCurrentEventPopup();
}

void UIEventHUDButtons::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildEventHUDButtons); }
