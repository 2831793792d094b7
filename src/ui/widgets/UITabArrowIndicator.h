#pragma once
// The tab bar of a tabbed window: an arrow that slides under the selected tab button, the selected
// button's highlight in yellow and the others' in their own colours, and buttons that can be
// hidden and shown (tabs not open yet). The arrow is sent at the end of the frame, once the bar's
// layout has placed the buttons; only its horizontal place follows the slide.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Graphic;
class RectTransform;
} // namespace engine

class UITabArrowIndicator : public engine::Component {
public:
    struct TabArrowGroup {
        engine::Handle<engine::RectTransform> moveTarget;  // the tab button; its object is what hides
        engine::Handle<engine::Graphic> highlightTarget;
        engine::Color defaultColor = engine::Color::White();
    };
    static constexpr engine::Color kSelectedColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    static constexpr float kSlideSeconds = 0.3f;

    engine::Handle<engine::RectTransform> arrowIndicatorTransform;
    int32_t defaultTabIndex = 0;
    std::vector<TabArrowGroup> tabTargetData;

    // Once; from its start or the window's first show, whichever comes first.
    void Init();
    void ResetToStartingState();
    void SelectTargetIndex(int32_t p_index);
    void ToggleIndexColor(int32_t index);
    void MoveToTargetRectCenter(engine::RectTransform* p_target);
    // Stored, and shown at once unless that tab is the selected one.
    void ChangeButtonIndexDefaultColor(int32_t p_index, engine::Color newColor);
    void ResetButtonIndexDefaultColor(int32_t p_index);
    void DisableButton(int32_t p_index);
    void EnableButton(int32_t p_index);
    // The button's size around its place on screen, top-left origin; the zero rectangle for an
    // invalid index.
    engine::Rect GetRectForArrowIndex(int32_t p_index) const;

    bool IsValidIndex(int32_t index) const { return index >= 0 && index < TabCount(); }
    int32_t TabCount() const { return static_cast<int32_t>(tabTargetData.size()); }
    int32_t CurrentIndex() const { return m_CurrentIndex; }
    // The arrow's tweened place (x: its local x).
    const engine::Rect& ArrowRect() const { return m_rect; }

    void Start() override;
    void Update() override;

private:
    engine::Routine SendAtEndOfFrame(int32_t p_index);
    void SetButtonShown(int32_t p_index, bool shown, const char* what);

    engine::Rect m_rect;
    bool m_init = false;
    int32_t m_CurrentIndex = 0;
    int slide_ = -1;  // the running slide's tween
};
