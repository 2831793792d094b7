/*
 * Checks the layout widgets by building small hierarchies, running one widget and reading back
 * parents, sizes and positions. The grid tests share a fixture that makes a holder with rows and
 * registers children, which stay under the holder until the rows are balanced. The other tests
 * create their own objects, and several loop over a table and destroy the object at the end of
 * each round. Widgets that act on waking are configured while their object is inactive, so
 * activation is the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/GUIextensions.h"
#include "ui/widgets/GridLayoutHelper.h"
#include "ui/widgets/UIAspectRatioAdjustHelper.h"
#include "ui/widgets/UIAspectRatioRectModify.h"
#include "ui/widgets/UIConfigTransform.h"
#include "ui/widgets/UIGridLayout.h"
#include "ui/widgets/UILandscapeScaler.h"
#include "ui/widgets/UILayoutRebuilder.h"
#include "ui/widgets/UISetLayoutElementConfig.h"
#include "ui/widgets/WidgetFixture.h"

using namespace engine;
using tw::test::WidgetTest;

namespace {

// A grid with some rows (horizontal groups with spacing 5 in a 400-wide holder) and children of
// a width under the holder.
class GridTest : public WidgetTest {
protected:
    // Rows are filled in the order in which they are put into `layouts`. The call overwrites
    // `holder` and `grid`, so a test that builds several grids has to destroy the previous holder
    // first.
    UIGridLayout* MakeGrid(int rows) {
        holder = Element("Grid", nullptr, 400, 300);
        grid = holder->AddComponent<UIGridLayout>();
        for (int r = 0; r < rows; ++r) {
            GameObject* row = Element(("Row" + std::to_string(r)).c_str(), holder, 400, 40);
            auto* g = row->AddComponent<HorizontalLayoutGroup>();
            g->spacing = 5;
            grid->layouts.emplace_back(g);
        }
        return grid;
    }
    // Registers each child under its loop index without balancing (the `false`), so a test can add
    // all of them and then balance once.
    std::vector<RectTransform*> AddChildren(int n, float width = 30) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) {
            RectTransform* rt = Rect(Element(("Item" + std::to_string(i)).c_str(), holder, width, 30));
            grid->AddObject(rt, false, i);
            out.push_back(rt);
        }
        return out;
    }
    // The number of children under each active row, row 0 first; an inactive row counts as -1.
    std::vector<int> Rows() const {
        std::vector<int> out;
        // An inactive row is reported as -1 whatever it contains, which tells a hidden row from a
        // visible empty one.
        for (auto& g : grid->layouts)
            out.push_back(g->gameObject()->activeSelf() ? g->transform()->childCount() : -1);
        return out;
    }
    GameObject* holder = nullptr;
    UIGridLayout* grid = nullptr;
};

TEST_F(GridTest, RowsTakeAFixedABalancedOrTheLastRowsCount) {
    struct Case {
        int rows, perLine, minBefore, children;
        bool balance;
        std::vector<int> want;
    };
    // The lines needed are the children divided by the count per line, rounded up. With exactly
    // two lines and more children than the minimum, balancing uses half the children, rounded up,
    // per line: 7 children at 5 per line need two lines and split 4 + 3. Rows beyond the lines
    // needed are hidden, and children beyond the last row's share stay in it: 9 at 2 per line over
    // 3 rows give 2, 2, 5.
    const Case cases[] = {
        {2, 5, 4, 8, true, {4, 4}},         // two lines of 5 balance to 4 + 4
        {2, 5, 4, 5, true, {5, -1}},        // one line stays one row
        {2, 5, 4, 7, true, {4, 3}},
        {2, 5, 4, 9, true, {5, 4}},
        {3, 5, 4, 11, true, {5, 5, 1}},     // three lines: no balancing
        {2, 5, 4, 7, false, {5, 2}},
        {3, 2, 4, 7, false, {2, 2, 3}},     // the overflow stays in the last row
        {3, 2, 4, 9, false, {2, 2, 5}},
        {2, 5, 8, 8, true, {5, 3}},         // not more than the minimum: no balancing
        {2, 5, 4, 0, true, {-1, -1}},       // nothing registered: every row hidden
        {2, 5, 4, 3, true, {3, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " children, " + std::to_string(c.rows) + " rows, N " +
                     std::to_string(c.perLine));
        // Null in the first round. Later the old holder goes together with its rows and children,
        // before its pointers are replaced.
        if (holder) Object::DestroyImmediate(holder);
        MakeGrid(c.rows);
        grid->autoBalance = c.balance;
        grid->numElementsPerLine = c.perLine;
        grid->minElementsBeforeAutobalance = c.minBefore;
        AddChildren(c.children);
        grid->BalanceRows();
        EXPECT_EQ(Rows(), c.want);
    }
}

TEST_F(GridTest, AWidthFitCountsElementsBeforeTheirSpacing) {
    struct Case {
        float available, element, spacing;
        std::vector<int> want;  // with 4 children over 3 rows
    };
    // An element counts while the room left is more than its width. With 95, the first leaves 65
    // and the second, with its spacing, 30, which is not more than 30: two fit. With 64, the first
    // leaves 34, enough for a second although that one takes 35. At one per line, the four
    // children fill the rows as 1, 1 and 2.
    const Case cases[] = {
        {100, 30, 5, {3, 1, -1}},  // 30 + 35 + 35
        {95, 30, 5, {2, 2, -1}},
        {70, 30, 5, {2, 2, -1}},
        {64, 30, 5, {2, 2, -1}},   // the room left is tested before the spacing comes off
        {30, 30, 5, {1, 1, 2}},    // nothing fits: one per line
        {100, 0, 5, {1, 1, 2}},    // a zero width ends the count instead of looping
        {100, 10, -10, {1, 1, 2}}, // so does a spacing that takes the width back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("available " + std::to_string(c.available) + ", element " + std::to_string(c.element) +
                     ", spacing " + std::to_string(c.spacing));
        if (holder) Object::DestroyImmediate(holder);
        MakeGrid(3);
        Rect(holder)->sizeDelta.x = c.available;
        // Changing the first row is enough, because the fit takes its spacing from there; the
        // other rows keep 5. The cast holds since MakeGrid creates horizontal groups.
        static_cast<HorizontalLayoutGroup*>(grid->layouts[0].get())->spacing = c.spacing;
        grid->limitByWidth = true;
        AddChildren(4, c.element);
        grid->BalanceRows();
        EXPECT_EQ(Rows(), c.want);
    }
}

TEST_F(GridTest, ALayoutElementsPreferredWidthIsWhatFits) {
    MakeGrid(2);
    Rect(holder)->sizeDelta.x = 100;
    grid->limitByWidth = true;
    auto children = AddChildren(4, 10);
    // Only the first child gets a preferred width, and it decides for all: 100 - 45 = 55, then 55
    // - 50 = 5, so two fit on a line.
    children[0]->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 45;
    grid->BalanceRows();
    EXPECT_EQ(Rows(), (std::vector<int>{2, 2}));  // 45 + 50, not ten of 10
}

TEST_F(GridTest, NoElementsPerLineCountsAsOne) {
    MakeGrid(3);
    // Zero must not reach the division that yields the number of lines. Taken as one per line, 4
    // children need four lines, so balancing, though switched on, does not apply and the last of
    // the three rows takes two.
    grid->numElementsPerLine = 0;
    grid->autoBalance = true;
    grid->minElementsBeforeAutobalance = 0;
    AddChildren(4);
    grid->BalanceRows();
    EXPECT_EQ(Rows(), (std::vector<int>{1, 1, 2}));
}

TEST_F(GridTest, RowsFollowTheIndicesAndMovedChildrenAreNamedByThem) {
    MakeGrid(2);
    grid->numElementsPerLine = 2;
    RectTransform* a = Rect(Element("A", holder, 30, 30));
    RectTransform* b = Rect(Element("B", holder, 30, 30));
    RectTransform* c = Rect(Element("C", holder, 30, 30));
    RectTransform* d = Rect(Element("D", grid->layouts[0]->gameObject(), 30, 30));  // already in row 0
    // The indices are sort keys and need be neither consecutive nor unique. Sorted they give D
    // (0), B (2), C (2), A (7), which at two per line makes the rows D, B and C, A.
    grid->AddObject(a, false, 7);
    grid->AddObject(b, false, 2);
    grid->AddObject(c, false, 2);  // equal indices keep their order of registration
    grid->AddObject(d, false, 0);
    grid->BalanceRows();
    Transform* row0 = grid->layouts[0]->transform();
    Transform* row1 = grid->layouts[1]->transform();
    // Asserted rather than expected, so that the child look-ups below stay within range.
    ASSERT_EQ(row0->childCount(), 2);
    EXPECT_EQ(row0->GetChild(0), d);
    EXPECT_EQ(row0->GetChild(1), b);
    ASSERT_EQ(row1->childCount(), 2);
    EXPECT_EQ(row1->GetChild(0), c);
    EXPECT_EQ(row1->GetChild(1), a);
    EXPECT_EQ(d->gameObject()->name(), "D");  // not moved, not renamed
    // The name is the registered index, not the place in the row: B is second in row 0 and still
    // called 2.
    EXPECT_EQ(b->gameObject()->name(), "2");
    EXPECT_EQ(a->gameObject()->name(), "7");
    // Re-parenting keeps the child's own layout numbers rather than its place on screen.
    EXPECT_EQ(a->sizeDelta, Vector2(30, 30));
}

TEST_F(GridTest, RegistrationIndicesAndLookUps) {
    MakeGrid(1);
    RectTransform* a = Rect(Element("A", holder, 30, 30));
    RectTransform* b = Rect(Element("B", holder, 30, 30));
    grid->AddObject(a, false);  // index 0
    grid->AddObject(b, false);  // index 1
    EXPECT_EQ(grid->GetTransformForIndex(0), a);
    EXPECT_EQ(grid->GetTransformForIndex(1), b);
    EXPECT_EQ(grid->GetTransformForIndex(2), nullptr);
    EXPECT_EQ(grid->GetTransformForIndex(-1), nullptr);

    // Look-up goes by rank in the sorted order, not by the stored index. With A moved to 5, B at 1
    // becomes rank 0; once B moves to 9, A at 5 is rank 0 again.
    grid->AddObject(a, false, 5);  // registered again: a new index, still one entry
    EXPECT_EQ(grid->RegisteredCount(), 2);
    EXPECT_EQ(grid->GetTransformForIndex(0), b);
    grid->SetSiblingIndex(b, 9);
    EXPECT_EQ(grid->GetTransformForIndex(0), a);

    grid->RemoveChild(a, false);
    EXPECT_EQ(grid->GetTransformForIndex(0), b);
    EXPECT_EQ(a->parent(), holder->transform());  // removed from the registry only
    grid->RemoveChild(a, false);  // not registered: nothing changes
    EXPECT_EQ(grid->RegisteredCount(), 1);

    // Passing `true` balances as part of the registration, so A is in the row without a call to
    // BalanceRows.
    grid->AddObject(a, true, 3);  // balanced at once
    EXPECT_EQ(a->parent(), grid->layouts[0]->transform());
    grid->ClearObjects();
    EXPECT_EQ(grid->RegisteredCount(), 0);
    EXPECT_EQ(a->parent(), grid->layouts[0]->transform());  // elements stay where they are
}

TEST_F(WidgetTest, GridHelperShrinksCellsToKeepItsColumns) {
    struct Case {
        float width, cell, gap;
        int minCols;
        Vector2 want;
    };
    // If the minimum number of columns fits, the cell is left alone, even though 80 x 80 does not
    // have the aspect ratio of 2. Otherwise the width is what remains after the gaps, divided by
    // the columns, less 1: (200 - 20) / 3 - 1 = 59, and the height is 59 * 2 = 118. Without gaps
    // it is 200 / 3 - 1 = 65.67.
    const Case cases[] = {
        {300, 80, 10, 3, {80, 80}},    // 300 -> 210 -> 120 -> 30: three fit
        {200, 80, 10, 3, {59, 118}},   // two fit: (200 - 20) / 3 - 1, height by the aspect ratio
        {200, 0, 0, 3, {65.6666641f, 131.333328f}},  // a zero cell counts nothing instead of looping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + ", cell " + std::to_string(c.cell));
        GameObject* go = Element("Grid", nullptr, c.width, 100);
        auto* grid = go->AddComponent<GridLayoutGroup>();
        grid->cellSize = {c.cell, c.cell};
        grid->spacing = {c.gap, c.gap};
        auto* helper = go->AddComponent<GridLayoutHelper>();
        helper->target = grid;
        helper->minCols = c.minCols;
        helper->aspectRatio = 2;
        helper->CheckLayoutSize();
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.want.x);
        EXPECT_FLOAT_EQ(grid->cellSize.y, c.want.y);
        // Sets both sides directly; the aspect ratio of 2 plays no part here.
        helper->SetCellSizeSquare(40);
        EXPECT_EQ(grid->cellSize, Vector2(40, 40));
        Object::DestroyImmediate(go);
    }
}

TEST_F(WidgetTest, LayoutConfigsSetOrTweenOnlyTheirSizes) {
    GameObject* go = Element("Cell", nullptr, 50, 50);
    auto* element = go->AddComponent<LayoutElement>();
    element->minHeight = 12;
    auto* config = go->AddComponent<UISetLayoutElementConfig>();
    config->target = element;
    // Each size has its own switch, and a size whose switch is off is left untouched on the
    // element.
    config->layoutConfigs = {
        {.layoutID = 1, .prefWidth = true, .preferredWidthFloat = 200, .flexHeight = true, .flexibleHeightFloat = 1},
        {.layoutID = 2, .minWidth = true, .minWidthFloat = 80, .withTween = true, .tweenDuration = 1},
        {.layoutID = 1, .prefWidth = true, .preferredWidthFloat = 999},  // the first with the id wins
    };
    config->SetLayoutConfig(1);
    EXPECT_EQ(element->preferredWidth, 200);
    EXPECT_EQ(element->flexibleHeight, 1);
    EXPECT_EQ(element->minHeight, 12);  // its switch is off
    config->SetLayoutConfig(7);         // no such configuration
    EXPECT_EQ(element->preferredWidth, 200);

    config->SetLayoutConfig(2);
    // -1 is the unset value of a layout element. The tween has started but no frame has run, so it
    // still stands; the value then climbs from there to 80.
    EXPECT_EQ(element->minWidth, -1);
    RunFor(0.5);
    EXPECT_GT(element->minWidth, -1);
    EXPECT_LT(element->minWidth, 80);
    // Together with the first half second this makes 1.1 s, past the tween's one second, so the
    // end value is exact and the tween is gone.
    RunFor(0.6);
    EXPECT_EQ(element->minWidth, 80);
    EXPECT_EQ(Tween::RunningCount(), 0);
    config->SetLayoutConfig(2);  // already there: no tween
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(WidgetTest, LandscapeScalerFollowsEveryFlipAlsoWhileHidden) {
    GameObject* go = Element("Panel", nullptr, 100, 100);
    auto* scaler = go->AddComponent<UILandscapeScaler>();
    // The object is to be hidden in landscape. Its scaler must go on listening while inactive, or
    // the flip back could never show it again.
    scaler->activeLandscape = false;
    scaler->portraitMinAnchor = {0.1f, 0.2f};
    scaler->portraitMaxAnchor = {0.9f, 0.8f};
    scaler->landscapeMinAnchor = {0, 0.5f};
    Frames(1);  // starts
    RectTransform* rt = Rect(go);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(rt->anchorMin, Vector2(0.1f, 0.2f));
    EXPECT_EQ(rt->anchorMax, Vector2(0.9f, 0.8f));
    // With no size on top of the anchors, the rectangle spans exactly the area between them.
    EXPECT_EQ(rt->sizeDelta, Vector2(0, 0));

    // The event carries no orientation, so the flag has to be set before it is raised.
    GUIextensions::IsLandscape = true;
    GUIextensions::ScreenLandscapeSwap.Invoke();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(rt->anchorMin, Vector2(0, 0.5f));
    GUIextensions::IsLandscape = false;
    GUIextensions::ScreenLandscapeSwap.Invoke();
    EXPECT_TRUE(go->activeSelf());

    Object::DestroyImmediate(go);
    // A handler left behind would be called on a destroyed scaler at the next flip.
    EXPECT_FALSE(GUIextensions::ScreenLandscapeSwap.HasSubscribers());
}

TEST_F(WidgetTest, ConfigTransformAppliesMatchingEntriesInOrderWhenItWakes) {
    struct Case {
        int w, h;
        bool greater;
        float threshold;
        bool applies;
    };
    // The ratio here is height over width: 2400 / 1080 = 2.22 and 1920 / 1080 = 1.78.
    const Case cases[] = {
        {1080, 2400, true, 2.0f, true},     // 2.22 >= 2
        {1080, 1920, true, 2.0f, false},
        {1000, 2000, true, 2.0f, true},     // exactly the threshold passes either test
        {1000, 2000, false, 2.0f, true},
        {1080, 2400, false, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + (c.greater ? " >= " : " <= ") +
                     std::to_string(c.threshold));
        Screen::SetSize(c.w, c.h);
        GameObject* go = Element("Bar", nullptr, 0, 0);
        RectTransform* rt = Rect(go);
        rt->StretchToParent();
        rt->set_offsetMin({1, 7});
        rt->set_offsetMax({-2, -9});
        // The entries are applied on waking, so the object stays inactive until the component is
        // complete.
        go->SetActive(false);
        auto* config = go->AddComponent<UIConfigTransform>();
        config->RootTransform = rt;
        config->configData = {{.isAspectRatio = true, .testGreaterThan = c.greater, .aspectRatioThreshold = c.threshold,
                               .changeHorizOffsets = true, .newHorizOffset = {20, 30}},
                              {.isAspectRatio = false, .changeHorizOffsets = true, .newHorizOffset = {99, 99}}};
        go->SetActive(true);
        // Only the horizontal offsets change: 20 becomes the left one and 30, counted inward from
        // the right edge, becomes -30, while 7 and -9 stay. The 99s never show, as the second
        // entry has its aspect-ratio test off.
        EXPECT_EQ(rt->offsetMin(), c.applies ? Vector2(20, 7) : Vector2(1, 7));
        EXPECT_EQ(rt->offsetMax(), c.applies ? Vector2(-30, -9) : Vector2(-2, -9));
        Object::DestroyImmediate(go);
    }
}

TEST_F(WidgetTest, AspectRatioHelpersRaiseOrMoveForTheirRanges) {
    struct Case {
        int w, h;
        const char* raised;
        float y;
    };
    // The ratio here is width over height, the inverse of the one in the test above. At 0.45 both
    // ranges match and y is 10 + 5 = 15; at 0.5625 only the wider one does, giving 10; 0.75 lies
    // outside both.
    const Case cases[] = {
        {1080, 2400, "narrow", 15},  // 0.45
        {1080, 2340, "narrow", 15},  // 0.4615
        {1080, 1920, "", 10},        // 0.5625: neither
        {1536, 2048, "tablet", 0},   // 0.75
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        GameObject* go = Element("Panel", nullptr, 10, 10);
        go->SetActive(false);
        std::string raised;
        auto* adjust = go->AddComponent<UIAspectRatioAdjustHelper>();
        // The handlers append to a string local to the round, so the object is destroyed before
        // the string goes out of scope.
        adjust->OnNarrowAdjust.AddPersistentListener<GameObject>(nullptr, "Narrow", [&] { raised += "narrow"; });
        adjust->OnTabletAdjust.AddPersistentListener<GameObject>(nullptr, "Tablet", [&] { raised += "tablet"; });
        auto* modify = go->AddComponent<UIAspectRatioRectModify>();
        modify->RectToAdjust = Rect(go);
        // Ranges that match add up.
        modify->AspectRatioAdjustments = {{{0.4f, 0.6f}, 10}, {{0.4f, 0.5f}, 5}};
        go->SetActive(true);
        EXPECT_EQ(raised, c.raised);
        EXPECT_FLOAT_EQ(Rect(go)->anchoredPosition.y, c.y);
        Object::DestroyImmediate(go);
    }
}

TEST_F(WidgetTest, LayoutRebuilderLaysOutAtOnceOrByTheNextPass) {
    GameObject* list = Element("List", nullptr, 200, 400);
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    GameObject* inner = Element("Inner", list, 200, 100);
    inner->AddComponent<HorizontalLayoutGroup>();
    GameObject* a = Element("A", inner, 40, 40);
    GameObject* b = Element("B", inner, 40, 40);
    GameObject* c = Element("C", list, 200, 50);
    b->AddComponent<LayoutElement>()->preferredWidth = 60;
    auto* rebuilder = list->AddComponent<UILayoutRebuilder>();
    rebuilder->target = Rect(list);

    rebuilder->ForceRebuildTargetLayout();  // both levels, before any frame
    // Positions are those of the centres, with y running downward as negative. C lies below Inner:
    // 100 + 10 + 50 / 2 = 135.
    EXPECT_EQ(Rect(c)->anchoredPosition, Vector2(100, -135));
    EXPECT_EQ(Rect(a)->anchoredPosition, Vector2(20, -20));
    // B begins where A ends, at 40, and its preferred width of 60 replaces the 40 it was made
    // with: 40 + 60 / 2 = 70.
    EXPECT_EQ(Rect(b)->anchoredPosition, Vector2(70, -20));
    EXPECT_EQ(Rect(b)->sizeDelta, Vector2(60, 40));

    // Displaced by hand, so that the next pass has something to put right; marking alone moves
    // nothing until a frame runs.
    Rect(c)->anchoredPosition = {0, 0};
    rebuilder->MarkTargetForRebuild();
    Frames(1);
    EXPECT_EQ(Rect(c)->anchoredPosition, Vector2(100, -135));
}

} // namespace
