/*
 * Drives a tabbed window, its arrow indicator and several scroll helpers frame by frame, and reads
 * their state back from the live widgets. The tab tests open the widget test screen through the
 * screen manager, choose tabs by index or swipe, then compare the visible panels, the stored
 * index, the arrow and the sounds still playing. Panels switch within the call while the arrow
 * follows at the end of a frame, so a frame has to pass before the arrow is checked. The scroll
 * tests build a small list by hand and attach one helper at a time to it. Sounds must be given
 * time to end between steps, or an earlier click is counted again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLocalPosition.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "support/PlayingSounds.h"
#include "support/WidgetTestScreen.h"
#include "ui/ScreenFixture.h"
#include "ui/UISubcanvas.h"
#include "ui/widgets/ScrollViewTween.h"
#include "ui/widgets/UIEnhancedScrollSlider.h"
#include "ui/widgets/UIScrollRectSensitivity.h"
#include "ui/widgets/UIScrollSlider.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"
#include "ui/widgets/WidgetFixture.h"

using namespace engine;
using tw::test::ScreenTest;
using tw::test::WidgetTest;

namespace {

using Names = std::vector<std::string>;

// Open must run before Arrow, Shown or ArrowX, because they all go through window, which is null
// until then. Open steps two frames after showing the screen, so the arrow already stands at its
// first tab when a test begins its own steps.
class TabsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tw::test::StartSoundManager();
        tw::test::RegisterWidgetTestScreen();
        Frames(1);  // the sound pools are made
    }
    UITabbedWindow* Open() {
        manager->Show(tw::test::kWidgetTestScreen);
        Frames(2);  // the arrow goes to its first tab at the end of a frame
        window = manager->GetScreenComponent<UITabbedWindow>();
        return window;
    }
    UITabArrowIndicator* Arrow() const { return window->arrowController.get(); }
    // Which panels show, tab 0 first.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (auto& panel : window->tabChildren) {
            // A panel with a UISubcanvas is judged by whether that subcanvas is activated; a panel
            // without one is judged by its object's own active flag. The flag alone is not
            // consulted for the first kind.
            auto* sub = panel->GetComponent<UISubcanvas>();
            out.push_back(sub ? sub->isActivated() : panel->activeSelf());
        }
        return out;
    }
    // Lets the click of the last choice end, so the next one is heard alone.
    void Quiet() { RunFor(1); }
    float ArrowX() const { return LocalPosition(*Arrow()->arrowIndicatorTransform).x; }
    // There is no range check, so i must be the index of an existing tab.
    static float ButtonX(UITabArrowIndicator* a, int i) { return LocalPosition(*a->tabTargetData[static_cast<size_t>(i)].moveTarget).x; }

    UITabbedWindow* window = nullptr;
};

TEST_F(TabsTest, FirstShowOpensTabZeroAndShowingAgainKeepsTheChosenTab) {
    // A fatal assertion, since everything after it dereferences window.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(window->m_lastIndex, 0);
    EXPECT_EQ(Arrow()->CurrentIndex(), 0);
    EXPECT_TRUE(tw::test::PlayingSoundLabels().empty());  // opening the screen does not click

    // The panels and the click are checked with no frame in between, so both must come from the
    // call itself.
    window->ShowTabIndex(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tw::test::PlayingSoundLabels(), Names{"TabSmallClick"});
    Quiet();

    manager->Hide(tw::test::kWidgetTestScreen);
    RunFor(1);  // the outro
    EXPECT_FALSE(window->gameObject()->activeSelf());
    manager->Show(tw::test::kWidgetTestScreen);
    Frames(2);
    EXPECT_EQ(manager->GetScreenComponent<UITabbedWindow>(), window);  // the same instance
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(window->m_lastIndex, 2);
    EXPECT_EQ(Arrow()->CurrentIndex(), 2);

    // An index outside the panels changes no panel, but is stored and clicks.
    Quiet();
    window->ShowTabIndex(5);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(window->m_lastIndex, 5);
    EXPECT_EQ(tw::test::PlayingSoundLabels(), Names{"TabSmallClick"});
    Frames(2);
    EXPECT_EQ(Arrow()->CurrentIndex(), 2);  // the arrow ignores it
}

TEST_F(TabsTest, SwipesMoveOneTabNeverPastTheEndsNorToAHiddenTab) {
    struct Case {
        const char* name;
        // hidden is the index of the button to switch off, or -1 for none, and want is the tab
        // index expected after the swipe. Moving from 0 by +1 with tab 2 hidden still gives 1,
        // because only the neighbour matters; moving from 1 by +1 towards that hidden tab stays at
        // 1.
        int from, direction, hidden, want;
    };
    const Case cases[] = {
        {"right", 0, +1, -1, 1},
        {"left", 2, -1, -1, 1},
        {"left of the first", 0, -1, -1, 0},
        {"right of the last", 2, +1, -1, 2},
        {"towards a hidden tab", 1, +1, 2, 1},
        {"past a hidden tab", 0, +1, 2, 1},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->ShowTabIndex(c.from);
        // The window is shared by all the cases, so a button hidden by the case before has to be
        // switched on again first.
        for (int i = 0; i < 3; ++i) Arrow()->EnableButton(i);
        if (c.hidden >= 0) Arrow()->DisableButton(c.hidden);
        // ShowTabIndex above has clicked. Its sound must end here, or a swipe that goes nowhere
        // would seem to make one.
        Quiet();
        manager->HandleSwipe(c.direction);
        EXPECT_EQ(window->m_lastIndex, c.want);
        std::vector<bool> shown(3, false);
        shown[static_cast<size_t>(c.want)] = true;
        EXPECT_EQ(Shown(), shown);
        // A swipe that is refused must be silent as well as leave the tab alone, so a click is
        // expected just when want differs from from.
        EXPECT_EQ(tw::test::PlayingSoundLabels(), c.want == c.from ? Names{} : Names{"TabSmallClick"});
    }
}

TEST_F(TabsTest, ArrowSlidesToTheChosenTabAtTheFramesEndAndColoursFollow) {
    Open();
    UITabArrowIndicator* arrow = Arrow();
    Graphic* tab0 = arrow->tabTargetData[0].highlightTarget.get();
    Graphic* tab1 = arrow->tabTargetData[1].highlightTarget.get();
    // Open has already let the frames pass in which the first tab takes the selected colour.
    EXPECT_EQ(tab0->color, UITabArrowIndicator::kSelectedColor);
    EXPECT_FLOAT_EQ(ArrowX(), ButtonX(arrow, 0));

    window->ShowTabIndex(1);
    EXPECT_EQ(tab1->color, arrow->tabTargetData[1].defaultColor);  // not before the frame ends
    Frames(1);
    EXPECT_EQ(tab1->color, UITabArrowIndicator::kSelectedColor);
    EXPECT_EQ(tab0->color, arrow->tabTargetData[0].defaultColor);
    EXPECT_EQ(arrow->CurrentIndex(), 1);
    // At this point the arrow must be strictly between the two buttons, and after another 0.2 s
    // exactly on the second. A slide much shorter than 0.15 s or longer than about 0.35 s would
    // fail here.
    RunFor(0.15);
    EXPECT_GT(ArrowX(), ButtonX(arrow, 0));
    EXPECT_LT(ArrowX(), ButtonX(arrow, 1));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(ArrowX(), ButtonX(arrow, 1));

    // A default colour for the selected tab waits until another tab is chosen.
    arrow->ChangeButtonIndexDefaultColor(1, Color::Red());
    EXPECT_EQ(tab1->color, UITabArrowIndicator::kSelectedColor);
    arrow->ChangeButtonIndexDefaultColor(0, Color::Blue());
    EXPECT_EQ(tab0->color, Color::Blue());  // not selected: at once
    // Choosing tab 2 deselects tab 1, which now takes the red stored for it earlier while it was
    // selected.
    window->ShowTabIndex(2);
    Frames(1);
    EXPECT_EQ(tab1->color, Color::Red());
    // Tab 0 is not selected, so the reset from blue to white is visible without stepping a frame.
    arrow->ResetButtonIndexDefaultColor(0);
    EXPECT_EQ(tab0->color, Color::White());
    arrow->ToggleIndexColor(9);  // no such tab: nothing changes
    EXPECT_EQ(tab0->color, Color::White());
}

TEST_F(TabsTest, ButtonsHideByIndexAndWrongIndicesAreReported) {
    Open();
    UITabArrowIndicator* arrow = Arrow();
    arrow->DisableButton(1);
    EXPECT_FALSE(arrow->tabTargetData[1].moveTarget->gameObject()->activeSelf());
    arrow->EnableButton(1);
    EXPECT_TRUE(arrow->tabTargetData[1].moveTarget->gameObject()->activeSelf());
    // Messages logged while the screen opened must not be counted below.
    Debug::ClearCaptured();
    // The tabs are 0 to 2, so 3 and -1 lie just outside either end. Neither call may crash, and
    // each logs one message.
    arrow->DisableButton(3);
    arrow->EnableButton(-1);
    int errors = 0;
    // The comparison is a bool, so it adds 1 for a message containing "no tab" and 0 for any
    // other.
    for (const auto& e : Debug::Captured()) errors += e.message.find("no tab") != std::string::npos;
    EXPECT_EQ(errors, 2);

    // The button's size around its place on screen, from the top-left corner.
    RectTransform* button = arrow->tabTargetData[2].moveTarget.get();
    const Vector2 at = button->WorldPivot();
    const Rect r = arrow->GetRectForArrowIndex(2);
    EXPECT_FLOAT_EQ(r.width, 150);
    EXPECT_FLOAT_EQ(r.height, 64);
    EXPECT_FLOAT_EQ(r.x, at.x - 75);
    // The pivot's y counts up from the bottom of the screen and the rectangle's y counts down from
    // the top, so the height is flipped before half the button is taken off. With a pivot at (400,
    // 300) on a screen 1920 high, x is 400 - 75 = 325 and y is 1920 - 300 - 32 = 1588.
    EXPECT_FLOAT_EQ(r.y, static_cast<float>(Screen::height) - at.y - 32);
    // An index past the last tab gives an empty rectangle instead of reading beyond the tab data.
    EXPECT_EQ(arrow->GetRectForArrowIndex(3), Rect());
}

TEST_F(TabsTest, LastTabComesBackAtOnceInPortraitAndAtTheFramesEndInLandscape) {
    Open();
    window->ShowTabIndex(1);
    // Toggling a panel by hand leaves the stored index at 1, which is why ShowLastIndex returns to
    // tab 1 and hides panel 0 again.
    window->ToggleWindowActive(0, true);  // another panel shown by hand
    window->ToggleWindowActive(7, true);  // no such panel: nothing
    window->ShowLastIndex();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));

    window->ToggleWindowActive(0, true);
    GUIextensions::IsLandscape = true;
    window->ShowLastIndex();
    // In landscape the call itself changes no panel: the one shown by hand is still visible beside
    // tab 1 until the frame has ended.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

// ---- scroll views ----------------------------------------------------------------------------

// A vertical list: a 300 x 500 viewport (pivot at its top-left corner) over content anchored to
// its top.
class ScrollTest : public WidgetTest {
protected:
    ScrollRect* List(float contentHeight) {
        GameObject* view = Element("View", nullptr, 300, 500);
        RectOf(view)->pivot = {0, 1};
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = Element("Content", view, 0, contentHeight);
        RectTransform* c = RectOf(content);
        // The anchors span the view's width, so the width of 0 passed above means exactly as wide
        // as the view. The height does not stretch and stays contentHeight, which leaves
        // contentHeight - 500 to scroll.
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        scroll->content = c;
        return scroll;
    }
    // Adds a row under the content of the list made last, so List must have run. The row hangs
    // from the content's top edge, so a negative y lies further down the list.
    RectTransform* Child(float y) {
        RectTransform* rt = RectOf(Element("Row", scroll->content->gameObject(), 280, 100));
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, y};
        return rt;
    }
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, ScrollingToAChildShowsItAtTheTopWithinTheContent) {
    struct Case {
        float content, childY, wantY;
    };
    // The content has to rise by as much as the row lies below the top, cut off at the scrollable
    // height. For 2000 of content that height is 2000 - 500 = 1500, so a row at -1800 gives 1500
    // and one at -400 gives 400.
    const Case cases[] = {
        {2000, -1800, 1500},  // no further than the scrollable height
        {2000, -400, 400},
        {2000, 100, -100},    // above the top: no lower limit
        {300, -200, 0},       // shorter than the viewport: no scrolling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("content " + std::to_string(c.content) + ", child at " + std::to_string(c.childY));
        List(c.content);
        auto* tween = scroll->gameObject()->AddComponent<ScrollViewTween>();
        tween->scrollRect = scroll;
        RectTransform* child = Child(c.childY);
        tween->ScrollToScrollviewChild(child);
        RunFor(0.25);
        // Where no scrolling is wanted there is no halfway position to catch, so this check would
        // fail for that case.
        if (c.wantY != 0) {
            EXPECT_GT(std::abs(scroll->content->anchoredPosition.y), 0);
            EXPECT_LT(std::abs(scroll->content->anchoredPosition.y), std::abs(c.wantY));
        }
        RunFor(0.3);
        EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, c.wantY);
        // Back to the start first, so that the snap below has the whole distance to cover and
        // cannot pass on the tween's result.
        tween->ResetPosition();
        EXPECT_EQ(scroll->content->anchoredPosition, Vector2(0, 0));
        tween->SnapToScrollviewChild(child);
        // No frame has passed since the snap, so the position must be set within the call.
        EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, c.wantY);
        // Takes the content and the row along with the view. The next case's List points scroll at
        // a new one.
        Object::DestroyImmediate(scroll->gameObject());
    }
}

TEST_F(ScrollTest, ScrollBarAndListFollowEachOther) {
    List(2000);
    GameObject* barObject = Element("Bar", nullptr, 20, 500);
    // The object stays inactive while the bar's references are filled in, so that the bar wakes
    // with its slider, list and handle already set.
    barObject->SetActive(false);
    auto* slider = barObject->AddComponent<Slider>();
    auto* handle = Element("Handle", barObject, 20, 40)->AddComponent<Image>();
    // Switched off by hand, so that finding it on after activation proves the bar did it.
    handle->set_enabled(false);
    auto* bar = barObject->AddComponent<UIScrollSlider>();
    bar->targetSlider = slider;
    bar->scrollRect = scroll;
    bar->handleImage = handle;
    barObject->SetActive(true);
    EXPECT_TRUE(handle->enabled());  // there is something to scroll

    slider->set_value(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    scroll->set_verticalNormalizedPosition(0.8f);
    EXPECT_NEAR(slider->normalizedValue(), 0.8f, 1e-4f);

    // 400 is less than the view's 500, so nothing is left to scroll. The event is then raised by
    // hand to make the bar look at the sizes again.
    scroll->content->sizeDelta.y = 400;  // the list got shorter than its view
    scroll->onValueChanged.Invoke(scroll->normalizedPosition());
    EXPECT_FALSE(handle->enabled());

    Object::DestroyImmediate(barObject);
    // The bar has to take its listener off the list when it is destroyed, otherwise the next
    // scroll would call into a dead component.
    EXPECT_EQ(scroll->onValueChanged.Count(), 0u);
}

TEST_F(ScrollTest, EnhancedBarFollowsTheListEveryFrame) {
    List(2000);
    auto* slider = Element("Bar", nullptr, 20, 500)->AddComponent<Slider>();
    auto* bar = slider->gameObject()->AddComponent<UIEnhancedScrollSlider>();
    bar->targetSlider = slider;
    bar->scrollRect = scroll;
    scroll->set_verticalNormalizedPosition(0.3f);
    // Here nothing is called on the bar, so the slider can reach 0.3 only through the bar's own
    // work during the frames.
    Frames(2);
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-4f);
    scroll->set_verticalNormalizedPosition(0.6f);
    // No frame is stepped after this call, so 0.6 must arrive directly through the handler.
    bar->OnValueChanged(scroll->normalizedPosition());
    EXPECT_NEAR(slider->normalizedValue(), 0.6f, 1e-4f);

    auto* sensitivity = scroll->gameObject()->AddComponent<UIScrollRectSensitivity>();
    // targetRect was never assigned: the component finds the ScrollRect on its own object as soon
    // as it is added.
    EXPECT_EQ(sensitivity->targetRect.get(), scroll);
}

} // namespace
