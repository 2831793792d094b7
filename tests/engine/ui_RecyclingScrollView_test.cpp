// The recycling list: only the rows in view exist, rows scrolled out come back for the rows
// scrolled in, the data source is asked in its order, and a reload keeps or resets the place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui_Fixture.h"

using namespace engine;

namespace {

class Row : public RecyclingCell {
public:
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// A list of `rows` entries, each `height` tall, logging what it is asked.
class Rows : public RecyclingScrollDataSource {
public:
    int32_t rows = 50;
    float height = 100;
    std::shared_ptr<Template> prefab;
    std::vector<std::string> asked;
    int made = 0;

    int32_t GetNumberOfCells(RecyclingScrollView&) override {
        asked.push_back("count");
        return rows;
    }
    float GetCellViewSize(RecyclingScrollView&, int32_t i) override {
        if (i == 0) asked.push_back("size");
        return height;
    }
    RecyclingCell* GetCellView(RecyclingScrollView& scroller, int32_t dataIndex, int32_t) override {
        asked.push_back("cell " + std::to_string(dataIndex));
        return scroller.GetCellView(prefab);
    }
};

class RecyclingScrollViewTest : public tw::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* view = Box("View", root->transform(), {0, 0, 200, 300});
        view->AddComponent<RectMask2D>();
        GameObject* content = CreateUIObject("Content", view->transform());
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = RectOf(content);
        scroll->horizontal = false;
        source = view->AddComponent<Rows>();
        source->prefab = std::make_shared<Template>();
        source->prefab->build = [this](Transform* parent) {
            ++source->made;
            GameObject* go = CreateUIObject("Row", parent);
            go->AddComponent<Row>();
            return go;
        };
        list = view->AddComponent<RecyclingScrollView>();
        list->scrollRect = scroll;
        list->Delegate = source;
        list->Awake();
    }
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> out;
        for (RecyclingCell* c : list->ActiveCells()) out.push_back(c->dataIndex);
        return out;
    }
    float Top(int32_t shownAt) const { return RectOf(list->ActiveCells()[static_cast<size_t>(shownAt)]->gameObject())->anchoredPosition.y; }

    ScrollRect* scroll = nullptr;
    Rows* source = nullptr;
    RecyclingScrollView* list = nullptr;
};

TEST_F(RecyclingScrollViewTest, OnlyTheRowsInViewExistAndScrolledOutRowsAreReused) {
    list->ReloadData(0);
    EXPECT_EQ(source->asked, (std::vector<std::string>{"count", "size", "cell 0", "cell 1", "cell 2"}));
    EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Top(1), -100);
    EXPECT_EQ(scroll->content->sizeDelta.y, 5000);

    // Half a row down: four rows reach into the view.
    list->SetNormalizedScrollPosition(50.0f / 4700);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3}));
    // The bottom: the first rows went back to the pool and came out again for the last ones.
    list->SetNormalizedScrollPosition(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{47, 48, 49}));
    EXPECT_EQ(Top(0), -4700);
    EXPECT_EQ(source->made, 4);

    // Dragging the content scrolls the list as well.
    Press(100, 150);
    MoveTo(100, 120);
    MoveTo(100, -100);  // 250 pixels back up
    Release(100, -100);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{44, 45, 46, 47}));
    EXPECT_EQ(source->made, 4);
}

TEST_F(RecyclingScrollViewTest, ReloadsKeepTheirPlaceOrGoToTheTopAndRefreshOnlyWhatShows) {
    list->ReloadData(0);
    list->SetNormalizedScrollPosition(0.5f);
    const float place = list->NormalizedScrollPosition();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{23, 24, 25, 26}));

    source->rows = 49;  // an entry left the list
    list->ReloadData(list->NormalizedScrollPosition());
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), place);
    EXPECT_EQ(list->NumberOfCells(), 49);

    for (RecyclingCell* c : list->ActiveCells()) static_cast<Row*>(c)->refreshes = 0;
    list->RefreshActiveCellViews();
    int refreshed = 0;
    for (RecyclingCell* c : list->ActiveCells()) refreshed += static_cast<Row*>(c)->refreshes;
    EXPECT_EQ(refreshed, static_cast<int>(list->ActiveCells().size()));

    source->rows = 2;  // everything fits: the place is the top
    list->ReloadData(1);
    EXPECT_EQ(list->NormalizedScrollPosition(), 0);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1}));
    source->rows = 0;
    list->ReloadData(0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_LE(source->made, 5);
}

} // namespace
