// The HUD menu bar: highlights follow the shown primary screen, lock bits, notice dots, the
// landscape toggle; and the picks counter's texts and looks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "chests/ChestController.h"
#include "core/StandInCalls.h"
#include "mining/BiomeController.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "store/IAPController.h"
#include "ui/ScreenNames.h"
#include "core/SceneController.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "ScreenFixture.h"
#include "state/GameBalance.h"
#include "ui/MainScreen.h"
#include "ui/UIHUDController.h"
#include "ui/UIPickCount.h"

using namespace engine;
using State = UIHUDController::MenuButtonDisabledState;

namespace {

// Puts the menu bar on the canvas of the base fixture, whose set-up has to run first because it
// makes the manager the bar is attached to. Each test therefore starts with "Main" shown and no
// menu open.
class HUDTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // These are the screens the six toggles open. They carry no flags, so they open as
        // ordinary screens and not as modals, which matters because only non-modal screens move
        // the highlight.
        for (const char* name : {"InventoryMenu", "StoreScreen", "BiomeScreen", "SocialScreen", "PlayerEquipMenu",
                                 "ChestScreen"})
            Register(name, {});
        MainScreen::RegisterTemplates();
        hud = MainScreen::CreateHUD(manager);
        // A fatal failure during set-up keeps the test body from running, so the tests can use the
        // bar without checking it again.
        ASSERT_NE(hud, nullptr);
        Frames(2);  // the bar starts; the dots refresh at the end of its first frame
    }

    // The order is inventory, store, player, chest, map, settings, and the expected lists below
    // rely on it: a lit store reads {false, true, false, false, false, false}.
    std::vector<bool> Highlights() const {
        return {hud->inventoryHighlight->HighlightOn, hud->storeHighlight->HighlightOn,
                hud->playerHighlight->HighlightOn,    hud->chestHightlight->HighlightOn,
                hud->mapHighlight->HighlightOn,       hud->settingsHighlight->HighlightOn};
    }
    // A lock is judged by what the player sees: the button's colour must equal the disabled colour
    // exactly. The result follows the order of buttonImages.
    std::vector<bool> Disabled() const {
        std::vector<bool> out;
        for (auto& image : hud->buttonImages) out.push_back(image->color == hud->DisabledButtonColor);
        return out;
    }
    // Writes the amount directly and raises no event, so a dot keeps its old look until the test
    // raises one or asks for an update.
    void SetBlocks(BlockIndex b, int32_t n) { GameData::activeBlockInventory[static_cast<size_t>(b)] = n; }

    UIHUDController* hud = nullptr;
};

// Walks one bar through a menu, a modal above it, another menu and back to the main screen,
// checking all six lights each time so that a light left on would show.
TEST_F(HUDTest, OnlyTheShownPrimaryScreenIsLitAndModalsChangeNothing) {
    EXPECT_EQ(UIHUDController::Instance, hud);
    EXPECT_EQ(Highlights(), std::vector<bool>(6, false));
    // The bar stays out of the name stack.
    EXPECT_EQ(Stack(), (Names{"Main"}));

    hud->ToggleStore();
    EXPECT_EQ(manager->GetActiveScreenName(), "StoreScreen");
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(hud->storeHighlight->buttonImage->sprite, "HUD/StoreSelected");

    manager->Show("Modal");
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false, false, false, false}));
    hud->OnScreenChange("ChestScreen", true);  // a modal named like a menu changes nothing either
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false, false, false, false}));
    hud->OnScreenChange("Menu", false);  // nor a screen that is not a primary one
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false, false, false, false}));

    manager->ClearModals();
    hud->ToggleChest();
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(hud->storeHighlight->buttonImage->sprite, "HUD/Store");
    // No button belongs to "Main", so showing it must put out the chest light without lighting
    // another.
    manager->Show("Main");
    EXPECT_EQ(Highlights(), std::vector<bool>(6, false));
}

