/*
 * Awake subscribes to both sides: a slider change writes the scroll position, and a scroll change
 * writes the slider and checks the handle again. OnDestroy removes the same two subscriptions.
 */
#include "ui/widgets/UIScrollSlider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using namespace engine;

void UIScrollSlider::Awake() {
    if (Slider* s = targetSlider.get()) s->onValueChanged.Add(Delegate<void(float)>(this, &UIScrollSlider::OnSliderChanged));
    if (ScrollRect* r = scrollRect.get())
        r->onValueChanged.Add(Delegate<void(Vector2)>(this, &UIScrollSlider::OnScrollChanged));
    // Sets the handle's first state without waiting for a scroll event.
    UpdateHandle();
}

void UIScrollSlider::OnDestroy() {
    if (Slider* s = targetSlider.get()) s->onValueChanged.Remove(Delegate<void(float)>(this, &UIScrollSlider::OnSliderChanged));
    if (ScrollRect* r = scrollRect.get())
        r->onValueChanged.Remove(Delegate<void(Vector2)>(this, &UIScrollSlider::OnScrollChanged));
}

void UIScrollSlider::OnSliderChanged(float value) {
    if (ScrollRect* r = scrollRect.get()) r->set_verticalNormalizedPosition(value);
}

void UIScrollSlider::OnScrollChanged(Vector2 position) {
    if (Slider* s = targetSlider.get()) s->set_normalizedValue(position.y);
    UpdateHandle();
}

void UIScrollSlider::UpdateHandle() {
    ScrollRect* r = scrollRect.get();
    Image* handle = handleImage.get();
    // With no content to measure, the handle stays as it is.
    if (!r || !handle || !r->content) return;
    // A scroll view without a viewport is measured by its own rectangle.
    const RectTransform* viewport = r->viewport ? r->viewport.get() : RectOf(r->gameObject());
    if (!viewport) return;
    // Strictly taller: content of 400 in a viewport of 400 hides the handle, 401 shows it.
    const bool scrolls = r->content->rect().height > viewport->rect().height;
    if (handle->enabled() != scrolls) handle->set_enabled(scrolls);
}
