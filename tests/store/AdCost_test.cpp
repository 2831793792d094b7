// Prices paid in watched videos: the count on the button across videos, the success on the last
// one, the shared record of one id, the progress kept by the save, and the rule that a helper
// counts only the videos it asked for.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/GameDataSession.h"
#include "state/GameDataStore.h"
#include "store/AdCostHelper.h"
#include "support/FakeRewardedAds.h"
#include "ui/ScreenFixture.h"

namespace {

using P = AdsController::AdPlacements;
using Outcome = tw::test::FakeRewardedAds::Outcome;

// Helpers are built as real buttons under the UI root and get their videos from a fake ad network.
// Its outcome field decides whether a video is rewarded or closed early.
class AdCostTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ads = &tw::test::FakeRewardedAds::Install();
    }
    // The counter gives each button a name of its own. Helpers share the ResetTeam placement
    // unless told otherwise, which is what lets one helper's video reach another's listener.
    AdCostHelper* Helper(const std::string& id, int32_t base, P placement = P::ResetTeam) {
        AdCostHelper* h = AdCostHelper::BuildButton(manager->uiRoot.get(), "Price" + std::to_string(++made_), id, base, placement);
        h->OnSuccessAdTotalWatched.Add(engine::Action::Anonymous([this] { ++successes; }));
        return h;
    }
    static std::string Shown(AdCostHelper* h) { return h->adCostText->text; }
    // Returns -1 when there is no record, to keep that apart from a record with no videos watched.
    static int32_t Watched(const std::string& id) {
        for (const AdCostSaveData& r : GameData::adCostsSaveData)
            if (r.AdCostId == id) return r.AdsWatched;
        return -1;
    }

    tw::test::FakeRewardedAds* ads = nullptr;
    int successes = 0;
    int made_ = 0;
};

// The text shows the videos left over the price. The last video raises the success and puts the
// count back to the full price, so the text never shows 0.
TEST_F(AdCostTest, APriceCountsDownRaisesItsSuccessOnTheLastVideoAndStartsAgain) {
    struct Case {
        const char* name;
        int32_t base, saved;  // saved: -1 for no record
        std::vector<std::string> shown;  // after enabling, then after each video
        // The running total of successes after each video. With a price of 3 and 2 saved, the
        // first video completes it (1/3 to 3/3) and the second starts a new round (2/3). A saved
        // count of 5 against a price of 2 starts over at 2/2 and pays nothing by itself.
        std::vector<int> successes;
    } cases[] = {
        {"one video", 1, -1, {"\u25B6 1/1", "\u25B6 1/1", "\u25B6 1/1"}, {1, 2}},
        {"two, no record", 2, -1, {"\u25B6 2/2", "\u25B6 1/2", "\u25B6 2/2"}, {0, 1}},
        {"three, two saved", 3, 2, {"\u25B6 1/3", "\u25B6 3/3", "\u25B6 2/3"}, {1, 1}},
        {"a record past a lowered price", 2, 5, {"\u25B6 2/2", "\u25B6 1/2", "\u25B6 2/2"}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::adCostsSaveData.clear();
        // The record must be there before the helper is built, since the text is checked straight
        // after building.
        if (c.saved >= 0) GameData::adCostsSaveData.push_back({"reset", c.saved});
        successes = 0;
        AdCostHelper* h = Helper("reset", c.base);
        ASSERT_EQ(Shown(h), c.shown[0]);
        for (size_t i = 0; i < c.successes.size(); ++i) {
            h->gameObject()->GetComponent<engine::Button>()->Press();
            EXPECT_EQ(Shown(h), c.shown[i + 1]);
            EXPECT_EQ(successes, c.successes[i]);
        }
        EXPECT_EQ(manager->ClickBlockSourceCount(), 0) << "the click block goes with the video";
        // Removed at once, so this button cannot react to the videos of the next case.
        engine::Object::DestroyImmediate(h->gameObject());
    }
}

TEST_F(AdCostTest, HelpersOfOneIdShareOneRecord) {
    AdCostHelper* a = Helper("reset", 3);
    AdCostHelper* b = Helper("reset", 3);
    // Building a helper already creates the record, before any video, and the second helper finds
    // it and adds none.
    ASSERT_EQ(GameData::adCostsSaveData.size(), 1u);
    b->WhenAdCostAttempToPurchase();
    EXPECT_EQ(Watched("reset"), 1);
    // The video was b's, so a is told to read the shared record again before its text is checked.
    a->UpdateAdCost();
    EXPECT_EQ(Shown(a), "\u25B6 2/3") << "a video on either counts for both";
}

// Both helpers use one placement, so a completion event alone does not say whose video it was. A
// helper must count only when its own request was rewarded.
TEST_F(AdCostTest, OnlyTheRequesterIsPaid) {
    AdCostHelper* first = Helper("first", 2);
    AdCostHelper* second = Helper("second", 2);
    ads->outcome = Outcome::Closed;
    first->WhenAdCostAttempToPurchase();  // closed early: it still listens for its placement
    ads->outcome = Outcome::Rewarded;
    second->WhenAdCostAttempToPurchase();
    EXPECT_EQ(Watched("first"), 0);
    EXPECT_EQ(Watched("second"), 1);
    EXPECT_EQ(Shown(first), "\u25B6 2/2");

    // A completion of the placement that nobody of them asked for pays neither.
    AdsController::AdCompletedEvent.Invoke(P::ResetTeam);
    EXPECT_EQ(Watched("first"), 0);
    EXPECT_EQ(Watched("second"), 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(AdCostTest, AHelperWithoutAnIdStaysOffAndAddsNoRecord) {
    // Older log lines are dropped, so the message found below comes from this helper.
    engine::Debug::ClearCaptured();
    AdCostHelper* h = Helper("", 2);
    EXPECT_FALSE(h->enabled());
    EXPECT_TRUE(engine::Debug::Contains("has no AdCostId"));
    EXPECT_TRUE(GameData::adCostsSaveData.empty());
    // Called directly, past the disabled button, the purchase must still ask for no video.
    h->WhenAdCostAttempToPurchase();
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_FALSE(h->gameObject()->GetComponent<engine::Button>()->interactable) << "the button cannot act";
}

TEST_F(AdCostTest, APartlyPaidPriceSurvivesTheSaveFile) {
    AdCostHelper* h = Helper("reset", 5);
    h->WhenAdCostAttempToPurchase();
    h->WhenAdCostAttempToPurchase();
    ASSERT_EQ(Shown(h), "\u25B6 3/5");
    // The first button goes before loading, so the text checked at the end comes from a newly
    // built one.
    engine::Object::DestroyImmediate(h->gameObject());
    GameData::loadSucceeded = true;
    const auto xml = EncryptPrefs::Snapshot().ToXml();
    ASSERT_TRUE(xml);
    // With the records emptied, the 2 watched videos can only come back from the XML, giving 5 - 2
    // = 3 left.
    GameData::adCostsSaveData.clear();
    auto record = EncryptPrefs::FromXml(*xml);
    ASSERT_TRUE(record);
    SavedState::RestoreState(*record);
    EXPECT_EQ(Shown(Helper("reset", 5)), "\u25B6 3/5");
}

} // namespace
