// The biome map in the window: the HUD's biome button opens it, the next biome is bought there,
// the transition covers the screen, the banner names the new biome; at 18:00 in the Twilight
// Forest the light halves and the banner shows the night.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/Clock.h"
#include "core/ResourceManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "fx/MasterLightScript.h"
#include "mining/BiomeEffectController.h"
#include "mining/BootedGame.h"
#include "mining/UIBiomeButton.h"
#include "mining/UIBiomeIntro.h"
#include "mining/UIBiomeSelectScreen.h"
#include "bosses/UIQuestRowBoss.h"
#include "progression/PrestigeController.h"
#include "progression/UIQuestTab.h"
#include "state/BiomeCosts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "mining/BiomeController.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

class BiomeMapWindowTest : public tw::test::WindowTest {
protected:
    void ClickOn(engine::GameObject* go) { Click(engine::RectOf(go)->WorldRect().center()); }
    UIBiomeSelectScreen* Map() {
        auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
        return window && !window->tabChildren.empty() ? window->tabChildren[0]->GetComponent<UIBiomeSelectScreen>() : nullptr;
    }
};

TEST_F(BiomeMapWindowTest, TheHudOpensTheMapWhereTheNextBiomeIsBoughtBehindItsTransitionAndNamedByTheBanner) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ClickOn(engine::GameObject::Find("BiomeButton"));
    Step(30);
    UIBiomeSelectScreen* map = Map();
    ASSERT_NE(map, nullptr) << "the HUD's biome button opens the map";
    ASSERT_EQ(map->buttons.size(), 17u);
    UIBiomeButton* desert = map->buttons[static_cast<size_t>(Biomes::Desert)].get();
    EXPECT_TRUE(desert->costRoot->activeSelf());
    EXPECT_TRUE(map->buttons[static_cast<size_t>(Biomes::Snow)]->lockRoot->activeSelf());
    const ItemCost price = *BiomeCosts::ScaledBiomeCost(Biomes::Desert, PrestigeController::Level);
    EXPECT_EQ(desert->costText->color, ResourceManager::darkred);
    Shot("biome-map.png");

    GameData::AddBlockToInventory(price.currencyBlock, price.cost, false, 0);
    Step(2);
    EXPECT_EQ(desert->costText->color, engine::Color::White()) << "arriving blocks turn the price white";
    ClickOn(desert->gameObject());
    Step(15);
    EXPECT_TRUE(GameData::biomesUnlocked[static_cast<size_t>(Biomes::Desert)]);
    EXPECT_TRUE(BiomeEffectController::Instance->HasCurrentTransition());
    EXPECT_NE(UIScreenManager::Instance->GetActiveScreenName(), "BiomeScreen") << "the map closed";
    Shot("biome-transition.png");
    Step(30);
    EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Desert);
    Step(20);
    auto* intro = engine::Object::FindObjectOfType<UIBiomeIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->targetText->Term(), "BIOMES/DESERT");
    EXPECT_FLOAT_EQ(intro->rootCanvasGroup->alpha, 1.0f);
    Shot("biome-banner.png");
}

TEST_F(BiomeMapWindowTest, AtSixInTheEveningTheTwilightForestDimsAndTheBannerShowsTheNight) {
    engine::Clock::SetUtcNow(engine::DateTime(2026, 3, 1, 17, 0, 0, 0, engine::DateTimeKind::Utc));
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    GameData::biomesUnlocked.assign(17, true);
    BiomeController::SetBiome(Biomes::TwilightForest, false, false, false);
    Step(240);  // the banner of the switch comes and goes
    ASSERT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Day);
    MasterLightScript* light = MasterLightScript::Instance.get();
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(light->mainLight);
    const float day = light->mainLight->intensity;
    engine::Clock::SetUtcNow(engine::DateTime(2026, 3, 1, 17, 59, 59, 0, engine::DateTimeKind::Utc));
    Step(200);  // within a second of crossing 18:00 the light starts its one-second fade
    EXPECT_EQ(BiomeController::CurrentTimeOfDay(), TimeOfDay::Night);
    // The fade's last frame short of the second is its last write.
    EXPECT_NEAR(light->mainLight->intensity, day * 0.5f, day * 0.02f);
    auto* intro = engine::Object::FindObjectOfType<UIBiomeIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->subtitleText->Term(), "UI_MAIN/BIOME_NIGHT");
    Shot("biome-twilight-night.png");
}

} // namespace

