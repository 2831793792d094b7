// The snowman builder in the window, in a winter event with ten badges: the HUD's event button
// opens Papa Klawz's build screen, its button the block picker, three taps on blocks build the
// snowman, whose scene drops it, fills the bar, reveals the tier with the polaroid (whose share
// keeps a picture in the data folder), and whose taps open the drops; the build screen then counts down three hours, and the video offered after
// the drops brings Papa Klawz back. Also the scene and the build screen in a small and a
// landscape window. Screenshots of each step.
#include <filesystem>
#include <string>

#include "engine/Clipboard.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/SnowmonBlockSelect.h"
#include "events/UISnowmonBuildScreen.h"
#include "events/ViriDezuAnimation.h"
#include "frontend/WindowTest.h"
#include "mining/BootedGame.h"
#include "mining/UIBlockWidget.h"
#include "platform/LocalSocialNetwork.h"
#include "platform/Service.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "support/FakeRewardedAds.h"
#include "tutorials/TutorialController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {

using B = BlockIndex;

int32_t& Held(B b) { return GameData::activeBlockInventory[static_cast<size_t>(b)]; }

class SnowmanWindowTest : public tw::test::WindowTest {
protected:
    SnowmanWindowTest() { openAtSetUp = false; }
    void Boot(int width, int height) {
        Open(width, height);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        GameData::biomesUnlocked[1] = GameData::biomesUnlocked[2] = true;  // past the first biomes: the event strip shows
        TutorialController::OnTutorialStateChange.Invoke();
        ads = &tw::test::FakeRewardedAds::Install();
        platform::Service<platform::SocialNetwork>::Install(platform::LocalSocialNetwork(dataDir));
        EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
        Seconds(6);  // the days-left notice leaves
        Held(B::PapaKlawzBadge) = 10;
        for (B b : {B::Dirt, B::Snow, B::Pumpkin, B::Wood}) Held(b) = 12;
    }
    UIScreenManager* Screens() const { return UIScreenManager::Instance.get(); }
    // The picker's cell of a block, once its group has made it.
    GameObject* Cell(B block) {
        for (int i = 0; i < 120; ++i) {
            for (UIBlockWidget* w : Object::FindObjectsOfType<UIBlockWidget>())
                if (w->selectedBlock == block && w->gameObject()->name() == "SnowmanPickCell" && w->gameObject()->activeInHierarchy())
                    return w->gameObject();
            Step(1);
        }
        return nullptr;
    }
    tw::test::FakeRewardedAds* ads = nullptr;
};

TEST_F(SnowmanWindowTest, PapaKlawzsVisitFromTheHudToTheDropsAndBackByVideo) {
    Boot(540, 960);
    GameObject* eventButton = GameObject::Find("EventButton");
    ASSERT_NE(eventButton, nullptr);
    ClickOn(eventButton, 30);
    auto* build = Screens()->GetScreenComponent<UISnowmonBuildScreen>();
    ASSERT_NE(build, nullptr) << "the winter event's button opens the build screen";
    Shot("snowman-build-screen.png");

    ClickOn(build->buttonFace->gameObject(), 30);
    auto* picker = Screens()->GetScreenComponent<SnowmonBlockSelect>();
    ASSERT_NE(picker, nullptr);
    ClickOn(Cell(B::Dirt), 20);
    ClickOn(Cell(B::Snow), 20);
    Shot("snowman-picker.png");
    ClickOn(Cell(B::Pumpkin), 3);
    ViriDezuAnimation* snowman = ViriDezuAnimation::thisInstance.get();
    ASSERT_NE(snowman, nullptr) << "the third pick builds the snowman";
    EXPECT_EQ(Held(B::PapaKlawzBadge), 0);
    Seconds(0.7);
    Shot("snowman-drop.png");
    Seconds(1.3);
    Shot("snowman-bar-tier.png");
    Seconds(2.6);
    Shot("snowman-polaroid.png");
    // The share button keeps a picture of the scene, without the button, in the data folder.
    ClickOn(GameObject::Find("ShareButton"), 3);
    const std::string kept = Clipboard::GetText();
    EXPECT_EQ(kept.rfind(dataDir + "/Shared/Screenshot_", 0), 0u) << kept;
    EXPECT_GT(std::filesystem::exists(kept) ? std::filesystem::file_size(kept) : 0u, 1000u);

    // Taps on the scene open the drops; after them a tap offers the video and leaves the scene.
    Handle<GameObject> scene(snowman->gameObject());
    ClickAt(270, 150, 60);
    Seconds(1.5);
    ClickAt(270, 150, 60);
    Shot("snowman-drops.png");
    for (int i = 0; i < 20 && scene; ++i) ClickAt(270, 150, 40);
    EXPECT_FALSE(scene) << "the scene has gone";
    Seconds(0.5);
    auto* offer = Screens()->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(offer, nullptr) << "the extra snowman's video is offered";
    Screens()->Back();
    Seconds(1);
    Shot("snowman-hud-countdown.png");  // beside the event button, the time until Papa Klawz is back

    ClickOn(GameObject::Find("EventButton"), 30);
    build = Screens()->GetScreenComponent<UISnowmonBuildScreen>();
    ASSERT_NE(build, nullptr);
    // Three hours less the seconds the scene took.
    EXPECT_EQ(build->timerText->text.rfind("Papa Klawz returns in 02:59:", 0), 0u) << build->timerText->text;
    Shot("snowman-cooldown.png");
    // A scripted video brings Papa Klawz back at once.
    ViriDezuAnimation::ShowAdForExtraSnomon();
    Seconds(0.5);
    EXPECT_EQ(GameData::snowmonVisitTimer, 0);
    EXPECT_TRUE(build->returnTipText->gameObject()->activeSelf());
    EXPECT_EQ(ads->shown, std::vector<std::string>{"SnomonExtra"});
    Screens()->Back();
    Seconds(0.5);
    EXPECT_EQ(Screens()->GetScreenComponent<UISnowmonBuildScreen>(), nullptr) << "the back key closes it";
}

TEST_F(SnowmanWindowTest, TheSceneAndTheBuildScreenFitASmallAndALandscapeWindow) {
    struct Size {
        int w, h;
        const char* name;
    };
    for (const Size s : {Size{320, 480, "small"}, Size{960, 600, "landscape"}}) {
        SCOPED_TRACE(s.name);
        if (s.w == 960) {
            TearDown();
            SetUp();
        }
        Boot(s.w, s.h);
        Screens()->Show(UISnowmonBuildScreen::kScreenName);
        Seconds(0.6);
        Shot(std::string("snowman-build-") + s.name + ".png");
        Screens()->BackToRoot();
        Screens()->Show(SnowmonBlockSelect::kScreenName);
        GameData::snowmonBlockList = {B::Dirt, B::Snow};
        Seconds(0.5);
        GameData::snowmonBlockList.push_back(B::Wood);
        Seconds(4.6);
        ASSERT_NE(ViriDezuAnimation::thisInstance.get(), nullptr);
        Shot(std::string("snowman-scene-") + s.name + ".png");
    }
}

} // namespace
