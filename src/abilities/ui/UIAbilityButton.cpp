/*
 * Draws one ability slot from AbilityController's static slot array and passes taps back to that
 * controller. OnEnable subscribes to slot changes, attaches to the current ability through
 * ListenTo and redraws; OnDisable drops both kinds of subscription. The ability's events then lead
 * to the icon, the stack counters or a floating label, while a slot change moves the subscriptions
 * to the new ability first. listened_ remembers which ability holds the handlers, since by then
 * the slot may already have another.
 */
#include "abilities/ui/UIAbilityButton.h"

#include <algorithm>

#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityCooldownView.h"
#include "engine/Application.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabbedWindow.h"

using engine::Delegate;
using engine::GameObject;
using State = Ability::AbilityState;

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;

void SetActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// The HUD's empty-slot offer: the ability tab of the equip menu, or the chests.
void ShowScreen(const char* name, int32_t tab) {
    UIScreenManager* m = UIScreenManager::Instance.get();
    if (!m) return;
    m->Show(name);
    // A negative tab means that no tab is chosen, as in the chest offer's -1.
    if (tab < 0) return;
    if (auto* screen = m->GetActiveScreen(name))
        if (auto* tabs = screen->GetComponent<UITabbedWindow>()) tabs->ShowTabIndex(tab);
}

} // namespace

Ability* UIAbilityButton::CurrentAbility() const {
    if (abilityIndex < 0 || abilityIndex >= AbilityController::MAX_ABILITY_SLOTS) return nullptr;
    return AbilityController::AbilitiesEquipped[static_cast<size_t>(abilityIndex)];
}

// ---- the tap ----

void UIAbilityButton::Activate() {
    if (CurrentAbility()) {
        AbilityController::ActivateAbility(abilityIndex);
        return;
    }
    UISimplePopup::CreatePopup_TwoButton(
        kEmptyTitle, kEmptyBody, false, [] { ShowScreen(ScreenNames::PlayerEquipMenu, 0); },
        [] { ShowScreen(ScreenNames::ChestScreen, -1); }, kEmptyEquip, kEmptyChest, true, true);
}

// ---- drawing ----

void UIAbilityButton::ShowLockedOrEmpty() {
    // The unlocked count is also the index of the first slot still locked. With 3 unlocked, button
    // 2 loses its lock, button 3 shows it, and button 4 leaves lockRoot as it was. The last line
    // decides emptyRoot in each case, from the slot's content alone.
    const int32_t n = AbilityController::CurrentAbilitySlotsUnlocked;
    if (abilityIndex < n) {
        SetActive(lockRoot.get(), false);
        SetActive(emptyRoot.get(), false);
    } else if (abilityIndex == n) {
        SetActive(lockRoot.get(), true);
        SetActive(emptyRoot.get(), false);
    }
    SetActive(activeRoot.get(), true);
    SetActive(emptyRoot.get(), CurrentAbility() == nullptr);
}

void UIAbilityButton::UpdateIcon() {
    Ability* a = CurrentAbility();
    if (abilityIcon) abilityIcon->sprite = a ? a->AbilityIcon() : emptyIcon;
    if (!a) ShowLockedOrEmpty();
}

void UIAbilityButton::UpdateStacksView() {
    Ability* a = CurrentAbility();
    const int32_t s = a ? a->StackableUsageLevel() : 0;
    // At most one counter shows: 0 stacks give neither, 99 gives "+99" in the small one and 100
    // gives "+100" in the big one. A locked or non-stackable ability shows neither, whatever its
    // level.
    const bool counts = a && a->IsStackableAbility && a->IsUnlocked();
    const bool big = counts && s >= 100;
    const bool small = counts && s >= 1 && !big;
    const std::string label = "+" + std::to_string(s);
    if (stackableText) {
        stackableText->text = small ? label : "";
        SetActive(stackRoot.get(), small);
    }
    if (topStackableText) {
        topStackableText->text = big ? label : "";
        SetActive(topStackRoot.get(), big);
    }
}

float UIAbilityButton::TopStackScale(int32_t stacks) {
    if (stacks <= 100) return 1.0f;
    // 550 stacks give 1 + 450 / 900 = 1.5; from 1000 on the cap holds it at 2.
    return std::min(2.0f, 1.0f + static_cast<float>(stacks - 100) / 900.0f);
}

void UIAbilityButton::Pulse(GameObject* root, float rest) {
    if (!root) return;
    // Cancelling first lets quick stack gains restart the pulse rather than run two scalings on
    // one object.
    engine::Tween::Cancel(root);
    engine::Tween::Scale(root, {kPulseScale * rest, kPulseScale * rest, 1}, kPulseSeconds)
        .setEase(engine::Ease::InOutCubic)
        .setOnComplete([h = engine::Handle<GameObject>(root), rest] {
            // The object may be destroyed while it is still growing, so the shrink looks it up
            // again through the handle.
            if (GameObject* go = h.get())
                engine::Tween::Scale(go, {rest, rest, 1}, kPulseSeconds).setEase(engine::Ease::InOutCubic);
        });
}

