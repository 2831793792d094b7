/*
 * Builds one info popup template per event kind and runs the popup from fade-in to removal. The
 * builder leaves the popup transparent and inert; SetupPopup then takes the event's payload,
 * starts the time text, fades the popup in and unlocks it after a delay that depends on whether
 * this run was seen before. The go button completes the popup, which records the run, fades out
 * and removes the screen. A small layout component restacks the lines above the button whenever
 * their text or the box's width changes.
 */
#include "events/UIEventInfoPopup.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/Localizer.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventArt.h"
#include "events/EventController.h"
#include "events/UIHiddenEggBundle.h"
#include "state/GameDataEvents.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIUtility.h"

using namespace engine;

namespace {

constexpr Color kEventInfoPopupPanel{0.13f, 0.16f, 0.24f, 1};
constexpr Color kGo{0.85f, 0.55f, 0.15f, 1};
// The box's lower part, in its units from its foot: the button, then the lines above it up to the
// body's top.
constexpr float kEventInfoButtonTop = 100, kEventInfoBodyTop = 280, kEventInfoLineGap = 4;

// The lines between the body and the button stand one above another from the button up, each as
// tall as its shown text wraps to (one line at least); the body takes what is left above them.
// Laid again when a line's text or the box's width changes.
class EventInfoLines : public Component {
public:
    Handle<RectTransform> body;
    std::vector<Handle<RectTransform>> lines;  // from the button up

