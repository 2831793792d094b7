// The legacy popup queue: one popup at a time, one of a class, forced ones in front, a completed
// popup gone only at the next pass, and the entry that ends exactly at full opacity.
#include "ui/PopupViewController.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "support/EngineTest.h"
#include "ui/PopupView.h"

namespace {

struct First : PopupView {
    int draws = 0, cleanups = 0;
    void DrawView() override { ++draws; }
    void Cleanup() override { ++cleanups; }
};
struct Second : PopupView {};
struct FirstKind : First {};

class PopupViewControllerTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        queue = PopupViewController::Create();
    }
    PopupViewController* queue = nullptr;
};

TEST_F(PopupViewControllerTest, OneOfAClassWaitsAndForcedOnesGoFirst) {
    auto a = std::make_shared<First>();
    auto b = std::make_shared<Second>();
    queue->ShowPopup(a, false);
    queue->ShowPopup(b, false);
    queue->ShowPopup(std::make_shared<Second>(), false);  // a Second already waits
    queue->ShowPopup(std::make_shared<First>(), false);   // a First is shown
    EXPECT_EQ(queue->currentView, a);
    EXPECT_EQ(queue->popupQueue.size(), 1u);
    EXPECT_EQ(*queue->CurrentPopupType(), typeid(First));

    queue->ClearPopupType(typeid(PopupView));  // a base class is not the class
    EXPECT_FALSE(a->popUpComplete);
    auto forced = std::make_shared<FirstKind>();
    queue->ShowPopup(forced, true);
    EXPECT_EQ(a->cleanups, 1) << "the one shown leaves for good";
    EXPECT_EQ(queue->currentView, forced);
    EXPECT_EQ(queue->popupQueue.front(), b) << "the waiting ones stay in order";

    Frames(1);
    EXPECT_GT(forced->draws, 0);
    queue->ClearPopupType(typeid(FirstKind));
    const int draws = forced->draws;
    Frames(1);  // the pass that removes it draws nothing more of it
    EXPECT_EQ(forced->draws, draws);
    EXPECT_EQ(forced->cleanups, 1);
    EXPECT_EQ(queue->currentView, b);
    queue->ClearCurrentPopup();
    Frames(1);
    EXPECT_FALSE(queue->PopupActive());
}

TEST_F(PopupViewControllerTest, TheEntryRisesIntoPlaceAndEndsAtFullOpacity) {
    auto p = std::make_shared<First>();
    auto part = std::make_shared<TweenRect>(TweenRect{{10, 100, 50, 20}, 0});
    p->animationRects.push_back(part);
    queue->ShowPopup(p, false);
    Frames(1);
    EXPECT_TRUE(p->introAnimationsFired);
    EXPECT_FLOAT_EQ(p->animationDistance, engine::Screen::height * 0.1f);
    EXPECT_GT(part->rect.y, 100.0f) << "it comes up from below";
    EXPECT_LT(part->alpha, 1.0f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(part->rect.y, 100.0f);
    EXPECT_EQ(part->alpha, 1.0f);

    p->CalcOutsideRects({100, 200, 300, 400});
    const auto& r = *p->OutsideRects;
    EXPECT_EQ(r[0].width + 300 + r[1].width, engine::Screen::width);
    EXPECT_EQ(r[2].height + 400 + r[3].height, engine::Screen::height);
}

} // namespace
