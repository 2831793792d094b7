// Redeem codes in the booted game: the hidden service codes act at once and send nothing, a typed
// code is sent as a signed POST, a genuine answer's item is granted by its type (and a malformed
// one grants nothing), a forged answer grants nothing and says the code is invalid, and a failed
// request shows the server's error text, or the network's when offline, a tenth of a second later.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "chests/ChestController.h"
#include "debug/UIResetGameButton.h"
#include "items/RunicDust.h"
#include "mining/BootedGame.h"
#include "powers/PickaxePowerScripts.h"
#include "services/BVXCodes.h"
#include "engine/ui/Localization.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "support/ChestOpenings.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeMakerWebApi.h"
#include "support/FakeReachability.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

using tw::test::FakeMakerWebApi;

// The tests call BVXCodes directly, without the box, and watch what comes out: item counts, chest
// openings, logged events, popups and recorded requests. Service codes and item grants run
// straight from the call, whereas a redeemed code travels through a worker thread to the fake web
// API and returns on a later frame. Settle covers that round trip and must come before any check
// of the outcome. The fakes for web, network and analytics are shared by all tests of the fixture
// and are installed anew for each.
class RedeemCodesTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        // Closes whatever the boot opened, so that the openings counted later come from the codes
        // alone.
        tw::test::CloseChestOpenings();
        // Installed after the boot, so their records hold nothing from the start of the game.
        api = &FakeMakerWebApi::Install();
        net = &tw::test::FakeReachability::Install();
        analytics = &tw::test::FakeAnalytics::Install();
    }
    // The join lets the request finish on its worker; the frames then let the main thread handle
    // the answer and show popups.
    void Settle(int frames = 3) {
        engine::WorkerThreads::JoinAll();
        Frames(frames);
    }
    // Returns the localization term and not the translated text, so the checks don't depend on the
    // language. Without a popup it is empty.
    std::string PopupMessage() {
        UIScreenManager* screens = UIScreenManager::Instance.get();
        auto* popup = screens ? screens->GetActiveScreenComponent<UISimplePopup>() : nullptr;
        return popup && popup->messageLoc ? popup->messageLoc->Term() : "";
    }
    const tw::test::FakeAnalytics::Event* Last(const std::string& name) const {
        // Searched from the back, so an earlier event of the same name can't hide the newest.
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    static AnalyticsValue Param(const tw::test::FakeAnalytics::Event* e, const std::string& key) {
        return e && e->parameters.contains(key) ? e->parameters.at(key) : AnalyticsValue{std::string("<none>")};
    }
    FakeMakerWebApi* api = nullptr;
    tw::test::FakeReachability* net = nullptr;
    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(RedeemCodesTest, ServiceCodesActAtOnceAndOnlyInTheirExactSpelling) {
    EXPECT_TRUE(BVXCodes::SpecialCodeCheck("ferdiplant"));
    Frames(30);
    EXPECT_EQ(PopupMessage(), "UI_POPUP/RESET_SAVE_MESSAGE") << "the first step of the save reset";
    // Case and spaces count: the code is neither trimmed nor folded before it is compared.
    EXPECT_FALSE(BVXCodes::SpecialCodeCheck("Ferdiplant"));
    EXPECT_FALSE(BVXCodes::SpecialCodeCheck(" ferdiplant"));

    // True means the code was taken as a service code, even though nothing was entered yet. Once
    // the flag is set the same word gives false and would go on to the server like any other.
    EXPECT_TRUE(BVXCodes::SpecialCodeCheck("vorp"));
    EXPECT_FALSE(PencilPickaxeScript::HasEnteredPencilCode) << "without the dark pencil the code waits";
    PencilPickaxeScript::HasEnteredPencilCode = true;
    EXPECT_FALSE(BVXCodes::SpecialCodeCheck("vorp")) << "once entered, an ordinary code";
    EXPECT_TRUE(api->requests.empty());
}

TEST_F(RedeemCodesTest, TheSettingsResetButtonAsksAsTheResetCodeDoes) {
    engine::GameObject::Create("ResetGameButton")->AddComponent<UIResetGameButton>()->ResetGame();
    Frames(30);
    EXPECT_EQ(PopupMessage(), "UI_POPUP/RESET_SAVE_MESSAGE");
}

TEST_F(RedeemCodesTest, AGenuineAnswerGrantsItsItemByType) {
    const int32_t diamonds = GameData::GetBlockCount(BlockIndex::Diamond);
    const int32_t runic = RunicDust::GetCount();
    struct Case {
        const char* item;
        int32_t diamondsAdded;
        int32_t runicAdded;
        const char* loggedType;  // of the BVXCodeEvent, "" for none
        int32_t loggedValue;
    };
    int32_t expectDiamonds = diamonds, expectRunic = runic;
    // The format is type, name and quantity, split by dashes. 5000 is cut to 1000, a missing
    // quantity counts as 1, and one that is no number grants nothing. The block's name matches in
    // either case but is logged as it was written. Over all cases the diamonds rise by 1000 + 1 +
    // 1 = 1002 and the runic dust by 3.
    for (const Case& c : {Case{"blocks-Diamond-5000", 1000, 0, "Diamond", 1000}, Case{"blocks-diamond", 1, 0, "diamond", 1},
                          Case{"blocks-Runic-3", 0, 3, "Runic", 3}, Case{"blocks-Diamond-1", 1, 0, "Diamond", 1},
                          Case{"blocks-Diamond-x", 0, 0, "", 0}, Case{"pickaxe-wood-2-3", 0, 0, "", 0},
                          Case{"chest-nosuchchest", 0, 0, "", 0}, Case{"nosuchtype", 0, 0, "", 0}}) {
        SCOPED_TRACE(c.item);
        // Without this, a case that logs nothing would find the event of the case before it.
        analytics->events.clear();
        BVXCodes::GrantItem(c.item, "TYPED");
        expectDiamonds += c.diamondsAdded;
        expectRunic += c.runicAdded;
        // Both totals are checked in every case, so an item paid into the wrong count shows up at
        // once.
        EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Diamond), expectDiamonds);
        EXPECT_EQ(RunicDust::GetCount(), expectRunic);
        const auto* event = Last("BVXCodeEvent");
        // An empty type marks a grant that must fail, and a failed grant logs no event.
        if (!*c.loggedType) {
            EXPECT_EQ(event, nullptr);
            continue;
        }
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(std::get<std::string>(Param(event, "type")), c.loggedType);
        EXPECT_EQ(std::get<int32_t>(Param(event, "value")), c.loggedValue);
        // The origin is the second argument of GrantItem, passed through as it came.
        EXPECT_EQ(std::get<std::string>(Param(event, "origin")), "TYPED");
    }

    BVXCodes::GrantItem("largechest-x-9", "L");
    EXPECT_EQ(std::get<int32_t>(Param(Last("BVXCodeEvent"), "value")), 9) << "the quantity is logged, not multiplied";
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1);
    Frames(2);  // the closed scene goes at the end of its frame
    BVXCodes::GrantItem("chest-gold", "G");
    EXPECT_EQ(tw::test::CloseChestOpenings(), 0) << "the chest opens in a later frame";
    Frames(2);
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1);

    // The anvil's stack level stops at the 32-bit limit instead of wrapping round.
    Ability* anvil = AbilityController::GetAbility(AbilityType::LightningStrike);
    ASSERT_NE(anvil, nullptr);
    // Two below the limit, so adding 5 would pass it by 3; the level has to stop at the limit
    // itself.
    anvil->set_StackableUsageLevel(std::numeric_limits<int32_t>::max() - 2);
    BVXCodes::GrantItem("anvil-x-5", "V");
    EXPECT_EQ(anvil->StackableUsageLevel(), std::numeric_limits<int32_t>::max());

    Ability* tnt = AbilityController::GetAbility(AbilityType::TNT);
    ASSERT_NE(tnt, nullptr);
    // Quantity 0 is the edge case: a third of it is 0, which is raised to one card. The grant also
    // takes the ability out of its locked state.
    const int32_t cards = tnt->Quantity();
    BVXCodes::GrantItem("ability-TNT-0", "A");
    EXPECT_EQ(tnt->Quantity(), cards + 1) << "a third part below 2 leaves one";
    EXPECT_NE(tnt->CurrentAbilityState(), Ability::AbilityState::Locked);
}

