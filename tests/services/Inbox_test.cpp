// The inbox in the booted game: the gifts of the backend inventory (custom data of the item, else
// of its catalogue entry), collected through the backend to open their chest; and the attention
// dot, which an inventory read lights only with the catalogue there.
#include <gtest/gtest.h>

#include <deque>

#include <nlohmann/json.hpp>

#include "backend/PFUserData.h"
#include "chests/ChestController.h"
#include "engine/ui/Localization.h"
#include "mining/BootedGame.h"
#include "services/UIInboxScreen.h"
#include "services/UINewsReadyPip.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataChests.h"
#include "support/ChestOpenings.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBackend.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

// Runs each test in a fully booted game against a fake backend. A test fills the fake's inventory,
// has it read, and then drives the real screens by calling their button handlers and letting
// frames pass. Popups, requests and chest openings need those frames before they can be checked.
class InboxTest : public tw::test::EngineTest {
protected:
    // The order matters. The backend is in place before the boot, so the login made while booting
    // meets the fake. Chest openings left over from the boot are closed, so later counts see only
    // the test's own. The analytics fake comes last and therefore holds none of the boot's events.
    void SetUp() override {
        EngineTest::SetUp();
        backend = &tw::test::FakeBackend::Install();
        backend->loginSucceeds = true;
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        tw::test::CloseChestOpenings();
        Frames(2);
        analytics = &tw::test::FakeAnalytics::Install();
    }
    // Set the fake's inventory before calling this; the frames afterwards let the answer reach the
    // game.
    void ReadInventory() {
        PFUserData::CheckVirtualCurrencies(false);
        Frames(3);
    }
    // One gift of an iron chest in the inbox, collected from its row: the popup that thanks for it.
    UISimplePopup* CollectAnIronGift() {
        // The item carries its chest in its own custom data, so this gift needs no catalogue
        // entry.
        backend->inventory.items = {{"i1", "gift-own", "PFRedeem", 1, {{"chest", "iron"}}}};
        ReadInventory();
        UIScreenManager* screens = UIScreenManager::Instance.get();
        screens->Show(UIInboxScreen::kName);
        Frames(30);
        auto* row = screens->GetScreenComponent<UIInboxScreen>()->transform()->Find("Box/List/Viewport/Content/Cell0");
        if (!row) {
            // A fatal ASSERT can't be used in a function that returns a value, so the failure is
            // recorded here and the caller stops on the null.
            ADD_FAILURE() << "the gift's row";
            return nullptr;
        }
        // This only brings up the popup. The caller still has to press its okay button, and can
        // change the game's state in between.
        row->gameObject()->GetComponent<UIInboxItem>()->OnRedeem();
        Frames(30);
        return screens->GetActiveScreenComponent<UISimplePopup>();
    }
    tw::test::FakeBackend* backend = nullptr;
    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(InboxTest, GiftsAreListedFromItemOrCatalogueAndCollectingOneOpensItsChest) {
    // The three items cover the three cases. The first names its chest itself. The second has only
    // a title and takes "silver" from the catalogue entry with its item name. The third has
    // another class and is left out, so three items give two gifts.
    backend->catalog = {{"gift-cat", "PFRedeem", "Gift", R"({"chest":"silver","title":"UI_POPUPS/CAT_TITLE"})"}};
    backend->inventory.items = {{"i1", "gift-own", "PFRedeem", 1, {{"chest", "Gold"}}},
                                {"i2", "gift-cat", "PFRedeem", 1, {{"title", "UI_POPUPS/OWN_TITLE"}}},
                                {"i3", "plain", "Other", 1, {}}};
    ReadInventory();
    UIScreenManager* screens = UIScreenManager::Instance.get();
    screens->Show(UIInboxScreen::kName);
    Frames(30);
    auto* inbox = screens->GetScreenComponent<UIInboxScreen>();
    ASSERT_NE(inbox, nullptr);
    // The gifts keep the inventory's order, so index 1 is the catalogue gift and the row Cell0
    // below is the gold one.
    const auto& gifts = inbox->scrollController->Data();
    ASSERT_EQ(gifts.size(), 2u) << "the plain item is no gift";
    EXPECT_EQ(gifts[1].customData.at("chest"), "silver") << "from the catalogue";
    EXPECT_EQ(gifts[1].customData.at("title"), "UI_POPUPS/OWN_TITLE") << "the item's own value wins";
    EXPECT_FALSE(inbox->emptyRoot->activeSelf());
    EXPECT_EQ(UIInboxItem::GetSprite("Gold"), UIInboxItem::GetSprite("free")) << "only the exact name picks the icon";

    auto* row = inbox->transform()->Find("Box/List/Viewport/Content/Cell0");
    ASSERT_NE(row, nullptr);
    row->gameObject()->GetComponent<UIInboxItem>()->OnRedeem();
    Frames(30);
    auto* popup = screens->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnOkayButton();
    Frames(3);
    EXPECT_EQ(backend->Requests("ConsumeItem"), 1);
    EXPECT_EQ(inbox->scrollController->Data().size(), 1u) << "the collected gift leaves the list";
    // The helper returns how many openings it closed. SetUp already closed the boot's, so this one
    // belongs to the gift.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1) << "its chest opens";
    ASSERT_EQ(analytics->Count("BVXCodeEvent"), 1);
    // The item says "Gold" but the event says "gold": finding the chest ignores case, while
    // picking the icon above does not.
    EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("type")), "gold") << "any case names the chest";
}