// The same toggle opens a menu and, on a second call, closes it. In landscape the second call has
// to leave the menu up.
TEST_F(HUDTest, TappingTheShownMenuGoesBackToMainInPortraitOnly) {
    hud->ToggleInventory();
    EXPECT_EQ(manager->GetActiveScreenName(), "InventoryMenu");
    hud->ToggleInventory();
    EXPECT_EQ(manager->GetActiveScreenName(), "Main");

    hud->ToggleInventory();
    GUIextensions::IsLandscape = true;
    hud->ToggleInventory();
    EXPECT_EQ(manager->GetActiveScreenName(), "InventoryMenu");
    // The flag is static and would outlive this test. The checks above are non-fatal, so this line
    // is reached even when one of them fails.
    GUIextensions::IsLandscape = false;

    // The settings button counts its openings.
    const int32_t before = RecordsController::GetIntRecord(Record::MenuOpenedSettings);
    hud->ToggleSettings();
    EXPECT_EQ(manager->GetActiveScreenName(), "SocialScreen");
    // Compared with a count read beforehand, so the record need not start at zero.
    EXPECT_EQ(RecordsController::GetIntRecord(Record::MenuOpenedSettings), before + 1);
}

TEST_F(HUDTest, AMenuWithoutATemplateOpensNothing) {
    // Drops the templates registered during set-up. "Main" was built earlier and stays up, so the
    // toggles fail on the missing menus alone.
    Resources::ResetForTests();  // no menu templates at all
    hud->ToggleBiome();
    hud->ToggleEquip();
    EXPECT_EQ(manager->GetActiveScreenName(), "Main");
    EXPECT_EQ(Highlights(), std::vector<bool>(6, false));
}

TEST_F(HUDTest, LockBits) {
    const int32_t settingsOpened = RecordsController::GetIntRecord(Record::MenuOpenedSettings);
    hud->SetButtonStatus(State::All);
    EXPECT_EQ(Disabled(), std::vector<bool>(6, true));
    // Member pointers let one loop press all six buttons. Settings comes last, which is why the
    // message looked for further down is the one for settings.
    for (auto toggle : {&UIHUDController::ToggleInventory, &UIHUDController::ToggleStore, &UIHUDController::ToggleEquip,
                        &UIHUDController::ToggleChest, &UIHUDController::ToggleBiome, &UIHUDController::ToggleSettings})
        (hud->*toggle)();
    // A locked button opens no menu; it says what opens it.
    for (const char* menu : {"InventoryMenu", "StoreScreen", "PlayerEquipMenu", "ChestScreen", "BiomeScreen", "SocialScreen"})
        EXPECT_EQ(manager->GetActiveScreen(menu), nullptr) << menu;
    // The opening is counted only when the menu really opens, so a press on the locked button
    // leaves the record alone.
    EXPECT_EQ(RecordsController::GetIntRecord(Record::MenuOpenedSettings), settingsOpened);
    Frames(1);
    UIScreenManager::UIScreen* said = manager->GetActiveScreen(ScreenNames::UITextInfoModal);
    ASSERT_NE(said, nullptr) << "the last locked button says what opens it";
    const Text* text = said->gameObject()->GetComponentInChildren<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, LocalizationManager::GetTranslation("UI_MENUS/HUD_LOCKED_SETTINGS"));

    // Clearing one bit leaves the other five set: the store still refuses to open while the
    // inventory opens again.
    hud->ClearButtonState(State::Inventory);
    EXPECT_EQ(Disabled(), (std::vector<bool>{false, true, true, true, true, true}));
    hud->ToggleStore();
    EXPECT_EQ(manager->GetActiveScreen("StoreScreen"), nullptr);
    hud->ToggleInventory();
    EXPECT_NE(manager->GetActiveScreen("InventoryMenu"), nullptr);

    // This replaces the whole set and does not add to it. The last two buttons were still locked
    // before the call, yet they come out unlocked in the colour check below.
    hud->SetButtonStatus(State::Store | State::Player);
    EXPECT_TRUE(hud->IsMenuDisabled(State::Player));
    EXPECT_TRUE(hud->IsMenuDisabled(State::Store | State::Player));
    // The question is whether every bit asked for is set. None asks for no bit, so the answer is
    // true; with only Store set, Store | Player gives false.
    EXPECT_TRUE(hud->IsMenuDisabled(State::None));
    hud->SetButtonBit(State::Player, false);
    EXPECT_FALSE(hud->IsMenuDisabled(State::Player));
    EXPECT_FALSE(hud->IsMenuDisabled(State::Store | State::Player));
    hud->SetButtonBit(State::Chest, true);
    EXPECT_EQ(Disabled(), (std::vector<bool>{false, true, false, true, false, false}));
    hud->ClearAllButtonStates();
    EXPECT_EQ(Disabled(), std::vector<bool>(6, false));
}