TEST_F(RedeemCodesTest, RedeemedChestsWaitBehindAnOpeningOnScreen) {
    tw::test::CloseChestOpenings();
    Frames(2);
    // This opening holds the screen, so the three grants after it can't open at once and must
    // queue.
    ASSERT_NE(ChestController::instance()->StartChestOpen(ChestSize::gold, false, false), nullptr);
    BVXCodes::GrantItem("largechest", "L");
    BVXCodes::GrantItem("smallchest", "S");
    BVXCodes::GrantItem("chest-iron", "C");
    Frames(2);
    // The queue keeps the order of the grants and shows how the names map: largechest to silver,
    // smallchest to bvxcode, chest-iron to iron.
    EXPECT_EQ(GameData::chestPendingOpenQueue, (std::deque<ChestSize>{ChestSize::silver, ChestSize::bvxcode, ChestSize::iron}));
    // The opening already on screen plus the three that waited.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 4) << "each opens after the one before";
}

TEST_F(RedeemCodesTest, ACodeIsPostedSignedAndOnlyAGenuineAnswerPays) {
    // The id goes into the request's query and into the signature of the answer, so it must match
    // the one the fake signs with.
    GameData::setUserID("player-9");
    std::string item = "blocks-Diamond-7";
    bool forge = false;
    // Item and forge are captured by reference, so changing forge later alters the next answer
    // without installing a new handler.
    api->answer = [&](const FakeMakerWebApi::Request& r) {
        auto answer = FakeMakerWebApi::Signed(r, R"({"item":")" + item + R"("})", "player-9");
        // Just the signature is replaced. The body still names seven diamonds, so the signature
        // check is all that keeps them from being granted.
        if (forge) answer.headers["X-Brelvox-Authentication"] = std::string(64, 'a');
        return answer;
    };
    std::vector<bool> heard;
    const int32_t diamonds = GameData::GetBlockCount(BlockIndex::Diamond);
    // The ampersand tests the escaping: sent as it is, it would end the code parameter, so it has
    // to arrive as %26.
    BVXCodes::RedeemCode("SPRING&25", [&](bool ok) { heard.push_back(ok); }, nullptr);
    // The request is recorded before any frame runs; the assertion also guards the index below.
    ASSERT_EQ(api->requests.size(), 1u);
    const auto& sent = api->requests[0];
    EXPECT_TRUE(sent.post);
    EXPECT_EQ(sent.pathAndQuery, "/api/redemptions/?project=tunnelwight&player_guid=player-9&code=SPRING%2625");
    EXPECT_EQ(sent.body, "name=value");
    // The signature is recomputed from the full address and the time header that was sent, so both
    // must be exactly what the sender signed.
    EXPECT_EQ(sent.headers.at("X-BRELVOX-AUTHENTICATION"),
              Brelvox::Encryption::GenHashForBVXRequest(sent.Address(), sent.headers.at("X-BRELVOX-TIME")));
    Settle();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Diamond), diamonds + 7);

    forge = true;
    BVXCodes::RedeemCode("AGAIN", [&](bool ok) { heard.push_back(ok); }, nullptr);
    // More frames than the first time, because the error popup comes with a delay after the
    // callback.
    Settle(30);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Diamond), diamonds + 7) << "a forged answer grants nothing";
    EXPECT_EQ(std::get<std::string>(Param(Last("HashError"), "content")), "BvxResponse-codes");
    EXPECT_EQ(PopupMessage(), "UI_POPUP/BVX_CODE_REDEEM_INVALID");
}

