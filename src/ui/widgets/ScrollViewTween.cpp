/*
 * Works out the content's vertical position in WantedY, which both scrolls ask first; one then
 * tweens the content there and the other sets it at once.
 */
#include "ui/widgets/ScrollViewTween.h"

#include <algorithm>

#include "engine/ui/RectLocalPosition.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {
// Without a viewport of its own, the scroll view's object serves as one.
RectTransform* ViewportOf(const ScrollRect& s) { return s.viewport ? s.viewport.get() : RectOf(s.gameObject()); }
} // namespace

bool ScrollViewTween::WantedY(const RectTransform& target, float& y) const {
    ScrollRect* s = scrollRect.get();
    RectTransform* content = s ? s->content.get() : nullptr;
    RectTransform* viewport = s ? ViewportOf(*s) : nullptr;
    if (!content || !viewport) return false;
    // With content 1000 high in a viewport of 400 this is 600: a child at y -250 gives 250, one at
    // -800 is held to 600.
    const float scrollable = content->rect().height - viewport->rect().height;
    if (scrollable < 0) return false;
    // No lower limit: a child above the top scrolls the content past its start.
    y = std::min(-LocalPosition(target).y, scrollable);
    return true;
}

void ScrollViewTween::ScrollToScrollviewChild(RectTransform* target) {
    float y = 0;
    if (!target || !WantedY(*target, y)) return;
    // WantedY returned true, so scrollRect and its content are known to be there.
    RectTransform* content = scrollRect->content.get();
    Tween::Move(content->gameObject(), Vector3(LocalPosition(*target).x, y, target->localPosition.z), scrollTime)
        .setEase(easeType);
}

void ScrollViewTween::SnapToScrollviewChild(RectTransform* target) {
    float y = 0;
    if (!target || !WantedY(*target, y)) return;
    RectTransform* content = scrollRect->content.get();
    SetLocalPosition(*content, {LocalPosition(*content).x, y});
}

void ScrollViewTween::ResetPosition() {
    if (ScrollRect* s = scrollRect.get())
        if (RectTransform* content = s->content.get()) content->anchoredPosition = {0, 0};
}
