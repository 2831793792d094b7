/*
 * Keeps an arrow and the highlight colours in step with the chosen tab. A request by index waits
 * for the end of the frame, then looks up the tab's button, recolours the highlights and starts a
 * tween. The tween writes only to m_rect, and Update copies its x to the arrow each frame. Init
 * must have run before Update moves anything.
 */
#include "ui/widgets/UITabArrowIndicator.h"

#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLocalPosition.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void UITabArrowIndicator::Start() { Init(); }

void UITabArrowIndicator::Init() {
    if (m_init) return;
    m_init = true;
    if (RectTransform* arrow = arrowIndicatorTransform.get()) {
        // Update writes m_rect.x back to the arrow from now on, so it must first hold the arrow's
        // own x, or the arrow would jump.
        const Rect r = arrow->rect();
        m_rect = {LocalPosition(*arrow).x, r.y, r.width, r.height};
    }
    ResetToStartingState();
}

void UITabArrowIndicator::Update() {
    RectTransform* arrow = arrowIndicatorTransform.get();
    if (!m_init || !arrow) return;
    SetLocalPosition(*arrow, {m_rect.x, LocalPosition(*arrow).y});
}

void UITabArrowIndicator::ResetToStartingState() {
    // The colours change at once, while m_CurrentIndex follows only when the coroutine reaches
    // MoveToTargetRectCenter.
    StartCoroutine(SendAtEndOfFrame(defaultTabIndex));
    ToggleIndexColor(defaultTabIndex);
}

void UITabArrowIndicator::SelectTargetIndex(int32_t p_index) {
    if (IsValidIndex(p_index)) StartCoroutine(SendAtEndOfFrame(p_index));
}

Routine UITabArrowIndicator::SendAtEndOfFrame(int32_t p_index) {
    co_await WaitForEndOfFrame{};
    // The tabs may have changed in the meantime.
    if (IsValidIndex(p_index)) MoveToTargetRectCenter(tabTargetData[static_cast<size_t>(p_index)].moveTarget.get());
}

void UITabArrowIndicator::ToggleIndexColor(int32_t index) {
    if (!IsValidIndex(index)) return;
    for (int32_t i = 0; i < TabCount(); ++i) {
        const TabArrowGroup& tab = tabTargetData[static_cast<size_t>(i)];
        if (Graphic* g = tab.highlightTarget.get()) g->color = i == index ? kSelectedColor : tab.defaultColor;
    }
}

void UITabArrowIndicator::MoveToTargetRectCenter(RectTransform* p_target) {
    if (!p_target || !arrowIndicatorTransform) return;
    // A target that is no tab's button leaves the colours and the index alone, yet the arrow still
    // slides to it.
    for (int32_t i = 0; i < TabCount(); ++i)
        if (tabTargetData[static_cast<size_t>(i)].moveTarget.get() == p_target) {
            ToggleIndexColor(i);
            m_CurrentIndex = i;
        }
    // One slide at a time, so a quick second choice does not fight the first.
    Tween::Cancel(slide_);
    Handle<UITabArrowIndicator> self(this);
    // m_rect holds the point the last slide reached, so a slide cut short goes on from there
    // without a jump.
    const Vector3 from{m_rect.x, m_rect.y, 0};
    const Vector3 to{LocalPosition(*p_target).x, p_target->anchoredPosition.y, 0};
    slide_ = Tween::Value(gameObject(), from, to, kSlideSeconds)
                 .setOnUpdateVector([self](Vector3 v) {
                     if (!self) return;
                     self->m_rect.x = v.x;
                     self->m_rect.y = v.y;
                 })
                 .id();
}

void UITabArrowIndicator::ChangeButtonIndexDefaultColor(int32_t p_index, Color newColor) {
    if (!IsValidIndex(p_index)) return;
    TabArrowGroup& tab = tabTargetData[static_cast<size_t>(p_index)];
    tab.defaultColor = newColor;
    // The selected tab keeps its yellow; its stored colour shows once ToggleIndexColor runs for
    // another tab.
    if (p_index != m_CurrentIndex)
        if (Graphic* g = tab.highlightTarget.get()) g->color = newColor;
}

void UITabArrowIndicator::ResetButtonIndexDefaultColor(int32_t p_index) { ChangeButtonIndexDefaultColor(p_index, Color::White()); }

void UITabArrowIndicator::SetButtonShown(int32_t p_index, bool shown, const char* what) {
    // Callers name tabs by number; a wrong number is their mistake, reported, and nothing moves.
    if (!IsValidIndex(p_index)) {
        Debug::LogError(std::string("UITabArrowIndicator.") + what + ": no tab " + std::to_string(p_index) + " of " +
                        std::to_string(TabCount()));
        return;
    }
    if (RectTransform* button = tabTargetData[static_cast<size_t>(p_index)].moveTarget.get())
        button->gameObject()->SetActive(shown);
}

void UITabArrowIndicator::DisableButton(int32_t p_index) { SetButtonShown(p_index, false, "DisableButton"); }
void UITabArrowIndicator::EnableButton(int32_t p_index) { SetButtonShown(p_index, true, "EnableButton"); }

Rect UITabArrowIndicator::GetRectForArrowIndex(int32_t p_index) const {
    if (!IsValidIndex(p_index)) return {};
    const RectTransform* button = tabTargetData[static_cast<size_t>(p_index)].moveTarget.get();
    if (!button) return {};
    // Canvases are drawn in screen pixels, so the camera sees a button where its pivot is.
    const Vector2 screen = button->WorldPivot();
    const Rect size = button->rect();
    // The pivot's y counts upward from the bottom and the result's downward from the top: with a
    // screen height of 1000, a pivot at (300, 100) and a size of 200 by 80, the corner is x = 300
    // - 100 = 200 and y = 1000 - 100 - 40 = 860.
    return {screen.x - size.width / 2, static_cast<float>(Screen::height) - screen.y - size.height / 2, size.width,
            size.height};
}
