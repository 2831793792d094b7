// The legacy popup queue: one popup at a time in arrival order, duplicates of a kind dropped
// unless the kind may wait twice, forced popups, the pass after completion, the purchase signals,
// the outside rectangles and the standard entry animation, which ends exactly at full opacity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Tween.h"
#include "support/EngineTest.h"
#include "ui/PopupViewController.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

// Popups that note their passes and clean-ups into one shared log.
std::vector<std::string> journal;

struct Notice : PopupView {
    std::string tag;
    explicit Notice(std::string t = "notice") : tag(std::move(t)) {}
    void DrawView() override { journal.push_back("draw " + tag); }
    void Cleanup() override { journal.push_back("cleanup " + tag); }
};
struct Alert : Notice {
    explicit Alert(std::string t = "alert") : Notice(std::move(t)) {}
};
// Named as the kind of the ad popup, which may wait more than once.
struct AdRewardPopup : Notice {
    explicit AdRewardPopup(std::string t = "ad") : Notice(std::move(t)) {}
};
struct QuietPurchase : PurchasePopup {};

class PopupQueueTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        journal.clear();
        queue = PopupViewController::Create();
    }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> out;
        for (auto& v : queue->popupQueue) out.push_back(static_cast<Notice&>(*v).tag);
        return out;
    }
    std::string Shown() const { return queue->currentView ? static_cast<Notice&>(*queue->currentView).tag : ""; }
    // One pass of the immediate-mode GUI, as the layer runs it.
    void Pass() { queue->OnGUI(); }

    PopupViewController* queue = nullptr;
};

TEST_F(PopupQueueTest, APopupOfAClassAlreadyShownOrWaitingIsDroppedUnlessItsKindMayWaitTwice) {
    queue->ShowPopup(std::make_shared<Alert>("alert 1"), false);
    queue->ShowPopup(std::make_shared<Notice>("notice 1"), false);
    queue->ShowPopup(std::make_shared<Notice>("notice 2"), false);  // one waits already
    queue->ShowPopup(std::make_shared<Alert>("alert 2"), false);    // one is shown
    queue->ShowPopup(std::make_shared<AdRewardPopup>("ad 1"), false);
    queue->ShowPopup(std::make_shared<AdRewardPopup>("ad 2"), false);
    queue->ShowPopup(nullptr, false);
    EXPECT_EQ(Shown(), "alert 1");
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"notice 1", "ad 1", "ad 2"}));
    // A subclass is a class of its own.
    queue->ShowPopup(std::make_shared<Alert>("alert 3"), false);
    EXPECT_EQ(Waiting().size(), 3u);
    struct Derived : Alert {};
    queue->ShowPopup(std::make_shared<Derived>(), false);
    EXPECT_EQ(Waiting().size(), 4u);
}

TEST_F(PopupQueueTest, AForcedPopupReplacesTheShownOneAndTheQueueFollowsInOrder) {
    queue->ShowPopup(std::make_shared<Alert>(), false);
    queue->ShowPopup(std::make_shared<Notice>(), false);
    queue->ShowPopup(std::make_shared<AdRewardPopup>(), false);
    queue->ShowPopup(std::make_shared<Alert>("urgent"), true);
    EXPECT_EQ(journal, (std::vector<std::string>{"cleanup alert"}));  // dropped, not sent back
    EXPECT_EQ(Shown(), "urgent");
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"notice", "ad"}));
    std::vector<std::string> order;
    for (int i = 0; i < 10 && queue->PopupActive(); ++i) {
        order.push_back(Shown());
        queue->ClearCurrentPopup();
        Pass();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"urgent", "notice", "ad"}));
    EXPECT_FALSE(queue->PopupActive());
}

// A completed popup is drawn until the controller's next pass, which cleans it up; the next
// popup draws from the pass after. While a popup draws, the legacy layer is busy.
TEST_F(PopupQueueTest, ACompletedPopupLeavesInTheNextPassAndItsSuccessorDrawsFromThePassAfter) {
    queue->ShowPopup(std::make_shared<Notice>("first"), false);
    queue->ShowPopup(std::make_shared<Alert>("second"), false);
    Pass();
    EXPECT_TRUE(mainGUI::GetGUIState(mainGUI::GUIState::PopupViews));
    queue->ClearPopupType(typeid(PopupView));  // a base class is not the popup's class
    queue->ClearPopupType(typeid(Alert));      // nor is another one
    Pass();
    queue->ClearPopupType(typeid(Notice));
    Pass();
    EXPECT_EQ(Shown(), "second");
    EXPECT_FALSE(mainGUI::GetGUIState(mainGUI::GUIState::PopupViews));
    Pass();
    EXPECT_EQ(journal, (std::vector<std::string>{"draw first", "draw first", "cleanup first", "draw second"}));
    EXPECT_TRUE(mainGUI::GetGUIState(mainGUI::GUIState::PopupViews));
    ASSERT_NE(queue->CurrentPopupType(), nullptr);
    EXPECT_EQ(*queue->CurrentPopupType(), typeid(Alert));

    // Through the layer: both passes of a frame.
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"draw second", "draw second"}));
}

