// The legacy layer in the window, over the booted game: two flybys (an ordinary block, then Runic)
// fly in over the darkened screen one after the other while the HUD's buttons do nothing; the
// block one sends the player to the chests and the runic one to the store; a sideways drag over
// the middle band reaches the top screen, and none passes under a legacy popup; the floating
// numbers of a tap start inside the frame's tap rectangle and rise straight up at a steady pace.
// Screenshots: the first flyby mid-flight, the second one.
#include <memory>
#include <vector>

#include "core/RandomSources.h"
#include "core/ResourceManager.h"
#include "engine/ui/RectTransform.h"
#include "frontend/WindowTest.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "ui/FlybyPopup.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"
#include "support/TestScreens.h"

using namespace engine;

namespace {

using tw::test::RegisterTestScreen;
using tw::test::SwipeScreen;

class LegacyWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterTestScreen(ScreenNames::InventoryMenu, false);
        RegisterTestScreen(ScreenNames::StoreScreen, true);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        ResourceManager::Init();
        manager = UIScreenManager::Instance.get();
        queue = ResourceManager::PopupViewController.get();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(queue, nullptr);
    }
    // A quick drag in window pixels (top-left origin): pressed, moved halfway, released.
    void DragAt(int x0, int y0, int x1, int y1) {
        SDL_Event down = tw::test::MouseButtonEvent(SDL_MOUSEBUTTONDOWN, x0, y0);
        SDL_PushEvent(&down);
        Step(3);
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = (x0 + x1) / 2;
        move.motion.y = (y0 + y1) / 2;
        move.motion.state = SDL_BUTTON_LMASK;
        SDL_PushEvent(&move);
        Step(3);
        SDL_Event up = tw::test::MouseButtonEvent(SDL_MOUSEBUTTONUP, x1, y1);
        SDL_PushEvent(&up);
        Step(3);
    }
    Vector2 InventoryButton() const {
        UIHUDController* hud = UIHUDController::Instance.get();
        return hud && hud->invLoc ? hud->invLoc->WorldRect().center() : Vector2{};
    }

    UIScreenManager* manager = nullptr;
    PopupViewController* queue = nullptr;
};

TEST_F(LegacyWindowTest, TwoFlybysFlyInTurnWhileTheHudWaitsAndRunicLeadsToTheStore) {
    ASSERT_NE(InventoryButton(), Vector2{});
    queue->ShowPopup(std::make_shared<FlybyPopup>(BlockIndex::Dirt, 2.0f), false);
    queue->ShowPopup(std::make_shared<FlybyPopup>(BlockIndex::Runic, 2.0f), false);
    Step(60);  // in, drifting
    auto* first = dynamic_cast<FlybyPopup*>(queue->currentView.get());
    ASSERT_NE(first, nullptr);
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    EXPECT_TRUE(screen.Contains(first->titleRect->rect.center())) << "on the screen mid-flight";
    Shot("legacy-flyby-block.png");

    Click(InventoryButton());
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::Main) << "the HUD waits for the flybys";

    for (int i = 0; i < 600 && queue->currentView.get() == first; ++i) Step(1);
    auto* second = dynamic_cast<FlybyPopup*>(queue->currentView.get());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->runicRedirect);
    Step(60);
    Shot("legacy-flyby-runic.png");
    // The first flyby, short of blocks, sent the player to the chests, which give blocks.
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::ChestScreen);
    Click(InventoryButton());
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::ChestScreen) << "the HUD still waits";

    for (int i = 0; i < 600 && queue->PopupActive(); ++i) Step(1);
    Step(3);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::StoreScreen) << "where more runic can be had";
    manager->BackToRoot();
    Step(3);
    Click(InventoryButton());
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::InventoryMenu) << "the HUD answers again";
}

TEST_F(LegacyWindowTest, ASidewaysDragOverTheMiddleReachesTheTopScreenUnlessALegacyPopupShows) {
    tw::test::RegisterSwipeScreen();
    manager->Show("Swiper");
    Step(3);
    auto* swiper = manager->GetScreenComponent<SwipeScreen>();
    ASSERT_NE(swiper, nullptr);
    const int middle = static_cast<int>(mainGUI::MiddleThirdLocation.center().y);

    DragAt(420, middle, 180, middle);
    EXPECT_EQ(swiper->swipes, std::vector<int>{1}) << "finger to the left: the next tab";

    queue->ShowPopup(std::make_shared<PopupView>(), false);
    Step(2);
    DragAt(420, middle, 180, middle);
    EXPECT_EQ(swiper->swipes.size(), 1u) << "the popup holds the swipe";
}

TEST_F(LegacyWindowTest, TheFloatingNumbersOfATapRiseInsideTheTapRectangle) {
    // A tap's number is placed anywhere in the spawn band by the run's random draw: the seed makes
    // every run draw the same, and the checks hold wherever the number is drawn (one drawn at the
    // band's top leaves the rectangle within a third of a second, as it rises a fifth of the
    // screen a second).
    RandomSources::Seed(11);
    GUI_pointsHUD* points = GUI_pointsHUD::Instance.get();
    ASSERT_NE(points, nullptr);
    const Rect tap = mainGUI::TouchClickLocation;
    EXPECT_TRUE(tap.Contains({points->SPAWN_RANGE_X_MIN, points->SPAWN_RANGE_Y_MIN}));
    EXPECT_TRUE(tap.Contains({points->SPAWN_RANGE_X_MAX, points->SPAWN_RANGE_Y_MAX}));
    const Vector2 block = TapClickArea::BlockRect().center();
    ClickAt(static_cast<int>(block.x), static_cast<int>(block.y), 2);
    ASSERT_FALSE(points->HUD_list.empty());
    // The rectangle itself, not the list's entry: the list moves its entries as numbers come and go.
    const std::shared_ptr<TweenRect> number = points->HUD_list.back().TweenRect;
    const Vector2 start = number->rect.center();
    EXPECT_TRUE(tap.Contains(start));
    Step(20);
    const float rise = 0.2f * static_cast<float>(Screen::height) * 20.0f / 60.0f;
    EXPECT_NEAR(number->rect.center().y, start.y - rise, 0.5f) << "it rises at a steady pace";
    EXPECT_FLOAT_EQ(number->rect.center().x, start.x) << "straight up";
}

} // namespace