namespace {

// The map's quests tab holds the strip's rows while it shows: a tap tracks or untracks a quest
// (one stays tracked), the counter follows, and the rows go back to the main screen's strip.
TEST_F(BiomeMapWindowTest, TheQuestsTabTracksTheQuestsAndGivesTheRowsBack) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIQuestTab* tab = UIQuestTab::Instance.get();
    ASSERT_NE(tab, nullptr);
    engine::Transform* strip = tab->rowsHome.get();
    ClickOn(engine::GameObject::Find("BiomeButton"));
    Step(30);
    auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_NE(window, nullptr);
    engine::GameObject* questsButton = engine::GameObject::Find("TabButton1");
    ASSERT_NE(questsButton, nullptr) << "the quests tab has its button";
    ClickOn(questsButton);
    Step(30);
    ASSERT_TRUE(tab->isActivated());
    EXPECT_EQ(tab->bossQuest->transform()->parent(), tab->QuestLayoutParent.get());
    EXPECT_TRUE(tab->bossQuest->currentlyTracked);
    const int32_t tracked = tab->TrackedQuestCount();
    ClickOn(tab->bossQuest->titleText->gameObject());
    Step(10);
    EXPECT_EQ(tab->TrackedQuestCount(), tracked - 1 > 0 ? tracked - 1 : tracked) << "untracked unless it was the last";
    Shot("biome-quests-tab.png");
    ClickOn(engine::GameObject::Find("TabButton0"));
    Step(30);
    EXPECT_EQ(tab->bossQuest->transform()->parent(), strip) << "back on the strip";
}

// The menu goes when it is closed on its quests tab: the tab's panel and the rows it holds are the
// strip's, so they go back to it, and the next menu shows the same tab again.
TEST_F(BiomeMapWindowTest, ClosedOnItsQuestsTabTheMenuLeavesTheStripItsRowsAndTheNextMenuItsTab) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIQuestTab* tab = UIQuestTab::Instance.get();
    ASSERT_NE(tab, nullptr);
    engine::Handle<UIQuestTab> kept(tab);
    engine::Transform* strip = tab->rowsHome.get();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        ClickOn(engine::GameObject::Find("BiomeButton"));
        Step(30);
        engine::GameObject* questsButton = engine::GameObject::Find("TabButton1");
        ASSERT_NE(questsButton, nullptr);
        ASSERT_TRUE(questsButton->activeInHierarchy()) << "the quests tab has its button";
        ClickOn(questsButton);
        Step(30);
        ASSERT_TRUE(kept);
        ASSERT_TRUE(tab->isActivated());
        EXPECT_EQ(tab->bossQuest->transform()->parent(), tab->QuestLayoutParent.get());
        PressEscape(30);
        EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::Main);
        ASSERT_TRUE(kept) << "the panel outlives the menu";
        ASSERT_TRUE(tab->bossQuest);
        EXPECT_EQ(tab->bossQuest->transform()->parent(), strip) << "back on the strip";
        EXPECT_FALSE(tab->isActivated());
    }
}

// The special biomes are reached by a teleport or the Lucky portal, never from the map: the first
// tap on one says what takes the player there; after the last regular biome the Wasteland shows
// its lock, not a price it does not have.
TEST_F(BiomeMapWindowTest, ATapOnASpecialBiomeSaysWhatTakesThePlayerThere) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    for (Biomes b : engine::EnumValues<Biomes>())
        if (!BiomeController::IsBiomeSpecialNonCannon(b)) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;
    ClickOn(engine::GameObject::Find("BiomeButton"));
    Step(30);
    UIBiomeSelectScreen* map = Map();
    ASSERT_NE(map, nullptr);
    UIBiomeButton* wasteland = map->buttons[static_cast<size_t>(Biomes::Wasteland)].get();
    EXPECT_FALSE(wasteland->costRoot->activeSelf()) << "no price to show";
    EXPECT_TRUE(wasteland->lockRoot->activeSelf());
    struct Case {
        Biomes biome;
        const char* body;
    };
    const Case cases[] = {{Biomes::Wasteland, UIBiomeButton::kElsewhereTeleportBody},
                          {Biomes::Sky, UIBiomeButton::kElsewhereTeleportBody},
                          {Biomes::Lucky, UIBiomeButton::kElsewhereLuckyBody}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.biome));
        PopupViewController* popups = PopupViewController::Find();
        ASSERT_NE(popups, nullptr);
        ClickOn(map->buttons[static_cast<size_t>(c.biome)]->gameObject());
        Step(40);
        auto* flyby = dynamic_cast<FlybyPopup*>(popups->currentView.get());
        ASSERT_NE(flyby, nullptr) << "the first tap answers";
        EXPECT_EQ(flyby->title, engine::LocalizationManager::GetTranslation(UIBiomeButton::kElsewhereTitle));
        EXPECT_EQ(flyby->message, engine::LocalizationManager::GetTranslation(c.body));
        EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Plain);
        Seconds(0.6);  // flown in
        if (c.biome == Biomes::Wasteland) Shot("biome-map-wasteland.png");
        Seconds(2.5);  // and out again
    }
}

} // namespace