TEST_F(PopupQueueTest, PurchaseSignalsReachOnlyAPurchasePopupShown) {
    const auto quiet = std::make_shared<QuietPurchase>();
    const auto purchase = std::make_shared<PurchasePopup>();
    struct Case {
        const char* name;
        std::shared_ptr<PopupView> shown;
    };
    const Case cases[] = {
        {"none shown", nullptr},
        {"another kind", std::make_shared<Notice>()},
        {"a kind of purchase popup", quiet},
        {"the purchase popup", purchase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue->currentView = c.shown;
        queue->SignalPurchasePopup(PurchasePopup::PurchasePopupStates::Success);
        queue->SignalPurchasePopup(platform::Purchasing::FailureReason::UserCancelled);
    }
    EXPECT_EQ(quiet->currentWindowState, PurchasePopup::PurchasePopupStates::Waiting);
    EXPECT_EQ(purchase->currentWindowState, PurchasePopup::PurchasePopupStates::ShowRetry) << "the later signal holds";
    queue->currentView.reset();
}

TEST_F(PopupQueueTest, TheFourOutsideRectanglesCoverTheScreenAroundThePanel) {
    struct Outside : PopupView {
        int outsideTaps = 0;
        void DrawView() override {
            if (ButtonOutsideRects()) ++outsideTaps;
        }
    };
    auto popup = std::make_shared<Outside>();
    EXPECT_FALSE(popup->ButtonOutsideRects());  // never worked out
    const Rect panel{100, 200, 300, 400};
    popup->CalcOutsideRects(panel);
    ASSERT_TRUE(popup->OutsideRects);
    const auto& r = *popup->OutsideRects;
    EXPECT_EQ(r[0], Rect(0, 200, 100, 400));    // left
    EXPECT_EQ(r[1], Rect(400, 200, 140, 400));  // right
    EXPECT_EQ(r[2], Rect(0, 0, 540, 200));      // above
    EXPECT_EQ(r[3], Rect(0, 600, 540, 360));    // below
    // Every pixel of the screen is in the panel or in exactly one of them.
    for (float y = 0.5f; y < 960; y += 20)
        for (float x = 0.5f; x < 540; x += 20) {
            int in = panel.Contains({x, y}) ? 1 : 0;
            for (const Rect& o : r) in += o.Contains({x, y}) ? 1 : 0;
            ASSERT_EQ(in, 1) << x << ", " << y;
        }

    queue->ShowPopup(popup, false);
    TapGui(250, 400);  // on the panel
    EXPECT_EQ(popup->outsideTaps, 0);
    TapGui(500, 900);  // below it
    TapGui(20, 300);   // left of it
    EXPECT_EQ(popup->outsideTaps, 2);
}

TEST_F(PopupQueueTest, TheStandardEntryBringsThePartsUpFromBelowAndFadesThemIn) {
    auto popup = std::make_shared<Notice>();
    auto part = std::make_shared<TweenRect>(TweenRect{{50, 300, 200, 100}, 0});
    popup->animationRects = {part, nullptr};
    popup->animationTween = Ease::OutBounce;
    popup->popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    queue->ShowPopup(popup, false);
    Frames(1);
    EXPECT_TRUE(popup->introAnimationsFired);
    EXPECT_FLOAT_EQ(popup->animationDistance, 96);  // a tenth of the screen
    EXPECT_FLOAT_EQ(part->rect.y, 396);             // moved down, to come up
    Frames(6);
    EXPECT_GT(part->rect.y, 300);
    EXPECT_LT(part->rect.y, 396);
    EXPECT_GT(part->alpha, 0);
    Frames(12);
    EXPECT_EQ(part->rect, Rect(50, 300, 200, 100));
    EXPECT_FLOAT_EQ(part->alpha, 1);
    // The entry runs once.
    popup->animationDirectionUP = false;
    Frames(3);
    EXPECT_EQ(part->rect, Rect(50, 300, 200, 100));
}

TEST_F(PopupQueueTest, ADelayedPopupArrivesAfterItsGameSeconds) {
    queue->ShowPopupAfterDelay(std::make_shared<Notice>("late"), 0.5f, false);
    RunFor(0.4);
    EXPECT_FALSE(queue->PopupActive());
    RunFor(0.2);
    EXPECT_EQ(Shown(), "late");
}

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
    EXPECT_FLOAT_EQ(p->animationDistance, Screen::height * 0.1f);
    EXPECT_GT(part->rect.y, 100.0f) << "it comes up from below";
    EXPECT_LT(part->alpha, 1.0f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(part->rect.y, 100.0f);
    EXPECT_EQ(part->alpha, 1.0f);

    p->CalcOutsideRects({100, 200, 300, 400});
    const auto& r = *p->OutsideRects;
    EXPECT_EQ(r[0].width + 300 + r[1].width, Screen::width);
    EXPECT_EQ(r[2].height + 400 + r[3].height, Screen::height);
}

} // namespace
