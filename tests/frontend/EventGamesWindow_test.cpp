// The event screens a player opens from the HUD's event strip: the badge track of a winter run,
// the Easter hunt's egg on the info popup with the egg bundle it opens, and the lucky pot.
// Screenshots: the badge track, the egg bundle before and after the pick, the lucky screen. A
// bundle pays once, whatever is tapped after its egg or its video.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/Object.h"
#include "events/EventController.h"
#include "events/UIFestiveEggPopup.h"
#include "events/UILuckyEventScreen.h"
#include "events/UISeasonalProgressScreen.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "store/IAPController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "tutorials/TutorialController.h"
#include "ui/UIScreenManager.h"

namespace {

class EventGamesWindowTest : public tw::test::WindowTest {
protected:
    UIScreenManager* Screens() const { return UIScreenManager::Instance.get(); }
};

engine::GameObject* Find(const char* name) { return engine::GameObject::Find(name); }

TEST_F(EventGamesWindowTest, TheBadgeTrackTheEggHuntAndTheLuckyPotOpenFromTheHud) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    GameData::biomesUnlocked[1] = true;  // past the first biome: the event strip shows
    TutorialController::OnTutorialStateChange.Invoke();

    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
    Seconds(6);  // the days-left notice leaves
    engine::GameObject* badges = Find("BadgeButton");
    ASSERT_NE(badges, nullptr);
    ASSERT_TRUE(badges->activeInHierarchy());
    ClickOn(badges, 30);
    ASSERT_NE(Screens()->GetScreenComponent<UISeasonalProgressScreen>(), nullptr);
    Shot("event-badge-track.png");
    Screens()->Back();
    Seconds(1);

    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Easter);
    Seconds(6);
    EventController::ShowCurrentEventPopup();
    Seconds(3.5);
    engine::GameObject* egg = Find("HiddenEgg");
    ASSERT_NE(egg, nullptr);
    ClickOn(egg->transform()->GetChild(0)->gameObject(), 20);
    auto* bundle = Screens()->LoadedScreen(UIFestiveEggPopup::kName);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(GameData::easterUIEggsCollected[static_cast<size_t>(Struts::EasterEggUILocations::UpdatePopup)], true);
    Seconds(0.5);
    Shot("event-egg-bundle.png");
    ClickOn(Find("Egg1"), 90);
    Shot("event-egg-cracked.png");
    Seconds(6);
    EXPECT_EQ(Screens()->LoadedScreen(UIFestiveEggPopup::kName), nullptr);
    EXPECT_GT(GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Carrot)], 0);
    Screens()->BackToRoot();
    Seconds(1);

    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Lucky);
    Seconds(6);
    engine::GameObject* lucky = Find("LuckyButton");
    ASSERT_NE(lucky, nullptr);
    ASSERT_TRUE(lucky->activeInHierarchy());
    ClickOn(lucky, 30);
    ASSERT_NE(Screens()->GetScreenComponent<UILuckyEventScreen>(), nullptr);
    Shot("event-lucky.png");
}

// A subscriber's bundle: the picked egg's crack leaves the video button with nothing to pay, and
// the video's button pays all three eggs once however often it is tapped.
TEST_F(EventGamesWindowTest, ABundlePaysOnceWhateverIsTappedAfter) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    IAPController::subscribedNow = true;
    RecordsController::SetRecord(Record::FestiveEggs, 5);  // past the first two: the video is offered
    const auto eggs = [] { return RecordsController::GetIntRecord(Record::FestiveEggs) - 5; };

    UIFestiveEggPopup::CreateFestiveEgg();
    Seconds(0.5);
    ASSERT_NE(Screens()->LoadedScreen(UIFestiveEggPopup::kName), nullptr);
    engine::GameObject* ad = Find("AdButton");
    ASSERT_NE(ad, nullptr);
    ClickOn(Find("Egg1"), 30);
    ClickOn(ad, 60);
    EXPECT_EQ(eggs(), 1) << "the picked egg only";
    Shot("event-egg-picked-then-video.png");
    Seconds(6);
    ASSERT_EQ(Screens()->LoadedScreen(UIFestiveEggPopup::kName), nullptr);

    UIFestiveEggPopup::CreateFestiveEgg();
    Seconds(0.5);
    ad = Find("AdButton");
    ASSERT_NE(ad, nullptr);
    ClickOn(ad, 40);
    ClickOn(ad, 40);
    ClickOn(Find("Egg0"), 120);
    EXPECT_EQ(eggs(), 1 + 3) << "all three eggs, once";
}

} // namespace
