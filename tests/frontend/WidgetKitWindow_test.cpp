// The screen widget kit in the window, over the booted game's "Main": a tabbed test screen made of
// the kit opens from the screen manager; clicking a tab switches it, the arrow slides under it and
// the click sounds; a swipe moves one tab; the bar, the countdown and a pop on a tapped button
// show. Screenshots go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "engine/Clock.h"
#include "engine/ui/RectLocalPosition.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "support/PlayingSounds.h"
#include "support/WidgetTestScreen.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIPopColorAnimation.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"
#include "ui/widgets/UITextCountdownHelper.h"

using namespace engine;

namespace {

class WidgetKitWindowTest : public tw::test::WindowTest {
protected:
    using WindowTest::Click;
    void Click(GameObject* go) { Click(RectOf(go)->WorldRect().center()); }
    float ArrowX() const { return LocalPosition(*arrow->arrowIndicatorTransform).x; }
    float TabX(int i) const { return LocalPosition(*arrow->tabTargetData[static_cast<size_t>(i)].moveTarget).x; }
    GameObject* Tab(int i) const { return arrow->tabTargetData[static_cast<size_t>(i)].moveTarget->gameObject(); }
    bool Clicked() const {
        for (const auto& s : tw::test::PlayingSoundLabels())
            if (s == "TabSmallClick") return true;
        return false;
    }

    UITabbedWindow* tabs = nullptr;
    UITabArrowIndicator* arrow = nullptr;
};

TEST_F(WidgetKitWindowTest, TabsSwitchByClickAndSwipeUnderTheSlidingArrow) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIScreenManager* manager = UIScreenManager::Instance.get();
    ASSERT_NE(manager, nullptr);
    tw::test::RegisterWidgetTestScreen();
    manager->Show(tw::test::kWidgetTestScreen);
    Step(30);  // the intro
    tabs = manager->GetScreenComponent<UITabbedWindow>();
    ASSERT_NE(tabs, nullptr);
    arrow = tabs->arrowController.get();
    EXPECT_EQ(manager->ScreenStack().back(), "Main");
    EXPECT_EQ(tabs->m_lastIndex, 0);
    EXPECT_FLOAT_EQ(ArrowX(), TabX(0));
    Shot("widgets-tab0-bar.png");

    // Its panel is a sub-canvas: hidden, but its object stays active.
    auto* countdown = Object::FindObjectOfType<UITextCountdownHelper>();
    ASSERT_NE(countdown, nullptr);
    countdown->SetTimeRemaining(Clock::UtcNow() + TimeSpan::FromSeconds(3726.4));

    Click(Tab(1));
    EXPECT_EQ(tabs->m_lastIndex, 1);
    EXPECT_TRUE(Clicked());
    Step(3);
    EXPECT_GT(ArrowX(), TabX(0));  // on its way
    EXPECT_LT(ArrowX(), TabX(1));
    Step(60);
    EXPECT_FLOAT_EQ(ArrowX(), TabX(1));
    EXPECT_EQ(countdown->TimerTextComponent->text, "1:02:05");
    Shot("widgets-tab1-countdown.png");

    // A swipe moves one tab; the legacy frame's sideways drags will call the same.
    Step(60);  // the click has ended
    manager->HandleSwipe(+1);
    Step(1);
    EXPECT_EQ(tabs->m_lastIndex, 2);
    EXPECT_TRUE(Clicked());
    Step(30);
    EXPECT_FLOAT_EQ(ArrowX(), TabX(2));
    manager->HandleSwipe(+1);  // the last tab: nowhere to go
    EXPECT_EQ(tabs->m_lastIndex, 2);

    auto* pop = tabs->GetComponentInChildren<UIPopColorAnimation>();  // the HUD has pops of its own
    ASSERT_NE(pop, nullptr);
    Click(pop->gameObject());
    Step(2);
    EXPECT_GT(pop->transform()->localScale.x, 1.05f);
    Shot("widgets-tab2-pop.png");
    Step(30);
    EXPECT_FLOAT_EQ(pop->transform()->localScale.x, 1.0f);

    manager->HandleSwipe(-1);
    Step(30);
    EXPECT_EQ(tabs->m_lastIndex, 1);
    EXPECT_FLOAT_EQ(ArrowX(), TabX(1));
}

} // namespace
