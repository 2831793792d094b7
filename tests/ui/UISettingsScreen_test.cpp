// The settings tab of the booted game, opened from the HUD: its switches flip the settings, the
// sound switch and the volume slider, the levels and their labels, the linked account, the code
// button by orientation, and a manual save that tells how the local write ended.
#include "services/UIRedeemCodePopup.h"
#include "ui/UISettingsScreen.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "save/MobileSaveSystem.h"
#include "services/ResolutionController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"
#include "support/EngineTest.h"
#include "ui/GUIextensions.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

// Fixture that boots the whole game to its main scene for each test, so the tab is reached the way
// the HUD reaches it. The settings themselves are static, which is why the tests set the ones they
// depend on before opening the tab.
class UISettingsScreenTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the boot: the load's level change takes this size as the 100 %
        // resolution, and the later check of 540 / 4 = 135 at Low rests on it.
        Screen::SetSize(540, 960);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // half-booted game. The lambda lends the boot helper this fixture's way of running frames.
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    }
    // The player taps the HUD's settings button.
    UISettingsScreen* Open() {
        UIHUDController::Instance->ToggleSettings();
        Frames(3);
        auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
        // Null when no tabbed window came up or it has no tabs; callers assert on the result
        // before using it.
        if (!window || window->tabChildren.empty()) return nullptr;
        return window->tabChildren[0]->GetComponent<UISettingsScreen>();
    }
    // The path is relative to the settings screen, with a slash for each level of children, as in
    // "NotifRoot/SwitchChestNotif". Null when no such child exists or it carries no Button.
    Button* ButtonNamed(UISettingsScreen* s, const std::string& path) {
        Transform* t = s->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    static bool Yellow(const Handle<Text>& t) { return t->color == UITabArrowIndicator::kSelectedColor; }
    // Null while no simple popup is active, which the save test uses to prove that nothing has
    // been announced yet.
    static UISimplePopup* Popup() { return UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>(); }
};

} // namespace

TEST_F(UISettingsScreenTest, TheHudOpensTheSettingsTabWhoseSwitchesFlipTheirSettings) {
    // Set before opening, so that the tab comes up with the account already linked.
    GameData::accountSyncedFB = true;
    UISettingsScreen* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), "SocialScreen");
    EXPECT_TRUE(s->isActivated()) << "the first tab";
    EXPECT_FALSE(s->deviceSyncButton->activeSelf()) << "a linked account has no sync button";
    EXPECT_TRUE(s->deviceSyncOnText->activeSelf());

    // A pointer to the static setting and a pointer to the screen's highlight member let one loop
    // drive every switch; a new switch needs only a new row.
    struct Row {
        const char* button;
        bool* setting;
        Handle<GameObject> UISettingsScreen::*highlight;
        bool highlightMeansOn;  // false: the switch shows the setting's opposite
    };
    // The block sound row is the single inverted one: when audioBlockBreakDisabled goes from false
    // to true, its highlight must go off. The two animation rows also use flags named Disabled,
    // yet their highlight follows the flag directly.
    const Row rows[] = {
        {"SwitchBlockSounds", &GameData::audioBlockBreakDisabled, &UISettingsScreen::audioBlockBreakHighlight, false},
        {"SwitchVibrate", &GameData::vibrateEnabled, &UISettingsScreen::vibrateBlockBreakHighlight, true},
        {"SwitchCreepVibrate", &GameData::vibrateCreepEnabled, &UISettingsScreen::vibrateOnCreepHighlight, true},
        {"SwitchShadows", &GameData::shadowsEnabled, &UISettingsScreen::graphicShadowHighlight, true},
        {"SwitchBatterySaver", &GameData::batterySaverEnabled, &UISettingsScreen::batterySaverHighlight, true},
        {"SwitchBreakAnimation", &GameData::isBlockBreakDisabled, &UISettingsScreen::blockBreakHighlight, true},
        {"SwitchSwingAnimation", &GameData::isPickSwingDisabled, &UISettingsScreen::pickSwingHighlight, true},
        {"NotifRoot/SwitchChestNotif", &GameData::chestNotifEnabled, &UISettingsScreen::chestNotifHighlight, true},
        {"NotifRoot/SwitchHopperNotif", &GameData::hopperNotifEnabled, &UISettingsScreen::hopperNotifHighlight, true},
        {"NotifRoot/SwitchBossNotif", &GameData::bossNotifEnabled, &UISettingsScreen::bossNotifHighlight, true},
        {"NotifRoot/SwitchAbilityNotif", &GameData::abilityNotifEnabled, &UISettingsScreen::abilityNotifHighlight, true},
        {"NotifRoot/SwitchFurnaceNotif", &GameData::furnaceNotifEnabled, &UISettingsScreen::furnaceNotifHighlight, true},
    };
    // Opens the group that holds the five NotifRoot switches, and checks that the button shows it.
    ButtonNamed(s, "NotifButton")->Press();
    EXPECT_TRUE(s->notifRoot->activeSelf());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        Button* b = ButtonNamed(s, row.button);
        ASSERT_NE(b, nullptr);
        // Two presses test both directions whatever the starting value was, and leave the setting
        // as it was found.
        for (int flip = 0; flip < 2; ++flip) {
            const bool before = *row.setting;
            b->Press();
            EXPECT_EQ(*row.setting, !before);
            EXPECT_EQ((s->*row.highlight)->activeSelf(), row.highlightMeansOn ? *row.setting : !*row.setting);
        }
    }
    // The battery saver sets the frame rate.
    ButtonNamed(s, "SwitchBatterySaver")->Press();
    // The expected rate is worked out from the setting, so the two presses cover both 30 and 60
    // without knowing which comes first.
    EXPECT_EQ(Application::targetFrameRate, GameData::batterySaverEnabled ? 30 : 60);
    ButtonNamed(s, "SwitchBatterySaver")->Press();
    EXPECT_EQ(Application::targetFrameRate, GameData::batterySaverEnabled ? 30 : 60);
    // Leaving the tab hides the notification options (or drops them with the screen).
    Handle<GameObject> notifRoot(s->notifRoot.get());
    // The screen may be destroyed by this, so s is not used afterwards. The check goes through the
    // handle copied above, which tests false once its object is gone.
    UIScreenManager::Instance->Show("Main");
    Frames(2);
    EXPECT_FALSE(notifRoot && notifRoot->activeSelf());
}

