/*
 * Hides the group on start, then fades it on request and raises the callback once the tween
 * completes.
 */
#include "ui/widgets/UITweenCanvas.h"

#include "engine/Tween.h"
#include "engine/ui/Canvas.h"

using namespace engine;

void UITweenCanvas::Start() {
    if (CanvasGroupComponent) CanvasGroupComponent->alpha = 0;
}

void UITweenCanvas::StartTween() {
    CanvasGroup* group = CanvasGroupComponent.get();
    if (!group) return;
    // The fade runs on the group's object and can end after this component is gone.
    Handle<UITweenCanvas> self(this);
    Tween::Alpha(group->gameObject(), EndValue, TweenTime).setOnComplete([self] {
        if (self) self->OnCompleteCallback.Invoke();
    });
}
