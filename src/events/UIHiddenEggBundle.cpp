/*
 * Shows a tappable egg on a screen while its place is enabled in GameData, and prepares the Easter
 * info widget. Create builds and wires the objects, Awake hides the egg, and Start looks for the
 * first time and then listens for event updates that look again. A tap or a move to another place
 * hides it. Both components rest on the per-place state in GameData, which the widget clears for
 * an unseen run.
 */
#include "events/UIHiddenEggBundle.h"

#include "core/Localizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "events/EventArt.h"
#include "events/EventController.h"
#include "events/UIEventInfoPopup.h"
#include "events/UIFestiveEggPopup.h"
#include "state/GameDataEvents.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

GameObject* RootOf(const UIHiddenEggBundle& egg) {
    GameObject* root = egg.EggRoot.get();
    return root ? root : egg.gameObject();
}

// Sets the rect to +amount first and swings it to -amount and back, so an amount of 12 rocks
// between 12 and -12 degrees, taking the given seconds each way.
void Rock(RectTransform* rt, float amount, float seconds, Ease ease) {
    if (!rt) return;
    rt->localRotation = Quaternion::Euler(0, 0, amount);
    Tween::RotateZ(rt->gameObject(), -amount, seconds).setEase(ease).setLoopPingPong();
}

} // namespace

void UIHiddenEggBundle::Awake() { RootOf(*this)->SetActive(false); }

void UIHiddenEggBundle::Start() {
    CheckToEnableEgg();
    const Action check(this, &UIHiddenEggBundle::CheckToEnableEgg);
    // Removing before adding keeps the handler registered once.
    EventController::OnSpecialEventUpdate.Remove(check);
    EventController::OnSpecialEventUpdate.Add(check);
}

void UIHiddenEggBundle::OnDestroy() { EventController::OnSpecialEventUpdate.Remove(Action(this, &UIHiddenEggBundle::CheckToEnableEgg)); }

void UIHiddenEggBundle::CheckToEnableEgg() {
    GameObject* root = RootOf(*this);
    // The active check keeps repeated event updates from starting a second rocking on an egg
    // already shown.
    if (root->activeSelf() || !GameData::IsEasterEggLocationEnabled(EggLocEnum)) return;
    root->SetActive(true);
    if (AnimatePingPong) Rock(EggImageRect.get(), AnimateRotateAmount, AnimateTime, AnimateTweenEasing);
}

void UIHiddenEggBundle::MoveTo(Struts::EasterEggUILocations place) {
    if (place == EggLocEnum && RootOf(*this)->activeSelf()) return;  // shown, it stays until tapped
    EggLocEnum = place;
    RootOf(*this)->SetActive(false);
    // Ends the old rocking, since CheckToEnableEgg starts a new one on the same rect.
    if (RectTransform* rt = EggImageRect.get()) Tween::Cancel(rt->gameObject());
    CheckToEnableEgg();
}

void UIHiddenEggBundle::EggClicked() {
    if (ShouldReturnToRoot)
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->CheckBackToRoot();
    UIFestiveEggPopup::CreateFestiveEggFromUI(EggLocEnum);
    RootOf(*this)->SetActive(false);
}

UIHiddenEggBundle* UIHiddenEggBundle::Create(Transform* parent, const std::string& name, Struts::EasterEggUILocations place,
                                             Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* holder = CreateUIObject(name, parent);
    holder->SetActive(false);  // wakes once wired
    ScreenTemplates::Place(holder, anchor, at, size);
    GameObject* egg = ScreenTemplates::Panel(holder->transform(), "Egg", 0, 0, 0, 0);
    RectOf(egg)->StretchToParent();
    auto* image = egg->GetComponent<Image>();
    // The place picks one of four pictures, so places four apart look the same: 1 and 5 both take
    // picture 1.
    image->sprite = EventArt::EggPath(static_cast<int>(place) % 4);
    image->color = Color::White();
    auto* hidden = holder->AddComponent<UIHiddenEggBundle>();
    hidden->EggRoot = egg;
    hidden->EggImageRect = RectOf(egg);
    hidden->EggLocEnum = place;
    hidden->AnimatePingPong = true;
    egg->AddComponent<Button>()->onClick.Add(Action(hidden, &UIHiddenEggBundle::EggClicked));
    // Awake must find EggRoot set, or RootOf would fall back to the holder and hide that instead
    // of the egg.
    holder->SetActive(true);
    return hidden;
}

// ---- the Easter info's widget ----

void UIEggEventStatus::Start() {
    // Without an active payload this is false as well, so the hunt is cleared in that case too.
    const bool seen = EventController::ActiveSeasonPayload && UIEventInfoPopup::HasPopupBeenSeen(*EventController::ActiveSeasonPayload);
    // A run whose info was not seen yet is a new run: its hunt starts afresh.
    if (!seen) GameData::easterUIEggsCollected.assign(engine::EnumCount<Struts::EasterEggUILocations>(), false);
    if (GameObject* start = EggInfoStartRoot.get(); start && EggInfoInProgressRoot) {
        start->SetActive(!seen);
        EggInfoInProgressRoot->SetActive(seen);
    }
    // Read after the reset above, so a fresh hunt shows its own count.
    if (LocalizationParamsManager* params = EggInfoInProgressParams.get())
        params->SetParameterValue(Localizer::NUM_KEY, UIFestiveEggPopup::HiddenEggsCollectedProgress(), false);
    if (RectTransform* basket = EggBundleRect.get()) Tween::RotateZ(basket->gameObject(), -24, 2).setEase(Ease::OutElastic).setLoopPingPong();
}

void UIEggEventStatus::CollectEgg() {
    if (GameData::IsEasterEggLocationEnabled(Struts::EasterEggUILocations::UpdatePopup))
        UIFestiveEggPopup::CreateFestiveEggFromUI(Struts::EasterEggUILocations::UpdatePopup);
}