// ---- handlers ----

void UIAbilityButton::OnStackableLevelChange(int32_t oldLevel, int32_t newLevel) {
    if (newLevel > oldLevel) {
        Ability* a = CurrentAbility();
        // Both roots are pulsed, since the rise may carry the count across 100 and so change which
        // one shows; the redraw below then settles that.
        Pulse(stackRoot.get(), 1.0f);
        Pulse(topStackRoot.get(), TopStackScale(a ? a->StackableUsageLevel() : 0));
    }
    UpdateStacksView();
}

void UIAbilityButton::CheckChangedState(State, State) {
    UpdateStacksView();
    UpdateIcon();
}

void UIAbilityButton::CurrentAbility_UpdateAbilityIcon() { UpdateIcon(); }

void UIAbilityButton::OnAbilityChange(Ability*, Ability* newAbility) {
    Ability* now = CurrentAbility();
    // The event is shared by all slots. If this slot holds something other than newAbility,
    // neither branch runs and the button stays as it is.
    if (now && now == newAbility) {
        ListenTo(now);
        UpdateIcon();
        UpdateStacksView();
        if (cooldownView) cooldownView->SetTargetAbility(now);
        ShowLockedOrEmpty();
    } else if (!now) {
        ListenTo(nullptr);
        if (cooldownView) cooldownView->SetTargetAbility(nullptr);
        ShowLockedOrEmpty();
    }
}

void UIAbilityButton::Float(const std::string& text, float x) {
    GUI_pointsHUD* hud = GUI_pointsHUD::Instance.get();
    engine::RectTransform* rt = engine::RectOf(gameObject());
    if (!hud || !rt) return;
    // The floating labels measure y from the top of the screen.
    const float y = static_cast<float>(engine::Screen::height) - rt->WorldRect().center().y;
    hud->displayPickPlus(text, false, false, engine::Vector2{x, y}, kLabelSeconds);
}

void UIAbilityButton::OnAbilityCooldownReduced(int32_t seconds) {
    engine::RectTransform* rt = engine::RectOf(gameObject());
    if (rt) Float("-" + std::to_string(seconds) + "s", rt->WorldRect().center().x);
}

void UIAbilityButton::OnAbilityActivateFail(const std::string& term) {
    if (term.empty()) return;
    std::string text;
    if (!engine::LocalizationManager::TryGetTranslation(term, text)) text = term;  // a missing text still reads
    // Here x is a share of the screen's width, not the button's centre: 0.65 * 1920 = 1248 in
    // landscape.
    const float share = GUIextensions::IsLandscape ? 0.65f : 0.5f;
    Float(text, share * static_cast<float>(engine::Screen::width));
}

// ---- subscriptions ----

void UIAbilityButton::ListenTo(Ability* ability) {
    const Delegate<void(State, State)> state(this, &UIAbilityButton::CheckChangedState);
    const engine::Action icon(this, &UIAbilityButton::CurrentAbility_UpdateAbilityIcon);
    const Delegate<void(int32_t, int32_t)> stack(this, &UIAbilityButton::OnStackableLevelChange);
    const Delegate<void(int32_t)> reduced(this, &UIAbilityButton::OnAbilityCooldownReduced);
    const Delegate<void(const std::string&)> fail(this, &UIAbilityButton::OnAbilityActivateFail);
    auto each = [&](Ability* a, bool add) {
        auto both = [add](auto& event, const auto& handler) {
            // Removing before adding keeps the handler on the event once, even when the same
            // ability is passed again.
            event.Remove(handler);
            if (add) event.Add(handler);
        };
        both(a->OnAbilityStateChange, state);
        both(a->OnAbilityIconUpdate, icon);
        both(a->OnStackableLevelChange, stack);
        both(a->OnAbilityCooldownReduced, reduced);
        both(a->OnAbilityActivateFail, fail);
    };
    // The old ability is still dereferenced here, so it has to outlive the subscription.
    if (listened_) each(listened_, false);
    listened_ = ability;
    if (listened_) each(listened_, true);
}

void UIAbilityButton::OnEnable() {
    const Delegate<void(Ability*, Ability*)> change(this, &UIAbilityButton::OnAbilityChange);
    AbilityController::OnAbilityChange.Remove(change);
    AbilityController::OnAbilityChange.Add(change);
    Ability* a = CurrentAbility();
    ListenTo(a);
    UpdateIcon();
    if (cooldownView) cooldownView->SetTargetAbility(a);
    UpdateStacksView();
    // UpdateIcon reaches this only for an empty slot, so a filled one needs its marks set here.
    ShowLockedOrEmpty();
}

void UIAbilityButton::OnDisable() {
    AbilityController::OnAbilityChange.Remove(Delegate<void(Ability*, Ability*)>(this, &UIAbilityButton::OnAbilityChange));
    ListenTo(nullptr);
}
