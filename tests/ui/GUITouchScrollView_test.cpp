// The legacy touch-scrolled list: the rows drawn in the visible band, the saved position put back
// only inside the list, the thumb, and touches turned into rows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Gui.h"
#include "engine/Render.h"
#include "support/EngineTest.h"
#include "ui/GUITouchScrollView.h"

using namespace engine;

namespace {

// The owning screen: draws the list in every pass.
struct ListScreen : GuiBehaviour {
    std::unique_ptr<GUITouchScrollView> list;
    void OnGUI() override {
        if (list) list->DrawWindow();
    }
};

class TouchScrollViewTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        screen = GameObject::Create("Stats")->AddComponent<ListScreen>();
    }
    // A window of 400 x 400 at (70, 100): margins of 10, a list of 380 x 380.
    GUITouchScrollView& Make(int32_t rowHeight) {
        screen->list = std::make_unique<GUITouchScrollView>(Rect{70, 100, 400, 400}, rowHeight);
        return *screen->list;
    }
    std::vector<std::string> RowsDrawn() const {
        std::vector<std::string> out;
        for (const auto& c : Graphics::LastFrame().Commands())
            if (c.kind == DrawCommand::Kind::Text) out.push_back(c.text.str());
        return out;
    }
    bool ThumbDrawn() const {
        for (const auto& c : Graphics::LastFrame().Commands())
            if (c.kind == DrawCommand::Kind::Sprite && c.text == GUITouchScrollView::kScrollThumbTexture) return true;
        return false;
    }

    ListScreen* screen = nullptr;
};

TEST_F(TouchScrollViewTest, RowsInTheVisibleBandAndASavedPositionOnlyInsideTheList) {
    GUITouchScrollView& list = Make(50);  // 20 rows of 50: 1000 high, so 620 to scroll
    EXPECT_EQ(list.listMargin, (Vector2{10, 10}));
    EXPECT_EQ(list.listSize, (Vector2{380, 380}));
    EXPECT_EQ(list.rowSize, (Vector2{380, 50}));
    list.scrollPosition = {0, 100};
    Frames(1);
    EXPECT_FLOAT_EQ(list.scrollMax, 620);
    // Rows 1 (its lower edge touching the top of the band) to 9.
    const auto rows = RowsDrawn();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front(), "Row Number 1");
    EXPECT_EQ(rows.back(), "Row Number 9");

    struct Case {
        const char* name;
        float saved, scrollAfter;
    };
    const Case cases[] = {
        {"inside", 300, 300},          {"the very end", 620, 620}, {"the top itself", 0, 100},
        {"above the top", -20, 100},   {"beyond the end", 621, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.scrollPosition = {0, 100};
        list.setScrollToPosition(c.saved);
        EXPECT_TRUE(list.savedScroll);
        Frames(1);
        EXPECT_FLOAT_EQ(list.scrollPosition.y, c.scrollAfter);
        EXPECT_FALSE(list.savedScroll);  // gone either way
    }
}

TEST_F(TouchScrollViewTest, TheThumbHidesForAShortListAndStaysLowestPastTheEnd) {
    GUITouchScrollView& shortList = Make(19);  // 20 rows of 19 fit into 380
    Frames(1);
    EXPECT_FALSE(shortList.scrollThumbEnabled);
    EXPECT_FALSE(ThumbDrawn());

    GUITouchScrollView& list = Make(50);
    Frames(1);
    EXPECT_TRUE(list.scrollThumbEnabled);
    EXPECT_TRUE(ThumbDrawn());
    // Window height 400, thumb 20: a margin of 9.5 above and below, 361 to travel.
    struct Case {
        const char* name;
        float scroll, thumbY;
    };
    const Case cases[] = {
        {"at the top", 0, 109.5f},
        {"half way", 310, 109.5f + 180.5f},
        {"at the end", 620, 470.5f},
        {"past the end", 2000, 470.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.scrollPosition.y = c.scroll;
        list.DrawScrollThumb();
        EXPECT_FLOAT_EQ(list.scrollThumbPos, c.thumbY);
        EXPECT_FLOAT_EQ(list.scrollThumb.y, c.thumbY);
    }
    EXPECT_FLOAT_EQ(list.scrollThumb.x, 70 + 0.97f * 400);
}

TEST_F(TouchScrollViewTest, TouchesTurnIntoRowsAndPastTheLastRowIntoTheCount) {
    GUITouchScrollView& list = Make(50);
    Frames(1);
    list.scrollPosition = {0, 120};
    // Input coordinates: origin bottom-left, so screen y = 960 - y.
    struct Case {
        const char* name;
        Vector2 touch;
        bool inside;
        int32_t row;
    };
    const Case cases[] = {
        {"the list's first visible pixel", {80, 850}, true, 2},  // screen y 110: 120 + 0 -> row 2
        {"the middle", {300, 600}, true, 7},                     // screen y 360: 120 + 250 -> row 7
        {"the margin", {75, 600}, false, 7},
        {"right of the list", {460, 600}, false, 7},
        {"far below the last row", {300, -900}, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list.IsTouchInsideList(c.touch), c.inside);
        EXPECT_EQ(list.TouchToRowIndex(c.touch), c.row);
    }
}

} // namespace
