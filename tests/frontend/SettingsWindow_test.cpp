// The settings menu in the window, as a player reaches it: the HUD's settings button opens
// "SocialScreen" on its settings tab; clicked switches and levels change the settings (the
// selected level in yellow), the battery saver the frame rate, an info button shows its bubble,
// and a manual save shows its popup once the file is written. Screenshots of the tab, a bubble
// and the popup go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "engine/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "state/GameDataSettings.h"
#include "ui/GUIextensions.h"
#include "ui/UIHUDController.h"
#include "ui/UIInfoBubble.h"
#include "ui/UIScreenManager.h"
#include "ui/UISettingsScreen.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class SettingsWindowTest : public tw::test::WindowTest {
protected:
    using WindowTest::Click;
    void Click(const std::string& path) {
        Transform* t = settings->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        Click(RectOf(t->gameObject())->WorldRect().center());
    }
    UISettingsScreen* settings = nullptr;
};

TEST_F(SettingsWindowTest, TheHudOpensTheSettingsTabWhoseControlsWork) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIScreenManager* manager = UIScreenManager::Instance.get();
    ASSERT_NE(manager, nullptr);
    Click(RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
    Step(30);  // the intro
    ASSERT_EQ(manager->GetActiveScreenName(), "SocialScreen");
    auto* window = manager->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_lastIndex, 0);
    settings = window->tabChildren[0]->GetComponent<UISettingsScreen>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isActivated());

    const bool vibrate = GameData::vibrateEnabled;
    Click("SwitchVibrate");
    EXPECT_EQ(GameData::vibrateEnabled, !vibrate);
    EXPECT_EQ(settings->vibrateBlockBreakHighlight->activeSelf(), !vibrate);
    const bool saver = GameData::batterySaverEnabled;
    Click("SwitchBatterySaver");
    EXPECT_EQ(Application::targetFrameRate, saver ? 60 : 30);
    Click("GraphicsMed");
    EXPECT_EQ(GameData::gfxQualitySetting, 1);
    EXPECT_EQ(settings->medGraphicText->color, UITabArrowIndicator::kSelectedColor);
    EXPECT_EQ(settings->highGraphicText->color, Color::White());
    Click("ResolutionHigh");
    EXPECT_EQ(settings->highResolutionText->color, UITabArrowIndicator::kSelectedColor);
    Step(5);
    Shot("settings-tab.png");

    Click("InfoBatterySaver");
    Step(30);
    auto* bubble = settings->transform()->Find("BubbleBatterySaver")->gameObject()->GetComponent<UIInfoBubble>();
    EXPECT_FLOAT_EQ(bubble->Alpha(), 1.0f);
    Shot("settings-bubble.png");
    Step(150);  // the hold and the fade-out
    EXPECT_FLOAT_EQ(bubble->Alpha(), 0.0f);

    Click("ManualSaveButton");
    EXPECT_FALSE(settings->manualSaveBtn->interactable);
    WorkerThreads::JoinAll();
    Step(40);
    auto* popup = manager->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->messageLoc->Term(), UISettingsScreen::kSaveSuccess);
    Shot("settings-saved.png");
}

// Full screen from the settings stays full screen while the screen watcher's checks run (its snap to
// a phone's shape once asked for a window and took the game out of it), the screens laid out by the
// nearest shape; leaving it gives the window its phone shape back.
TEST_F(SettingsWindowTest, FullScreenStaysFullScreenAndLeavingItGivesTheWindowBack) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(60);
    const int windowW = Screen::WindowWidth(), windowH = Screen::WindowHeight();
    Click(RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
    Step(30);
    settings = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>()->tabChildren[0]->GetComponent<UISettingsScreen>();
    ASSERT_NE(settings, nullptr);
    Click("SwitchFullscreen");
    Step(2);
    ASSERT_TRUE(window.IsFullScreen());
    // The screen of this machine's display driver has the window's size; a desktop's is larger and
    // of no phone's shape, as here.
    Screen::SetSize(1280, 1024);
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    Seconds(1);  // the resize checks settle
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_TRUE(window.IsFullScreen());
    EXPECT_EQ(Screen::WindowWidth(), 1280) << "the whole screen is drawn";
    EXPECT_TRUE(GUIextensions::IsLandscape);
    EXPECT_EQ(GUIextensions::CurrentAspectRatio, GUIextensions::AspectRatio::LAND_5_4);
    EXPECT_TRUE(settings->fullscreenHighlight->activeSelf());

    // Pressed as the click would (the window's pixels are not the stand-in screen's).
    settings->transform()->Find("SwitchFullscreen")->GetComponent<Button>()->onClick.Invoke();
    Seconds(1);
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_EQ(Screen::WindowWidth(), windowW);
    EXPECT_EQ(Screen::WindowHeight(), windowH);
    EXPECT_FALSE(GUIextensions::IsLandscape);
    EXPECT_FALSE(settings->fullscreenHighlight->activeSelf());
}

// The settings reached from another open menu show their rows: going from the settings to the store
// and back to the settings once left the settings tab switched off (an empty panel under the tabs).
TEST_F(SettingsWindowTest, TheSettingsTabShowsItsRowsWhenReachedFromAnotherMenu) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    auto button = [](const Handle<RectTransform>& loc) { return RectOf(loc->gameObject())->WorldRect().center(); };
    UIHUDController* hud = UIHUDController::Instance.get();
    for (const Handle<RectTransform>* other : {&hud->storeLoc, &hud->invLoc, &hud->mapLoc}) {
        Click(button(hud->settingsLoc));
        Step(30);
        Click(button(*other));
        Step(30);
        Click(button(hud->settingsLoc));
        Step(30);
        auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
        ASSERT_NE(window, nullptr);
        settings = window->tabChildren[0]->GetComponent<UISettingsScreen>();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(settings->isActivated()) << (*other)->gameObject()->name();
        Shot("settings-after-" + (*other)->gameObject()->name() + ".png");
        Click(button(hud->settingsLoc));  // closes it
        Step(30);
    }
}

} // namespace