TEST_F(InboxTest, AGiftCollectedWhileAnotherChestOpensWaitsBehindIt) {
    UISimplePopup* popup = CollectAnIronGift();
    ASSERT_NE(popup, nullptr);
    // The gold chest starts between the redeem and the okay press, so the collection finds an
    // opening already under way. Started any later, it would leave the iron chest nothing to wait
    // for.
    ASSERT_NE(ChestController::instance()->StartChestOpen(ChestSize::gold, false, false), nullptr);
    popup->OnOkayButton();
    Frames(3);
    EXPECT_EQ(backend->Requests("ConsumeItem"), 1);
    EXPECT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::iron}) << "the spent gift is held";
    // Two closings, the gold chest and then the iron one: closing the first lets the queued chest
    // open.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 2);
}

// The server spends the gift when it is collected: its chest, opened and granted at once, is in
// the save at once, so a kill before the next periodic save keeps what it gave.
TEST_F(InboxTest, ACollectedGiftsChestSurvivesAKillBeforeTheNextSave) {
    const auto iron = static_cast<size_t>(engine::EnumToInt(ChestSize::iron));
    // A copy of the count, not a reference, because both the collection and the reboot change the
    // array. The two checks below compare with this starting value.
    const auto opened = GameData::chestsOpened[iron];
    UISimplePopup* popup = CollectAnIronGift();
    ASSERT_NE(popup, nullptr);
    popup->OnOkayButton();
    Frames(3);
    ASSERT_EQ(backend->Requests("ConsumeItem"), 1);
    ASSERT_EQ(GameData::chestsOpened[iron], opened + 1) << "the chest opened and gave its drops";
    backend->inventory.items.clear();  // spent on the server

    // Nothing in the test asks for a save, and only three frames pass after the okay press. The
    // new boot reads the same folder, so it can find the higher count only if collecting the gift
    // wrote it there.
    tw::test::KillOnSameFolder(dataDir);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    EXPECT_EQ(GameData::chestsOpened[iron], opened + 1) << "what the gift's chest gave is kept";
}

// Needs no booted game: the dot is tested on a bare button with the fake backend behind it.
class PipTest : public tw::test::EngineTest {};

