/*
 * Both starters hand a coroutine a callback that ends in DoTrigger, which raises the event with
 * this component's object as the selected one.
 */
#include "ui/widgets/UIDelayTrigger.h"

#include "core/CoroutineUtility.h"

using namespace engine;

void UIDelayTrigger::StartTimerTrigger() {
    Handle<UIDelayTrigger> self(this);
    StartCoroutine(CoroutineUtility::SimpleTimer(delay, [self] {
        // Tested when the wait ends, so a component destroyed meanwhile raises nothing.
        if (self) self->DoTrigger();
    }));
}

void UIDelayTrigger::StartFrameTrigger() {
    Handle<UIDelayTrigger> self(this);
    StartCoroutine(CoroutineUtility::SimpleWaitFrame([self] {
        if (self) self->DoTrigger();
    }));
}

void UIDelayTrigger::DoTrigger() {
    BaseEventData data;
    data.selectedObject = gameObject();
    trigger.Invoke(data);
}