TEST_F(UISettingsScreenTest, SoundOffThenOnRestoresFullVolumeAndHidesTheSliderMeanwhile) {
    GameData::audioEnabled = true;
    GameData::audioVolume = 0.3f;
    UISettingsScreen* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->volumeSlider->value(), 0.3f);
    // The change has to reach both the stored volume and the listener within this call, since no
    // frame runs before the checks.
    s->volumeSlider->set_value(0.45f);
    EXPECT_FLOAT_EQ(GameData::audioVolume, 0.45f);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.45f);

    s->ToggleAudio();
    EXPECT_FALSE(GameData::audioEnabled);
    EXPECT_FALSE(s->volumeSlider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);
    s->ToggleAudio();
    EXPECT_TRUE(GameData::audioEnabled);
    EXPECT_TRUE(s->volumeSlider->gameObject()->activeSelf());
    // The level from before the mute does not come back: the volume goes 0.45, then 0 while off,
    // then 1.0, and the slider has to show the same 1.0.
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    EXPECT_FLOAT_EQ(GameData::audioVolume, 1.0f);
    EXPECT_FLOAT_EQ(s->volumeSlider->value(), 1.0f);
}

TEST_F(UISettingsScreenTest, LevelsAndTheirLabelsWithALowEndDeviceHeldAtLow) {
    UISettingsScreen* s = Open();
    ASSERT_NE(s, nullptr);
    s->SetGraphicsMed();
    EXPECT_EQ(GameData::gfxQualitySetting, 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "the engine's level follows";
    EXPECT_TRUE(Yellow(s->medGraphicText));
    EXPECT_FALSE(Yellow(s->lowGraphicText));

    // Changed while the tab is already open, so the device has to be looked up when a level is
    // chosen. The request for High then ends at 0, below the level 1 just set.
    Device::graphicsDeviceName = "Vivante GC1000";
    s->SetGraphicsHigh();
    EXPECT_EQ(GameData::gfxQualitySetting, 0) << "a low-end device keeps level 0";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(Yellow(s->lowGraphicText));
    EXPECT_FALSE(Yellow(s->highGraphicText));

    int changes = 0;
    // Subscribed right before the single change, so the count of 1 means one notification for one
    // press.
    ResolutionController::ResolutionChanged.Add(Action::Anonymous([&] { ++changes; }));
    s->SetResolutionLow();
    EXPECT_EQ(ResolutionController::CurrentResolution, ResolutionController::ResolutionSize::Low);
    // The stored numbers do not follow size: 0 is High, 1 is Low and 2 is Medium.
    EXPECT_EQ(PlayerPrefs::GetInt(ResolutionController::kResolutionSetting), 1);
    EXPECT_EQ(ResolutionController::RenderWidth(), 540 / 4);
    EXPECT_EQ(Screen::width, 135) << "the game draws at a quarter of the window";
    EXPECT_TRUE(Yellow(s->lowResolutionText));
    EXPECT_FALSE(Yellow(s->highResolutionText));
    EXPECT_EQ(changes, 1);
}

TEST_F(UISettingsScreenTest, StoredLevelsOutOfRangeFallBackToTheDefaults) {
    struct Case {
        // Empty means that the key is deleted, which differs from storing a bad number: both end
        // at High, but only the bad number is logged.
        std::optional<int32_t> resolution;
        int32_t orientation;
        ResolutionController::ResolutionSize size;
        bool logged;
    };
    // Resolution 7 falls back to High, stores 0 and logs. Orientation 9 is just as far out of
    // range but logs nothing, because the stored orientation is not applied here.
    for (const Case& c : {Case{2, 3, ResolutionController::ResolutionSize::Medium, false},
                          Case{7, 1, ResolutionController::ResolutionSize::High, true},
                          Case{1, 9, ResolutionController::ResolutionSize::Low, false},
                          Case{std::nullopt, 3, ResolutionController::ResolutionSize::High, false}}) {
        SCOPED_TRACE(std::to_string(c.resolution.value_or(-1)) + "/" + std::to_string(c.orientation));
        // Cleared for each case; otherwise the message logged for 7 would still be found in the
        // two cases after it.
        Debug::ClearCaptured();
        // The delete matters because each refresh stores the level in force: the third case leaves
        // 1 behind, and the last would then read Low instead of a missing key.
        if (c.resolution) PlayerPrefs::SetInt(ResolutionController::kResolutionSetting, *c.resolution);
        else PlayerPrefs::DeleteKey(ResolutionController::kResolutionSetting);
        PlayerPrefs::SetInt(ResolutionController::kOrientationSetting, c.orientation);
        ResolutionController::RefreshResolutionFromStoredSettings();
        EXPECT_EQ(ResolutionController::CurrentResolution, c.size);
        // The default of -1 tells a missing key from a stored 0, which is High.
        EXPECT_EQ(PlayerPrefs::GetInt(ResolutionController::kResolutionSetting, -1), static_cast<int32_t>(c.size))
            << "the level in force is stored, 0 when none was";
        EXPECT_EQ(ResolutionController::CurrentOrientation, ScreenOrientation::Portrait)
            << "a stored orientation is not applied at start";
        EXPECT_EQ(Debug::Contains("is out of range; the default is used"), c.logged);
    }
}

TEST_F(UISettingsScreenTest, ALevelIsAShareOfTheFirstSizeAndTheOrientationSwapsTheSides) {
    // The 100 % size is taken at the run's first level change (the load's): a device of 1080 x 1920,
    // and one of 1079 x 1919, whose products are cut to whole numbers (269 x 479 at Low, not 270 x
    // 480), the drawn size and the level's size alike.
    struct Step {
        int deviceWidth, deviceHeight;
        ResolutionController::ResolutionSize size;
        int w, h;
    };
    // Low is a quarter and Medium a half of each side, cut rather than rounded: 1079 / 4 = 269.75
    // gives 269, and 1919 / 2 = 959.5 gives 959. Steps for the same device stand together so that
    // they share one base size.
    for (const Step& step : {Step{1080, 1920, ResolutionController::ResolutionSize::Medium, 540, 960},
                             Step{1080, 1920, ResolutionController::ResolutionSize::Low, 270, 480},
                             Step{1080, 1920, ResolutionController::ResolutionSize::High, 1080, 1920},
                             Step{1079, 1919, ResolutionController::ResolutionSize::Low, 269, 479},
                             Step{1079, 1919, ResolutionController::ResolutionSize::Medium, 539, 959},
                             Step{1080, 1920, ResolutionController::ResolutionSize::High, 1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << step.deviceWidth << " " << static_cast<int>(step.size));
        // True at the first step, where the base is still the 540 of the boot, and at each change
        // between 1080 and 1079. In between, the base is kept, so Low after Medium is a quarter of
        // the device and not of the halved size.
        if (step.deviceWidth != ResolutionController::BaseResolution.width) {
            ResolutionController::ResetForTests();
            // The scale of the step before may still be in force, such as the half left by Medium
            // ahead of the last step, so it is put back to 1 before the new window size is set.
            Screen::SetRenderScale(1);
            Screen::SetSize(step.deviceWidth, step.deviceHeight);
        }
        ResolutionController::SetResolution(step.size);
        EXPECT_EQ(ResolutionController::RenderWidth(), step.w);
        EXPECT_EQ(ResolutionController::RenderHeight(), step.h);
        EXPECT_EQ(Screen::width, step.w);
        EXPECT_EQ(Screen::height, step.h);
        EXPECT_EQ(Screen::WindowWidth(), step.deviceWidth) << "the window keeps its size";
    }
    // A landscape orientation with a portrait-shaped screen is put right by swapping the sides.
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    Screen::resolutionRequest = {};
    // The request was cleared just above, so a pending one can only come from this call. The base
    // is 1080 x 1920 after the last step, and the landscape orientation turns it into 1920 x 1080.
    ResolutionController::SetResolution(ResolutionController::ResolutionSize::High);
    EXPECT_TRUE(Screen::resolutionRequest.pending);
    EXPECT_EQ(Screen::resolutionRequest.width, 1920);
    EXPECT_EQ(Screen::resolutionRequest.height, 1080);
    // The orientation button back to portrait on a landscape window swaps again, and is stored.
    Screen::SetSize(1920, 1080);
    // Starts from LandscapeLeft, so one toggle leads to Portrait, stored as 1. The window was
    // given the landscape shape first, because the sides are swapped only when shape and
    // orientation disagree.
    ResolutionController::ToggleOrientation();
    EXPECT_EQ(ResolutionController::CurrentOrientation, ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::resolutionRequest.width, 1080);
    EXPECT_EQ(PlayerPrefs::GetInt(ResolutionController::kOrientationSetting), 1);
}

TEST_F(UISettingsScreenTest, TheCodeButtonSkipsMainInLandscape) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        UISettingsScreen* s = Open();
        ASSERT_NE(s, nullptr);
        // Set right before the action, which chooses its route by this flag.
        GUIextensions::IsLandscape = landscape;
        s->BvxCodesAction();
        Frames(2);
        EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), "RedeemCodePopup");
        std::vector<std::string> shown;
        for (const auto& screen : UIScreenManager::Instance->ActiveScreens())
            if (screen) shown.push_back(screen->ScreenName());
        // Showing the root "Main" discards the settings window, leaving a count of 0. In landscape
        // the code popup is laid over the window, which stays active and counts 1.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "SocialScreen"), landscape ? 1 : 0) << "\"Main\" first in portrait only";
        auto* box = UIScreenManager::Instance->GetScreenComponent<UIRedeemCodePopup>();
        ASSERT_NE(box, nullptr);
        // Closes the popup and gives it 30 frames to go, so that the next round opens the settings
        // without it in front.
        box->CancelAction();
        Frames(30);
    }
    // The flag is static and would outlive this test.
    GUIextensions::IsLandscape = false;
}

