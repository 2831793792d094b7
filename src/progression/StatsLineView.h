#pragma once
// One statistics line on screen: the title and value texts of a bound line. It redraws only when
// its line reports a changed value, and shows or hides itself with the line's visibility then,
// telling the tab (OnViewChanged) that the column needs laying out again.
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "progression/StatisticsScrollView.h"

namespace engine {
class LayoutElement;
class Text;
} // namespace engine

class StatsLineView : public engine::Component {
public:
    engine::Handle<engine::Text> titleText, valueText;
    engine::Handle<engine::LayoutElement> layout;
    // Owned by the tab's model, which outlives its views.
    StatisticsScrollView::StatLine* statLine = nullptr;
    engine::Event<> OnViewChanged;

    void Init();
    void OnValueChanged();
    bool initialised() const { return m_init; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool m_init = false;
    bool m_wasEnabled = true;
};