TEST_F(RedeemCodesTest, AFailedRequestShowsTheServersErrorOrTheNetworksATenthOfASecondLater) {
    struct Case {
        bool online;
        const char* errorHeader;  // "" for none
        const char* message;
    };
    // An error the game doesn't know and a missing one end in the same general text. Offline, the
    // network message wins even though the answer carries a known error.
    for (const Case& c : {Case{true, "CODE_EXPIRED", "UI_POPUP/BVX_CODE_REDEEM_EXPIRED"},
                          Case{true, "SOMETHING_NEW", "UI_POPUP/BVX_CODE_UKNOWN_ERROR"},
                          Case{true, "", "UI_POPUP/BVX_CODE_UKNOWN_ERROR"},
                          Case{false, "CODE_EXPIRED", "UI_POPUP/ERROR_NET_BODY"}}) {
        SCOPED_TRACE(std::string(c.errorHeader) + (c.online ? " online" : " offline"));
        // The popup of the previous case has to go first, or its message would be read as this
        // one's.
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
        Frames(30);
        net->reachable = c.online;
        api->answer = [&c](const FakeMakerWebApi::Request&) {
            platform::MakerWebApi::Response r{400, {}, "{}", ""};
            if (*c.errorHeader) r.headers["x-brelvox-error"] = c.errorHeader;
            return r;
        };
        std::vector<bool> heard;
        int failOks = 0;
        BVXCodes::RedeemCode("CODE", [&](bool ok) { heard.push_back(ok); }, [&] { ++failOks; });
        // The callback hears of the failure as soon as the answer is handled; the popup follows
        // later, which the two checks tell apart.
        Settle(2);
        EXPECT_EQ(heard, std::vector<bool>{false});
        EXPECT_EQ(PopupMessage(), "") << "not before a tenth of a second";
        Frames(40);
        EXPECT_EQ(PopupMessage(), c.message);
    }
}

} // namespace