TEST_F(HUDTest, InventoryDotIgnoresPickaxesBoughtWithRunic) {
    // Stone and Retro owned at level 1 can go up at prestige 1; Retro is bought with runic.
    PrestigeController::Level = 1;
    // At its cap Wood cannot be upgraded, so it cannot light the dot and hide what Stone and Retro
    // do.
    GameData::pickaxeLevels[0] = 2;  // Wood at its cap
    for (Pickaxe p : {Pickaxe::Stone, Pickaxe::Retro}) {
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
    }
    // Without this the dark dot below would prove nothing: Retro has to be upgradable, with ample
    // Runic at hand, and still be ignored.
    ASSERT_TRUE(PickaxeController::IsUpgradableNow(Pickaxe::Retro));
    ASSERT_EQ(PickaxeController::GetBlockCost(Pickaxe::Stone), 500);
    SetBlocks(BlockIndex::Runic, 100000);
    GameData::BlockAddedEvent.Invoke(BlockIndex::Runic, 1);
    EXPECT_FALSE(hud->inventoryPipRoot->activeSelf());

    // Exactly the price is enough, and 499 is one short. Each step raises a different event, so
    // the block-added, block-spent and upgraded events are all shown to refresh the dot.
    SetBlocks(BlockIndex::Stone, 500);
    GameData::OnBlockSpentEvent.Invoke();
    EXPECT_TRUE(hud->inventoryPipRoot->activeSelf());
    SetBlocks(BlockIndex::Stone, 499);
    // No upgrade takes place here; the event is raised by hand just to make the bar look again.
    PickaxeController::PickaxeUpgraded.Invoke();
    EXPECT_FALSE(hud->inventoryPipRoot->activeSelf());
}

TEST_F(HUDTest, InventoryDotLightsWhenAnyKindReachesItsPriceAndSeesPickaxesUnlockedSince) {
    auto lit = [this] { return hud->inventoryPipRoot->activeSelf(); };
    // Wood at its cap; Stone owned at level 1 can go up at prestige 1 for 500 Stone.
    PrestigeController::Level = 1;
    GameData::pickaxeLevels[0] = 2;
    GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Stone)] = true;
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Stone)] = 1;
    SetBlocks(BlockIndex::Stone, 499);
    // A direct update gives a known dark start with Stone one block short, so any later light
    // comes from the steps that follow.
    hud->UpdateBlockCallsToAction();
    ASSERT_FALSE(lit());
    GameData::AddBlockToInventory(BlockIndex::Dirt, 1000, true, 1);
    EXPECT_FALSE(lit()) << "blocks of a kind no upgrade takes";
    SetBlocks(BlockIndex::Stone, 500);  // arrived without the event, as a chest's blocks do
    GameData::AddBlockToInventory(BlockIndex::Dirt, 1, true, 1);
    EXPECT_TRUE(lit()) << "the next new block sees every kind";

    // The dot must be dark again before the Clay part, or its light could still be the one Stone
    // caused.
    SetBlocks(BlockIndex::Stone, 0);
    GameData::OnBlockSpentEvent.Invoke();
    ASSERT_FALSE(lit());
    // A pickaxe unlocked since the last whole check, without any event, is counted at the next block.
    PickaxeController::UnlockPickaxe(Pickaxe::Clay, false);
    ASSERT_TRUE(PickaxeController::IsUpgradableNow(Pickaxe::Clay));
    const BlockIndex clayBlock = PickaxeController::GetPurchaseBlock(Pickaxe::Clay);
    // Runic prices are ignored by this dot, so a Clay price in Runic would make the final check
    // meaningless.
    ASSERT_NE(clayBlock, BlockIndex::Runic);
    SetBlocks(clayBlock, PickaxeController::GetBlockCost(Pickaxe::Clay));
    GameData::AddBlockToInventory(BlockIndex::Dirt, 1, true, 1);
    EXPECT_TRUE(lit());
}

