/*
 * The delayed methods pass the immediate ones to Schedule, which keeps the one waiting request in
 * pending_.
 */
#include "ui/widgets/UISetActive.h"

#include "engine/Tween.h"
#include "ui/widgets/DelayedCall.h"

using namespace engine;

void UISetActive::SetTargetActive() {
    if (GameObject* go = target.get()) go->SetActive(true);
    // Raised even when the target is missing or was already active.
    if (withDelegate) onActivate.Invoke();
}

void UISetActive::SetTargetDisabled() {
    if (GameObject* go = target.get()) go->SetActive(false);
    if (withDelegate) onDeactivate.Invoke();
}

void UISetActive::ToggleTargetActive() {
    GameObject* go = target.get();
    // A missing target counts as hidden, so only onActivate can be raised for it.
    if (go && go->activeInHierarchy()) SetTargetDisabled();
    else SetTargetActive();
}

void UISetActive::Schedule(void (UISetActive::*call)()) {
    Tween::Cancel(pending_);
    pending_ = DelayedCall::After(this, delay, call);
}

void UISetActive::DelayActive() { Schedule(&UISetActive::SetTargetActive); }
void UISetActive::DelayDisable() { Schedule(&UISetActive::SetTargetDisabled); }
// The direction is chosen when the delay ends, from the target's state at that time.
void UISetActive::DelayToggle() { Schedule(&UISetActive::ToggleTargetActive); }

bool UISetActive::HasPending() const { return Tween::IsTweening(pending_); }