TEST_F(PipTest, TheInboxDotLightsOnlyWithTheCatalogueThere) {
    auto& backend = tw::test::FakeBackend::Install();
    // No login runs here, so the logged-in state is set by hand.
    backend.loggedIn = true;
    engine::GameObject* button = engine::GameObject::Create("Button");
    engine::GameObject* dot = engine::GameObject::Create("Pip", button->transform());
    auto* pip = button->AddComponent<UINewsReadyPip>();
    pip->targetGO = dot;
    // The target and the inbox switch are set before the first frame, so the component starts its
    // work with both in place.
    pip->useInbox = true;
    Frames(1);
    EXPECT_FALSE(dot->activeSelf());
    backend.inventory.items = {{"i1", "gift", "PFRedeem", 1, {{"chest", "gold"}}}};
    PFUserData::CheckVirtualCurrencies(false);
    Frames(3);
    ASSERT_FALSE(PFUserData::catalogCustomData().has_value());
    EXPECT_FALSE(dot->activeSelf()) << "gifts without the catalogue leave the dot";
    backend.catalog = {{"gift", "PFRedeem", "Gift", R"({"chest":"gold"})"}};
    // The gift was read earlier without effect. Once the catalogue arrives the dot lights, without
    // the test asking for the inventory again.
    PFUserData::GetCatalogs();
    Frames(3);
    EXPECT_TRUE(pip->inbox);
    EXPECT_TRUE(dot->activeSelf());
}

} // namespace

#include "engine/Clock.h"
#include "pickaxes/PickaxeController.h"
#include "services/UIFriendInvitePickaxePopup.h"

namespace {

// Starts at three of the five shares, so two confirmed shares are enough to reach the reward.
TEST_F(InboxTest, AShareCountsWhenTheGameWasAwayOverFiveSecondsAndTheLastOneWinsThePickaxe) {
    GameData::friendPickaxeInviteProgress = 3;
    bool completed = false;
    UIFriendInvitePickaxePopup::ShowPrompt([&completed] { completed = true; });
    Frames(30);
    auto* popup = UIScreenManager::Instance->GetScreenComponent<UIFriendInvitePickaxePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->collectPickaxeRoot->activeSelf());
    struct Case {
        double awaySeconds;
        int32_t progress;
        const char* type;
    };
    // The cases sit on both sides of the five-second limit and build on each other: 4 s away
    // leaves the progress at 3, then 6 s makes it 4, and another 6 s makes it 5. Reordering them
    // would break the expected numbers.
    for (const Case& c : {Case{4, 3, "NotShared"}, Case{6, 4, "ConfirmedShared"}, Case{6, 5, "ConfirmedShared"}}) {
        SCOPED_TRACE(c.awaySeconds);
        popup->OnInviteButton();
        popup->OnApplicationPause(true);
        // The time away is what the clock gains between the pause and the resume. Moving the fake
        // clock stands for it, so the test doesn't really wait.
        engine::Clock::Advance(c.awaySeconds);
        popup->OnApplicationPause(false);
        EXPECT_EQ(GameData::friendPickaxeInviteProgress, c.progress);
        EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("type")), c.type);
        Frames(1);
    }
    EXPECT_TRUE(popup->collectPickaxeRoot->activeSelf()) << "five of five";
    // The callback and the unlock are checked straight after the call, while the popup itself
    // needs frames to go away.
    popup->OnCollectPickaxe();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Heart));
    Frames(2);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIFriendInvitePickaxePopup>(), nullptr);
}

// The share's wait holds the taps for a while; a popup closed during it (the back key still
// answers) gives them back, or nothing would answer a tap again.
TEST_F(InboxTest, APopupClosedWhileItWaitsForTheShareGivesTheTapsBack) {
    UIFriendInvitePickaxePopup::ShowPrompt([] {});
    Frames(30);
    auto* popup = UIScreenManager::Instance->GetScreenComponent<UIFriendInvitePickaxePopup>();
    ASSERT_NE(popup, nullptr);
    // No pause or resume follows, so the popup is still waiting for the share when it is closed.
    popup->OnInviteButton();
    // Checked first because the blocker must really be up; otherwise finding it down at the end
    // would prove nothing.
    EXPECT_TRUE(UIScreenManager::Instance->ClickBlockerActive());
    UIScreenManager::Instance->BackToRoot();
    Frames(2);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIFriendInvitePickaxePopup>(), nullptr);
    EXPECT_FALSE(UIScreenManager::Instance->ClickBlockerActive());
}

} // namespace
