/*
 * Builds small widget trees under the fixture's root, drives them with taps, drags, wheel steps
 * and keys, and reads back their values, notifications and rectangles. Box rectangles and pointer
 * points share one space whose y grows upwards, while the immediate button's rectangle is measured
 * down from the top. Listeners write into locals of the test, which shows both the order and the
 * number of the notifications. Layout groups place their children during a frame, so a frame is
 * run after each change and before a rectangle is read.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLocalPosition.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui_Fixture.h"

using namespace engine;

namespace {

class WidgetTest : public tw::test::UiTest {};

TEST_F(WidgetTest, TogglesFlipAndGroupsKeepOneOn) {
    GameObject* groupGo = CreateUIObject("Group", root->transform());
    // The group fills the root, so the places given to the toggles inside it are also the points
    // to tap.
    RectOf(groupGo)->StretchToParent();
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // The toggles cover x 0 to 100 and 200 to 300: a tap at 50 reaches the first, one at 250 the
    // second.
    for (int i = 0; i < 2; ++i) {
        GameObject* go = Box("Toggle", groupGo->transform(), {static_cast<float>(i * 200), 0, 100, 100});
        GameObject* mark = Box("Mark", go->transform(), {10, 10, 20, 20});
        auto* t = go->AddComponent<Toggle>();
        t->graphic = mark->GetComponent<Image>();
        toggles.push_back(t);
    }
    std::vector<bool> seen;
    // Without a group a toggle just flips. It starts off, so two taps report true and then false,
    // and its mark is hidden again.
    toggles[0]->onValueChanged.Add(Delegate<void(bool)>::Anonymous([&](bool v) { seen.push_back(v); }));
    Tap(50, 50);
    Tap(50, 50);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggles[0]->graphic->enabled());

    // Both toggles are off when they join the group. The first tap turns one on, and turning on
    // the other makes the group switch the first off.
    for (auto* t : toggles) t->group = group;
    Tap(50, 50);
    Tap(250, 50);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    Tap(250, 50);  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    Tap(250, 50);
    EXPECT_FALSE(toggles[1]->isOn());
}

TEST_F(WidgetTest, SlidersFollowThePointerAndClamp) {
    GameObject* go = Box("Slider", root->transform(), {100, 100, 200, 40});
    GameObject* fill = CreateUIObject("Fill", go->transform());
    // With no size of its own the fill is as large as its anchors span, so the anchor checked
    // below is the filled share of the slider.
    RectOf(fill)->sizeDelta = {0, 0};
    auto* s = go->AddComponent<Slider>();
    s->fillRect = RectOf(fill);
    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    std::vector<float> seen;
    s->onValueChanged.Add(Delegate<void(float)>::Anonymous([&](float v) { seen.push_back(v); }));
    // The slider covers x 100 to 300, so 150 is (150 - 100) / 200 = 0.25 of the way, or 2.5 on the
    // scale of 0 to 10. The fill follows the rounded value: 2 / 10 = 0.2.
    Press(150, 120);  // a quarter along
    EXPECT_FLOAT_EQ(s->value(), 2);  // 2.5 rounds to even
    EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax.x, 0.2f);
    MoveTo(280, 120);
    // x 280 is 0.9 of the way and gives 9; x 500 would be twice the length and is held at 10. The
    // release at the same point changes nothing, so it adds no fourth entry.
    MoveTo(500, 120);  // past the end
    Release(500, 120);
    EXPECT_FLOAT_EQ(s->value(), 10);
    EXPECT_EQ(seen, (std::vector<float>{2, 9, 10}));
    // A value set this way is still clamped, here from -5 to the minimum of 0, but the listener is
    // not called.
    s->SetValueWithoutNotify(-5);
    EXPECT_FLOAT_EQ(s->value(), 0);
    EXPECT_EQ(seen.size(), 3u);
}

// Makes the view a vertical list over 600 of content, its top at the top.
ScrollRect* VerticalList(GameObject* view) {
    view->AddComponent<RectMask2D>();
    RectTransform* c = RectOf(CreateUIObject("Content", view->transform()));
    // Anchored and pivoted at its top left, the content has y 0 when the list is at its top, and y
    // grows by as much as the list has scrolled down.
    c->anchorMin = c->anchorMax = {0, 1};
    c->pivot = {0, 1};
    c->sizeDelta = {200, 600};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = c;
    scroll->horizontal = false;
    return scroll;
}

TEST_F(WidgetTest, ScrollViewDragsWithinItsContentAndReportsThePosition) {
    ScrollRect* scroll = VerticalList(Box("View", root->transform(), {0, 0, 200, 200}));
    RectTransform* c = scroll->content.get();
    std::vector<Vector2> seen;
    scroll->onValueChanged.Add(Delegate<void(Vector2)>::Anonymous([&](Vector2 v) { seen.push_back(v); }));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    Press(100, 50);
    MoveTo(100, 80);   // past the drag threshold
    MoveTo(100, 250);  // 200 up in all
    Release(100, 250);
    // The whole way from the press counts, the part before the threshold too: 250 - 50 = 200. With
    // 600 of content in a view of 200 there are 400 to scroll, so the position is 1 - 200 / 400 =
    // 0.5.
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, 200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(seen.empty());
    // Dragging past the end stops at the end; sideways is locked.
    Press(100, 10);
    MoveTo(130, 100);
    // This drag is 890 long and starts with 200 already scrolled, far past the limit of 400.
    MoveTo(150, 900);
    Release(150, 900);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(c->anchoredPosition.x, 0);
    // Setting the position from code moves the content and notifies the listener, as a drag does.
    scroll->set_verticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(seen.back().y, 1);
}

// The mouse wheel over a list scrolls it, a notch a step, within its ends; elsewhere it does nothing.
TEST_F(WidgetTest, TheMouseWheelScrollsTheListUnderThePointer) {
    ScrollRect* scroll = VerticalList(Box("View", root->transform(), {0, 0, 200, 200}));
    RectTransform* c = scroll->content.get();
    Frames(1);
    // WheelAt looks for a list at the point and returns whether one took the wheel.
    EXPECT_FALSE(ScrollRect::WheelAt({300, 300}, {0, -1})) << "no list there";
    EXPECT_TRUE(ScrollRect::WheelAt({100, 100}, {0, -2}));  // two notches down
    // A negative wheel scrolls down, which moves the content up, so its y grows by one step for
    // each notch.
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, 2 * ScrollRect::kWheelStep);
    ScrollRect::WheelAt({100, 100}, {0, 1});
    EXPECT_FLOAT_EQ(c->anchoredPosition.y, ScrollRect::kWheelStep);
    ScrollRect::WheelAt({100, 100}, {0, -50});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "held at the bottom";
    ScrollRect::WheelAt({100, 100}, {0, 50});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "and at the top";
}

// A debug or legacy button drawn over the canvas takes its tap alone: the canvas button under it
// does not answer too; beside it the canvas answers as before.
TEST_F(WidgetTest, AnImmediateButtonOverTheCanvasKeepsItsTap) {
    struct Over : GuiBehaviour {
        int taps = 0;
        void OnGUI() override {
            // Button draws and answers in one call: it returns true in the pass that finds it
            // tapped, so the taps are counted inside OnGUI.
            if (Gui::Button({0, 760, 100, 200}, "Debug")) ++taps;  // the left half of the box, top-left origin
        }
    };
    GameObject* go = Box("CanvasButton", root->transform(), {0, 0, 200, 200});
    int canvasTaps = 0;
    go->AddComponent<Button>()->onClick.Add(Action::Keyed(go, 0, [&canvasTaps] { ++canvasTaps; }));
    auto* over = GameObject::Create("Over")->AddComponent<Over>();
    // OnGUI has to run once before the tap, as the immediate button is only there to take it after
    // it has been drawn.
    Frames(1);
    Tap(50, 100);
    EXPECT_EQ(over->taps, 1);
    EXPECT_EQ(canvasTaps, 0);
    Tap(150, 100);
    EXPECT_EQ(canvasTaps, 1);
    EXPECT_EQ(over->taps, 1);
    // A reset takes the layer and the buttons it showed: none is left to take a later tap.
    Engine::ResetForTests();
    EXPECT_FALSE(Gui::ButtonAt({50, 100}));
}

TEST_F(WidgetTest, InputFieldTakesKeysWhileFocused) {
    GameObject* go = Box("Field", root->transform(), {0, 0, 300, 60});
    GameObject* label = CreateUIObject("Text", go->transform());
    auto* text = label->AddComponent<Text>();
    // The label lies over the field and would otherwise be hit by the tap meant to focus it.
    text->raycastTarget = false;
    auto* field = go->AddComponent<InputField>();
    field->textComponent = text;
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.Add(Delegate<void(const std::string&)>::Anonymous([&](const std::string& s) { ended = s; }));
    Key(KeyCode::A);  // not focused: ignored
    EXPECT_EQ(field->text(), "");
    Tap(10, 10);
    EXPECT_TRUE(field->isFocused());
    // The capital is typed by hand: shift goes down before C and both are held through one frame.
    // They are let go in the next, so the letters after it are small.
    Input::BeginFrame();
    Input::KeyDown(KeyCode::LeftShift);
    Input::KeyDown(KeyCode::C);
    Frames(1);
    Input::BeginFrame();
    Input::KeyUp(KeyCode::C);
    Input::KeyUp(KeyCode::LeftShift);
    Frames(1);
    // The limit of 4 is reached at "Code", so X is dropped, Backspace takes the e and 7 fills the
    // free place. Had X been taken, Backspace would have removed only X and the text would have
    // stayed "Code".
    for (KeyCode k : {KeyCode::O, KeyCode::D, KeyCode::E, KeyCode::X, KeyCode::Backspace, KeyCode::Alpha7}) Key(k);
    EXPECT_EQ(field->text(), "Cod7");
    EXPECT_EQ(text->text, "Cod7");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "Cod7");
}

TEST_F(WidgetTest, LayoutGroupsPlaceTheirChildren) {
    GameObject* list = Box("List", root->transform(), {0, 0, 300, 500});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    v->childControlWidth = true;
    GameObject* a = Box("A", list->transform(), {0, 0, 50, 40});
    GameObject* hidden = Box("Hidden", list->transform(), {0, 0, 50, 40});
    hidden->SetActive(false);
    GameObject* b = Box("B", list->transform(), {0, 0, 50, 60});
    Frames(1);
    // The width is 300 - 10 - 10 = 280, and the first child's bottom is 500 - 20 - 40 = 440. The
    // next lies at 440 - 5 - 60 = 375: the hidden child takes neither a place nor a gap.
    EXPECT_EQ(RectOf(a)->WorldRect(), Rect(10, 440, 280, 40));
    EXPECT_EQ(RectOf(b)->WorldRect(), Rect(10, 375, 280, 60));

    GameObject* grid = Box("Grid", root->transform(), {0, 0, 250, 500});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Box("Cell", grid->transform(), {0, 0, 1, 1}));
    Frames(1);
    // Two cells and their gap need 100 + 10 + 100 = 210 of the 250, and a third would need 320, so
    // it starts a new row at 450 - 10 - 50 = 390. The cells' own size of 1 by 1 is replaced.
    EXPECT_EQ(RectOf(cells[1])->WorldRect(), Rect(110, 450, 100, 50));
    EXPECT_EQ(RectOf(cells[2])->WorldRect(), Rect(0, 390, 100, 50));  // two to a row
    // With the columns fixed at one, the width no longer decides and the second cell moves below
    // the first.
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 1;
    Frames(1);
    EXPECT_EQ(RectOf(cells[1])->WorldRect(), Rect(0, 390, 100, 50));
}

TEST_F(WidgetTest, LayoutElementsAskTheirGroupForASize) {
    GameObject* row = Box("Row", root->transform(), {0, 0, 400, 100});
    row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
    GameObject* a = Box("A", row->transform(), {0, 0, 50, 40});
    GameObject* b = Box("B", row->transform(), {0, 0, 50, 40});
    GameObject* c = Box("C", row->transform(), {0, 0, 50, 40});
    GameObject* d = Box("D", row->transform(), {0, 0, 50, 40});
    auto* ea = a->AddComponent<LayoutElement>();
    ea->preferredWidth = 120;  // the preferred size when set
    ea->minHeight = 60;        // never below the minimum
    b->AddComponent<LayoutElement>()->ignoreLayout = true;  // left where it is
    c->AddComponent<LayoutElement>()->minWidth = 20;        // its own size is above the minimum
    auto* off = d->AddComponent<LayoutElement>();
    off->preferredWidth = 300;
    off->set_enabled(false);  // a disabled element asks for nothing
    Frames(1);
    // Children hang from the top of the row, 100 high: the first is raised to 60 and so starts at
    // 40. The third follows at 120 + 10 = 130 and the last at 130 + 50 + 10 = 190, so the ignored
    // one takes no width and no gap.
    EXPECT_EQ(RectOf(a)->WorldRect(), Rect(0, 40, 120, 60));
    EXPECT_EQ(RectOf(b)->WorldRect(), Rect(0, 0, 50, 40));
    EXPECT_EQ(RectOf(c)->WorldRect(), Rect(130, 60, 50, 40));
    EXPECT_EQ(RectOf(d)->WorldRect(), Rect(190, 60, 50, 40));
}

TEST_F(WidgetTest, LocalPositionIsThePivotsPlaceFromTheParentsPivot) {
    GameObject* parent = Box("Parent", root->transform(), {100, 100, 200, 300});  // pivot at its corner
    GameObject* child = Box("Child", parent->transform(), {0, 0, 40, 40});
    RectTransform* rt = RectOf(child);
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, local;
    };
    // In the second case the anchor is the middle of the top edge, (100, 300), and 30 down from it
    // is (100, 270). In the third the middle of the span is (100, 150), and the 3 to the right is
    // added.
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {5, 7}, {5, 7}},
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {100, 270}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {3, 0}, {103, 150}},  // stretched: the span's middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.x);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchored;
        EXPECT_EQ(LocalPosition(*rt), c.local);
        // While anchors and pivot stay as they are, the local and the anchored position differ by
        // a fixed amount, so a shift of one must show unchanged in the other.
        SetLocalPosition(*rt, c.local + Vector2(10, -20));
        EXPECT_EQ(rt->anchoredPosition, c.anchored + Vector2(10, -20));
        EXPECT_EQ(rt->anchorMin, c.anchorMin);  // only the anchored position moves
    }
}

} // namespace