    // Joins the shown texts into one string and compares it with the last one laid out, so a line
    // that appears, disappears or changes its wording causes a new layout. It runs late in the
    // frame, after text changes made in ordinary updates.
    void LateUpdate() override {
        std::string now;
        for (const auto& line : lines)
            if (const Text* t = Shown(line.get())) now += t->text + '\n';
        RectTransform* b = body.get();
        // The width starts at -1, which no real box has, so the first pass lays out even when no
        // line is shown.
        if (!b || (now == laid_ && b->rect().width == width_)) return;
        laid_ = now;
        width_ = b->rect().width;
        float y = kEventInfoButtonTop + kEventInfoLineGap * 2;
        for (const auto& line : lines) {
            RectTransform* rt = line.get();
            const Text* t = Shown(rt);
            if (!rt || !t) continue;
            const float oneLine = t->PreferredSize().y;
            // The first size is measured without a width limit and the second wrapped to the
            // line's width; the larger of the two counts.
            const float h = std::max(oneLine, t->PreferredSize(rt->rect().width).y);
            Stand(*rt, y, h);
            y += h + kEventInfoLineGap;
        }
        // Long lines can climb past the body's top at 280, and the clamp then gives the body no
        // height instead of a negative one.
        Stand(*b, y, std::max(0.0f, kEventInfoBodyTop - y));
    }

private:
    // The text a line shows: its own, or its shown child's.
    static const Text* Shown(const RectTransform* line) {
        // A hidden line yields null and takes no room in the stack. For the egg hunt, whose two
        // labels share one parent, the search returns the first label that is active.
        if (!line || !line->gameObject()->activeInHierarchy()) return nullptr;
        for (const Text* t : line->gameObject()->GetComponentsInChildren<Text>())
            if (t->gameObject()->activeInHierarchy()) return t;
        return nullptr;
    }
    // Only the vertical offset and the height are written, so a line keeps its own x and width.
    static void Stand(RectTransform& rt, float bottom, float height) {
        rt.SetAnchors({0.5f, 0}, {0.5f, 0});
        rt.pivot = {0.5f, 0};
        rt.anchoredPosition.y = bottom;
        rt.sizeDelta.y = height;
    }
    std::string laid_;
    float width_ = -1;
};

// The Easter hunt: what it is before the run's info was seen, how many eggs are found after, the
// basket, and the info's own hidden egg.
RectTransform* AddEggHunt(GameObject* box) {
    GameObject* hunt = CreateUIObject("EggEventStatus", box->transform());
    ScreenTemplates::Place(hunt, {0.5f, 0}, {0, 108}, {420, 40});
    GameObject* start = ScreenTemplates::Label(hunt->transform(), "Start", "EGG_EVENT/HUNT_START", 20);
    RectOf(start)->StretchToParent();
    // ParamLabel fills this pointer in, and the status component below needs it to reach the
    // label's parameters.
    LocalizationParamsManager* params = nullptr;
    GameObject* progress = ScreenTemplates::ParamLabel(hunt->transform(), "InProgress", "EGG_EVENT/HUNT_PROGRESS", 20, &params);
    RectOf(progress)->StretchToParent();
    GameObject* basket = ScreenTemplates::Panel(box->transform(), "EggBasket", 0, 0, 0, 0);
    ScreenTemplates::Place(basket, {1, 1}, {-60, -200}, {56, 72});
    basket->GetComponent<Image>()->sprite = EventArt::EggPath(0);
    basket->GetComponent<Image>()->color = Color::White();
    basket->GetComponent<Image>()->raycastTarget = false;
    auto* status = hunt->AddComponent<UIEggEventStatus>();
    status->EggInfoStartRoot = start;
    status->EggInfoInProgressRoot = progress;
    status->EggInfoInProgressParams = params;
    status->EggBundleRect = RectOf(basket);
    UIHiddenEggBundle* egg = UIHiddenEggBundle::Create(box->transform(), "HiddenEgg", Struts::EasterEggUILocations::UpdatePopup, {0, 1},
                                                       {60, -200}, {34, 44});
    egg->ShouldReturnToRoot = false;
    return RectOf(hunt);
}

GameObject* BuildPopup(Transform* parent, SpecialEvent season) {
    const std::string kind(EnumName(season));
    GameObject* root = ScreenTemplates::ScreenRoot(parent, EventController::kInfoPopupPrefix + kind, false);
    // Hidden and inert until SetupPopup fades it in.
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.7f};

    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 470, 560);
    box->GetComponent<Image>()->color = kEventInfoPopupPanel;
    GameObject* heading = ScreenTemplates::Label(box->transform(), "Heading", "EVENTS/INFO_TITLE", 24);
    ScreenTemplates::Place(heading, {0.5f, 1}, {0, -36}, {430, 40});
    ScreenTemplates::FitToOneLine(heading);
    // A season without a term key gets an empty term instead of failing on the missing value.
    GameObject* name = ScreenTemplates::Label(box->transform(), "EventName", Localizer::GetTermKey(season).value_or(""), 40);
    ScreenTemplates::Place(name, {0.5f, 1}, {0, -84}, {430, 56});
    ScreenTemplates::FitToOneLine(name);
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "EventIcon", 0, 0, 150, 150);
    ScreenTemplates::Place(icon, {0.5f, 1}, {0, -200}, {150, 150});
    icon->GetComponent<Image>()->sprite = EventController::kSeasonIconFolder + kind;
    icon->GetComponent<Image>()->raycastTarget = false;
    std::string upper = kind;
    // The cast to unsigned char matters because toupper is undefined for negative char values. A
    // kind named Easter gives the term EVENTS/INFO_BODY_EASTER.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    GameObject* body = ScreenTemplates::Label(box->transform(), "Body", "EVENTS/INFO_BODY_" + upper, 22);
    ScreenTemplates::Place(body, {0.5f, 0.5f}, {0, -60}, {420, 120});
    GameObject* time = ScreenTemplates::Label(box->transform(), "TimeRemaining", "", 26);
    ScreenTemplates::Place(time, {0.5f, 0}, {0, 150}, {420, 40});
    time->GetComponent<Text>()->color = {1, 0.85f, 0.4f, 1};
    GameObject* go = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "EVENTS/INFO_GO", 0, 0, 240, 70);
    // The button is 70 high, so a centre at 100 - 35 = 65 puts its top edge on
    // kEventInfoButtonTop, from which the lines are stacked.
    ScreenTemplates::Place(go, {0.5f, 0}, {0, kEventInfoButtonTop - 35}, {240, 70});
    go->GetComponent<Image>()->color = kGo;

    auto* lines = box->AddComponent<EventInfoLines>();
    lines->body = RectOf(body);
    // The order of insertion is the order from the button up: the egg hunt goes in first and so
    // stands below the time.
    if (season == SpecialEvent::Easter) lines->lines.emplace_back(AddEggHunt(box));
    lines->lines.emplace_back(RectOf(time));

    auto* popup = root->AddComponent<UIEventInfoPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->RootCG = group;
    popup->TimeRemainingText = time->GetComponent<Text>();
    go->GetComponent<Button>()->onClick.Add(Action(popup, &UIEventInfoPopup::CompletePopup));
    return root;
}

} // namespace