TEST_F(HUDTest, MapDotAtTheHighestBiomeFollowsPrestigeAlone) {
    // With every biome unlocked there is none left to buy, so the only thing that can light the
    // dot is a possible prestige.
    GameData::biomesUnlocked.assign(17, true);
    BiomeController::SetBiome(Biomes::TheEnd, false, true, false);
    EXPECT_FALSE(UIHUDController::CanUnlockNewBiome());
    hud->UpdateBlockCallsToAction();
    EXPECT_FALSE(hud->biomePipRoot->activeSelf()) << "no Endstone pickaxe: no prestige";
    // One level of the Endstone pickaxe makes prestige possible; the event then makes the bar look
    // again.
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Endstone)] = 1;
    PrestigeController::PrestigeEvent.Invoke();
    EXPECT_TRUE(hud->biomePipRoot->activeSelf());

    // Below the top: the next biome's price decides.
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Endstone)] = 0;
    GameData::biomesUnlocked.assign(17, false);
    GameData::biomesUnlocked[0] = true;
    // Reading the price from the balance table keeps the test valid when prices change. Desert
    // must have an entry, since the lookup result is used directly.
    const ItemCost cost = GameBalance::gameBalance->BiomeCost.find(Biomes::Desert)->second;
    SetBlocks(cost.currencyBlock, cost.cost - 1);
    hud->UpdateBlockCallsToAction();
    EXPECT_FALSE(hud->biomePipRoot->activeSelf());
    SetBlocks(cost.currencyBlock, cost.cost);
    hud->UpdateBlockCallsToAction();
    EXPECT_TRUE(hud->biomePipRoot->activeSelf());
}

TEST_F(HUDTest, ChestDotFollowsTheReadyChests) {
    ChestData& slot = ChestController::instance()->chests[0];
    // A saved value of 0 makes the slot ready, while CHEST_TIMER_EMPTY makes it empty. The slot is
    // changed in place, so the event has to be raised by hand for the dot to follow.
    slot.InitFromSavedData(0);  // Ready
    ChestController::OnChestReadyEvent.Invoke();
    EXPECT_TRUE(hud->chestPipRoot->activeSelf());
    slot.InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    ChestController::OnChestOpenEvent.Invoke();
    EXPECT_FALSE(hud->chestPipRoot->activeSelf());
}

TEST_F(HUDTest, ASecondBarRemovesItself) {
    // The handle reads as false once its object is destroyed, which lets the test ask about the
    // object after the frame that removes it.
    Handle<GameObject> copy = GameObject::Create("SecondBar");
    copy->AddComponent<UIHUDController>();
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(UIHUDController::Instance, hud);
    // The first bar still hears the screen changes.
    hud->ToggleStore();
    EXPECT_TRUE(hud->storeHighlight->HighlightOn);
}

TEST_F(HUDTest, InLandscapeTheMainScreenGivesWayToTheInventoryAfterARescale) {
    GUIextensions::IsLandscape = true;
    GUIextensions::ScreenRescaled.Invoke();
    // The rescale only schedules the change. The main screen is still up right after the event,
    // and the inventory replaces it once the frame has run.
    EXPECT_EQ(manager->GetActiveScreenName(), "Main");  // at the end of the frame
    Frames(1);
    EXPECT_EQ(manager->GetActiveScreenName(), "InventoryMenu");
    EXPECT_TRUE(hud->inventoryHighlight->HighlightOn);
    GUIextensions::ScreenRescaled.Invoke();  // another screen is up: nothing more
    Frames(1);
    // The newest name comes first. A second "InventoryMenu" here would mean the later rescale had
    // opened the menu again.
    EXPECT_EQ(Stack(), (Names{"InventoryMenu", "Main"}));
    GUIextensions::IsLandscape = false;
}

TEST_F(HUDTest, ALoadOutsideTheMainSceneSetsTheBarUpOnceTheMainSceneStarts) {
    ChestData& slot = ChestController::instance()->chests[0];
    slot.InitFromSavedData(0);  // Ready
    // The bar looks at the chests once per set-up, for its chest dot.
    SaveSystem::LoadCompletedEvent.Invoke();
    SaveSystem::LoadCompletedEvent.Invoke();
    // The chest is ready, so a dark dot shows that neither load has set the bar up yet.
    EXPECT_FALSE(hud->chestPipRoot->activeSelf()) << "set up before the main scene";

    // The main scene comes up, the bar kept across the load, and announces its start.
    Object::DontDestroyOnLoad(hud->transform()->root()->gameObject());
    // The scene is registered with an empty builder, so loading it adds nothing of its own and the
    // bar carried over is the one under test.
    SceneManager::Register(SceneController::DefaultMainSceneName, [] {});
    ASSERT_TRUE(SceneManager::LoadScene(SceneController::DefaultMainSceneName));
    ASSERT_TRUE(SceneController::IsMainScene());
    SceneController::OnMainSceneStart.Invoke();
    EXPECT_TRUE(hud->chestPipRoot->activeSelf());

    // Two loads made one set-up: nothing of the bar's waits for a later start, so the dot keeps
    // its look.
    slot.InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    // The chest is now empty, so a set-up still waiting from the second load would turn the dot
    // off here. A dot that stays lit shows that none was left.
    SceneController::OnMainSceneStart.Invoke();
    EXPECT_TRUE(hud->chestPipRoot->activeSelf());
}