TEST_F(UISettingsScreenTest, AManualSaveSaysSavedOnlyOnceWrittenAndOwnsUpToARefusal) {
    UISettingsScreen* s = Open();
    ASSERT_NE(s, nullptr);
    // Counts the save files on disk, so success is judged by what was written and not only by the
    // popup's words.
    auto saves = [this] { return MobileSaveSystem::ListNewestFirst(dataDir, &MobileSaveSystem::IsSaveFileName).size(); };
    const size_t before = saves();
    s->ManualSave();
    EXPECT_FALSE(s->manualSaveBtn->interactable);
    EXPECT_EQ(Popup(), nullptr) << "nothing is claimed before the write ends";
    // The write runs on a worker thread. Joining ends it, but the popup is made on the main
    // thread, so frames must run before it can be looked for.
    WorkerThreads::JoinAll();
    Frames(3);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->messageLoc->Term(), UISettingsScreen::kSaveSuccess);
    EXPECT_EQ(saves(), before + 1);
    // Closed here so that the popup found after the refused save cannot be this one.
    Popup()->OnOkayButton();

    // 9.5 s plus the few frames above stays short of the 10 s lock, and one more second takes it
    // past.
    RunFor(9.5, 0.1);
    EXPECT_FALSE(s->manualSaveBtn->interactable) << "locked for 10 s";
    RunFor(1.0, 0.1);
    EXPECT_TRUE(s->manualSaveBtn->interactable);

    // A save refused because no load has succeeded says so.
    GameData::loadSucceeded = false;
    s->ManualSave();
    // No join is needed before this popup, since the refusal does not wait for a write. The join
    // further down comes before the count, so that a write started by mistake would have reached
    // the disk and been counted.
    Frames(3);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->messageLoc->Term(), UISettingsScreen::kSaveFailed);
    WorkerThreads::JoinAll();
    EXPECT_EQ(saves(), before + 1);
}