// A payload without an id counts as seen. It therefore gets the short lock, and MarkPopupSeen
// never stores an empty id.
bool UIEventInfoPopup::HasPopupBeenSeen(const EventPayload& eventData) {
    const std::string id = eventData.GetUniqueID();
    if (id.empty()) return true;
    const auto& seen = GameData::eventPopupsSeen;
    return std::find(seen.begin(), seen.end(), id) != seen.end();
}

void UIEventInfoPopup::Awake() {
    if (CanvasGroup* cg = RootCG.get()) {
        cg->alpha = 0;
        cg->interactable = false;
    }
}

void UIEventInfoPopup::SetupPopup(const EventPayload& eventData) {
    currentEventPayload = eventData;
    // A second setup must stop the old countdown first, or two routines would each take a second
    // off the same counter.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = 0;
    // The remaining seconds belong to the active season, so a payload for another event starts no
    // countdown.
    if (TimeRemainingText && eventData.GetEvent() == EventController::ACTIVE_SEASON) {
        secondsRemaining = EventController::SecondsTillEventExpires();
        countdown_ = StartCoroutine(CountDown());
    }
    if (CanvasGroup* cg = RootCG.get()) Tween::Alpha(cg->gameObject(), 1.0f, kFadeInSeconds);
    // The lock runs from this call and overlaps the one second fade: a run seen before takes taps
    // at 0.5 s, halfway through it, and a new one at 3 s.
    StartCoroutine(UnlockAfter(HasPopupBeenSeen(eventData) ? kSeenShowLockSeconds : kFirstShowLockSeconds));
}

void UIEventInfoPopup::UpdateTimeText() {
    Text* text = TimeRemainingText.get();
    if (!text) return;
    // Below one second the text is cleared and the count is left alone, so it does not run on into
    // negative numbers.
    if (secondsRemaining < 1) {
        text->text.clear();
        return;
    }
    if (secondsRemaining >= kDay) {
        // Whole days are cut, not rounded: 172799 seconds show as 1 with the singular term, and
        // 172800 show as 2 with the plural one.
        const std::string term = secondsRemaining < 2 * kDay ? "EVENTS/DAYREMAIN" : "EVENTS/DAYSREMAIN";
        text->text = std::to_string(secondsRemaining / kDay) + " " + LocalizationManager::GetTranslation(term);
        timeWordSpacing = kDaysWordSpacing;
    } else {
        text->text = BrelvoxNew::UIUtility::SecondsToClockString(secondsRemaining, true);
        timeWordSpacing = kClockWordSpacing;
    }
    // The count drops after the text is written, so the first tick shows the full value that
    // SetupPopup read.
    --secondsRemaining;
}

Routine UIEventInfoPopup::CountDown() {
    for (;;) {
        UpdateTimeText();
        co_await WaitForSeconds{1.0f};
    }
}

Routine UIEventInfoPopup::UnlockAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    // The handle is read again after the wait because the group may have been destroyed meanwhile.
    if (CanvasGroup* cg = RootCG.get()) cg->interactable = true;
}

void UIEventInfoPopup::CompletePopup() {
    // The run is marked before the fade starts, so it counts as seen even if the screen goes away
    // during the fade. Switching interaction off then keeps a second tap from completing it again.
    MarkPopupSeen();
    if (CanvasGroup* cg = RootCG.get()) {
        cg->interactable = false;
        Tween::Alpha(cg->gameObject(), 0.0f, kFadeOutSeconds);
    }
    StartCoroutine(RemoveAfter(kFadeOutSeconds));
}

Routine UIEventInfoPopup::RemoveAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    RemoveSelf();
}

void UIEventInfoPopup::MarkPopupSeen() const {
    const std::string id = currentEventPayload.GetUniqueID();
    // The list is searched first, so completing the same run again adds no duplicate.
    if (id.empty() || HasPopupBeenSeen(currentEventPayload)) return;
    GameData::eventPopupsSeen.push_back(id);
}

void UIEventInfoPopup::RegisterTemplates() {
    for (SpecialEvent season : EnumValues<SpecialEvent>()) {
        if (season == SpecialEvent::None) continue;
        // The builder runs later than this loop, so it captures the season by value.
        Resources::RegisterTemplate(ScreenNames::TemplatePath(EventController::kInfoPopupPrefix + std::string(EnumName(season))),
                                    [season](Transform* parent) { return BuildPopup(parent, season); });
    }
}