TEST_F(HUDTest, EliteSpritesFollowTheSubscriberLook) {
    HUDButtonHighlight* store = hud->storeHighlight.get();
    // The sprite depends on two things, subscriber or not and highlighted or not. The test passes
    // through all but the plain unlit look, changing one condition at a time.
    store->hasEliteSprites = true;
    store->eliteNormal = "HUD/StoreElite";
    store->eliteHighlight = "HUD/StoreEliteSelected";
    bool& elite = IAPController::subscribedNow;
    elite = true;
    store->UpdateEliteSpriteStatus();
    EXPECT_EQ(store->buttonImage->sprite, "HUD/StoreElite");
    hud->ToggleStore();
    EXPECT_EQ(store->buttonImage->sprite, "HUD/StoreEliteSelected");
    elite = false;
    // Changing the flag alone redraws nothing; this call picks the sprite again and must keep the
    // highlight as it was.
    store->UpdateEliteSpriteStatus();
    EXPECT_EQ(store->buttonImage->sprite, "HUD/StoreSelected");
    EXPECT_TRUE(store->HighlightOn);
}

// ---- the picks counter ----

TEST(UIPickCountForms, GroupedUpTo19CharactersThenSuffixed) {
    struct Case {
        double picks;
        const char* whole;
        const char* shortForm;
    };
    // The long form groups digits up to 19 characters: 15 digits and 4 commas fit, while 1e15
    // needs 21 and is shown in thousands. That division rounds, so ...234.567 ends in 235. The
    // short form cuts instead of rounding, so 999.999... T stays 999.9 T and never becomes 1000.
    const Case cases[] = {
        {0, "0 picks", "0 picks"},
        {1234, "1,234 picks", "1.2 K picks"},
        {999999999999999.0, "999,999,999,999,999 picks", "999.9 T picks"},     // 19 characters
        {1e15, "1,000,000,000,000 K picks", "1 Q picks"},                      // 21 characters
        {12345678901234567.0, "12,345,678,901,235 K picks", "12.3 Q picks"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIPickCount::CreatePicksString(c.picks), c.whole) << c.picks;
        EXPECT_EQ(UIPickCount::CreateShortPicksString(c.picks), c.shortForm) << c.picks;
    }
}

TEST(UIPickCountForms, TheSteadyWholeNumberWritesTheSameTextAsThePicksItStandsFor) {
    // Values on both sides of halves and whole numbers at every size up to the limit, and a run of
    // fixed pseudo-random ones: wherever a steady whole number is given, it writes the same text.
    std::vector<double> values{0, 0.25, 0.4989, 0.4991, 0.5, 0.5009, 0.5011, 0.75, 1, 2.5, 1e11 - 0.75, 1e11 - 0.25};
    // Scales run from 1 to 1e10, so the bases run from 7 to 7e10, all below the 1e11 limit. The
    // offsets sit just inside and just outside a half and next to the whole number.
    for (double scale = 1; scale < 1e11; scale *= 10)
        for (double offset : {-0.5011, -0.4989, -1e-9, 0.0, 1e-9, 0.4989, 0.5011})
            if (scale + offset >= 0) values.push_back(scale * 7 + offset);
    // A fixed start gives the same values on every run. The unsigned multiplication wraps by
    // definition, so overflow is harmless.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The shift leaves 53 bits and the divisor is 2 to the 53rd, so unit lies in [0, 1) and
        // converts to double exactly.
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        // The exponent is spread evenly, so small and large amounts are equally common. Values
        // reach about 3.2e11, and the few above 1e11 must yield no steady number.
        values.push_back(std::pow(10.0, unit * 11.5) - 1);
    }
    int steady = 0;
    for (double v : values) {
        SCOPED_TRACE(v);
        const auto whole = UIPickCount::SteadyWholePicks(v);
        // No answer is allowed for any value; only an answer that writes a different text is an
        // error.
        if (!whole) continue;
        ++steady;
        EXPECT_EQ(UIPickCount::CreatePicksString(v), engine::text::FormatN0(*whole) + " picks");
    }
    // Guards the loop above: a function that never gave an answer would skip every comparison and
    // pass. Of roughly 20,000 values, more than 18,000 must get one.
    EXPECT_GT(steady, 18000);
    // Negative, too large, infinite and undefined amounts get no steady number, and neither does
    // 3.4995, which lies too close to the half where rounding turns.
    for (double v : {-1.0, 1e11, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 3.4995}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(UIPickCount::SteadyWholePicks(v));
    }
}

