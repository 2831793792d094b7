#pragma once
// A screen whose body is a set of tab panels shown one at a time, with a tab bar (the arrow
// indicator) and swiping between neighbouring tabs. The tab shown last stays across hiding and
// showing the screen (each show switches it on again); only the first show opens tab 0. A panel with a UISubcanvas is switched by
// its canvas, any other panel by activating its object. Other screens and the tutorials open tabs
// by index and read which one is shown.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/UIScreen.h"

class UITabArrowIndicator;

class UITabbedWindow : public UIScreenManager::UIScreen {
public:
    engine::Handle<UITabArrowIndicator> arrowController;
    std::vector<engine::Handle<engine::GameObject>> tabChildren;  // tab 0 first
    int32_t m_lastIndex = 0;

    void Show() override;
    // Moves one tab in the swipe's direction (+1 or -1), never past the ends nor to a hidden tab.
    void HandleTouchSwipe(int p_direction) override;
    // Shows that tab (and its button, when hidden), moves the arrow and clicks; an index outside
    // the panels only moves the stored index (and clicks).
    void ShowTabIndex(int32_t p_index);
    void ShowLastIndex();
    void ToggleWindowActive(int32_t p_index, bool p_active);

    int32_t TabCount() const { return static_cast<int32_t>(tabChildren.size()); }
    bool FirstShowDone() const { return m_firstShow; }

private:
    bool m_firstShow = false;
};
