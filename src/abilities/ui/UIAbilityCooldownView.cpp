/*
 * Shows an ability's cooldown or in-use time as a circle and a text, moving the circle smoothly
 * although the counters behind it change in steps. Each state change goes through UpdateView,
 * which stops the running routine, starts the one for the new state and switches the two roots.
 * The routines aim one count ahead with the fill functions and let Glide cover the way. They start
 * only on an active object, so OnEnable picks up the state again after the view was hidden.
 */
#include "abilities/ui/UIAbilityCooldownView.h"

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Delegate;
using State = Ability::AbilityState;

namespace {
void SetActiveAbilityCooldownView(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}
void ShowText(engine::Text* text, const std::string& value) {
    if (text && text->isActiveAndEnabled()) text->text = value;
}
} // namespace

float UIAbilityCooldownView::CooldownFill(int32_t k) const {
    if (!targetAbility || targetAbility->BaseCoolDown == 0) return 0;
    // The circle fills as the wait runs out; k looks that many counts ahead. With a BaseCoolDown
    // of 20 and a CoolDown of 5, k = 0 gives 0.75 and k = 1 gives 0.8.
    return 1.0f - static_cast<float>(targetAbility->CoolDown - k) / static_cast<float>(targetAbility->BaseCoolDown);
}

float UIAbilityCooldownView::InUseFill(int32_t k) const {
    // The enchant spell and the bucket have no in-use time of their own: their circle stays empty.
    if (!targetAbility || targetAbility->BaseDuration <= 0) return 0;
    // Runs the other way: 3 left of 10 gives 0.3, and one count ahead 0.2.
    return (targetAbility->Duration - static_cast<float>(k)) / targetAbility->BaseDuration;
}

float UIAbilityCooldownView::Glide(float from, float to, float since) {
    return engine::Mathf::Lerp(from, to, (engine::Time::time - since) / c_tickTime);
}

// ---- target and state ----

void UIAbilityCooldownView::Listen(bool add) {
    const Delegate<void(State, State)> handler(this, &UIAbilityCooldownView::CheckChangedState);
    // The handler comes off listened_, not targetAbility, because SetTargetAbility has already put
    // the new ability there.
    if (listened_) listened_->OnAbilityStateChange.Remove(handler);
    listened_ = add ? targetAbility : nullptr;
    if (listened_) listened_->OnAbilityStateChange.Add(handler);
}

void UIAbilityCooldownView::SetTargetAbility(Ability* ability) {
    targetAbility = ability;
    Listen(true);
    if (targetAbility) UpdateView(targetAbility->CurrentAbilityState(), false);
}

void UIAbilityCooldownView::CheckChangedState(State, State newState) { UpdateView(newState, false); }

void UIAbilityCooldownView::UpdateView(State state, bool forceSet) {
    // Without this stop, a state change would leave the endless loop of the former state writing
    // to its circle and text.
    StopRoutines();
    const bool shown = gameObject()->activeInHierarchy();
    if (state == State::OnCoolDown) {
        if (forceSet && cooldownCircleIndicator) cooldownCircleIndicator->fillAmount = CooldownFill(0);
        if (shown) CooldownCoroutine = StartCoroutine(CooldownRoutine());
    } else if (state == State::InUse) {
        if (shown) InUseCoroutine = StartCoroutine(InUseRoutine(forceSet));
    }
    SetActiveAbilityCooldownView(inUseRoot.get(), state == State::InUse);
    SetActiveAbilityCooldownView(cooldownRoot.get(), state == State::OnCoolDown);
}

void UIAbilityCooldownView::StopRoutines() {
    if (CooldownCoroutine) StopCoroutine(CooldownCoroutine);
    if (InUseCoroutine) StopCoroutine(InUseCoroutine);
    CooldownCoroutine = InUseCoroutine = 0;
}

// ---- the display routines: a first pass at once, then one at the end of every frame ----

engine::Routine UIAbilityCooldownView::CooldownRoutine() {
    if (!targetAbility) co_return;
    Ability* a = targetAbility;
    auto pickText = [this](bool big) {
        if (cooldownTextBigDigit) SetActiveAbilityCooldownView(cooldownTextBigDigit->gameObject(), big);
        if (cooldownText) SetActiveAbilityCooldownView(cooldownText->gameObject(), !big);
    };
    bool big = a->CoolDownTextBig;
    pickText(big);
    // Seeding with the present value makes the first pass see a change and glide from there: 0.75
    // to 0.8 for a CoolDown of 5 out of 20. When CoolDown drops to 4, the next glide starts at
    // 0.8, where the last one aimed.
    m_targetTickValueCD = CooldownFill(0);
    for (;;) {
        const float next = CooldownFill(1);
        if (next != m_targetTickValueCD) {
            m_lastTickValueCD = m_targetTickValueCD;
            m_lastTickTimeCD = engine::Time::time;
            m_targetTickValueCD = next;
        }
        if (cooldownCircleIndicator)
            cooldownCircleIndicator->fillAmount = Glide(m_lastTickValueCD, m_targetTickValueCD, m_lastTickTimeCD);
        if (a->CoolDownTextBig != big) pickText(big = a->CoolDownTextBig);
        ShowText(cooldownText.get(), a->CoolDownText);
        ShowText(cooldownTextBigDigit.get(), a->CoolDownText);
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Routine UIAbilityCooldownView::InUseRoutine(bool fromCurrentValue) {
    if (!targetAbility) co_return;
    Ability* a = targetAbility;
    m_targetTickValueDur = InUseFill(0);
    bool firstTick = fromCurrentValue;
    for (;;) {
        const float next = InUseFill(1);
        // firstTick starts the circle from the ability's real value; otherwise the glide goes on
        // from what the circle shows, so a changed Duration causes no jump. It also forces a start
        // when both fills are 0, as with a BaseDuration of 0.
        if (next != m_targetTickValueDur || firstTick) {
            m_lastTickTimeDur = engine::Time::time;
            m_lastTickValueDur = firstTick                  ? InUseFill(0)
                                 : durationCircleIndicator ? durationCircleIndicator->fillAmount
                                                           : m_targetTickValueDur;
            m_targetTickValueDur = next;
            firstTick = false;
        }
        if (durationCircleIndicator)
            durationCircleIndicator->fillAmount = Glide(m_lastTickValueDur, m_targetTickValueDur, m_lastTickTimeDur);
        ShowText(durationText.get(), a->DurationText);
        co_await engine::WaitForEndOfFrame{};
    }
}

// ---- lifecycle ----

void UIAbilityCooldownView::OnEnable() {
    if (!targetAbility) return;
    Listen(true);
    // Forced, since the circles may still hold a fill from before the object was hidden.
    UpdateView(targetAbility->CurrentAbilityState(), true);
}

void UIAbilityCooldownView::OnDisable() {
    StopRoutines();
    Listen(false);
}

// After OnDisable listened_ is already null, and this removes nothing more.
void UIAbilityCooldownView::OnDestroy() { Listen(false); }