TEST_F(HUDTest, TheCounterShowsEveryAmountItIsGivenWhateverCameBefore) {
    auto* count = Object::FindObjectOfType<UIPickCount>();
    ASSERT_NE(count, nullptr);
    // Small steps within one whole number, across a half, past the limit of the steady numbers,
    // below zero and to values without digits, and back.
    for (double picks : {10.0, 10.2, 10.4995, 10.5, 10.5004, 10.6, 11.0, 99999999999.2, 1e11, 1e11 + 1, 2e15, -3.0,
                         std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 10.2}) {
        SCOPED_TRACE(picks);
        // One counter lives through the whole list, so a text kept from the amount before would
        // show up as a mismatch. The closing 10.2 checks that it recovers after NaN, which
        // compares unequal even to itself.
        GameData::currentPicks = picks;
        Frames(1);
        EXPECT_EQ(count->picksText->text, UIPickCount::CreatePicksString(picks));
    }
}

TEST_F(HUDTest, CounterFollowsThePicksEveryFrameAndChangesItsLook) {
    auto* count = Object::FindObjectOfType<UIPickCount>();
    ASSERT_NE(count, nullptr);
    GameData::currentPicks = 1234567;
    GameData::picksPStext = "12 pps";
    Frames(1);
    EXPECT_EQ(count->picksText->text, "1,234,567 picks");
    EXPECT_EQ(count->ppsText->text, "12 pps");
    GameData::currentPicks = 1234568;
    Frames(1);
    EXPECT_EQ(count->picksText->text, "1,234,568 picks");

    // The sizes are taken before any flag is set, because the enlarged looks below are measured
    // against them.
    const Vector2 ppsSize = count->ppsTextRect->sizeDelta;
    const Vector2 picksSize = count->picksText->rectTransform()->sizeDelta;
    UIPickCount::PPSRedPulse = true;
    Frames(1);
    EXPECT_EQ(count->ppsState(), UIPickCount::PPSState::Subtract);
    EXPECT_EQ(count->picksText->color, (Color{1, 0, 0, 1}));
    // The red look enlarges the picks text to 1.4 times its normal size; the multiplier look
    // enlarges the pps text to 1.3 times.
    EXPECT_EQ(count->picksText->rectTransform()->sizeDelta, picksSize * 1.4f);

    // Both flags: the multiplier look wins; the picks text keeps its red look.
    UIPickCount::PPSMulitplierEnabled = true;
    Frames(1);
    EXPECT_EQ(count->ppsState(), UIPickCount::PPSState::Highlight);
    EXPECT_EQ(count->ppsText->color, count->ppsBigColor);
    EXPECT_EQ(count->ppsTextRect->sizeDelta, ppsSize * 1.3f);
    EXPECT_EQ(count->picksText->color, (Color{1, 0, 0, 1}));

    // Both flags are static, so they are cleared for later tests too. The exact original sizes
    // must return, which would fail if the enlargement were applied to an already enlarged size.
    UIPickCount::PPSMulitplierEnabled = UIPickCount::PPSRedPulse = false;
    Frames(1);
    EXPECT_EQ(count->ppsState(), UIPickCount::PPSState::Normal);
    EXPECT_EQ(count->ppsText->color, count->ppsNormalColor);
    EXPECT_EQ(count->ppsTextRect->sizeDelta, ppsSize);
    EXPECT_EQ(count->picksText->color, Color::White());
    EXPECT_EQ(count->picksText->rectTransform()->sizeDelta, picksSize);
}

} // namespace
