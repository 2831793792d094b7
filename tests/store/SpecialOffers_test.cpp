// The special offers: which are on sale (ordinary ones until bought, seasonal ones per event run
// and their follow-ups after a first purchase of the season), what a purchase pays and in what
// order, the offers' document, and the upsell screen that does not stay open offline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/MainThreadQueue.h"
#include "events/EventController.h"
#include "items/RunicDust.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataStore.h"
#include "store/IAPController.h"
#include "store/SpecialOfferController.h"
#include "store/UISpecialofferUpsell.h"
#include "support/FakeReachability.h"
#include "ui/ScreenFixture.h"

namespace {

using SOC = SpecialOfferController;

// Builds an offer with one item of 100 that keeps its default type, which pays runic. Whether it
// is seasonal follows from the season given, so flag and event cannot disagree.
SpecialOfferData Offer(IAP product, SpecialEvent season = SpecialEvent::None, bool followUp = false) {
    SpecialOfferData o;
    o.iap_id = product;
    o.isSeasonal = season != SpecialEvent::None;
    o.eventName = season;
    o.requiresOtherPurchases = followUp;
    o.hasItem1 = true;
    o.item1.count = 100;
    return o;
}

// Sets the season and its payload together, since a seasonal purchase is recorded with both the
// event's name and its run.
void Season(SpecialEvent season, int32_t run) {
    EventController::ACTIVE_SEASON = season;
    EventPayload p;
    p.eventName = std::string(engine::EnumName(season));
    p.eventMonthYear = run;
    EventController::ActiveSeasonPayload = p;
}

// Keeps the order the controller returns, so the comparisons check the order as well as the
// content.
std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const SpecialOfferData& o : SOC::GetActiveEventOffers()) out.emplace_back(engine::EnumName(o.iap_id));
    return out;
}

// Starts each test with four offers: an ordinary one, Harvest's first offer with its follow-up,
// and one for Winter, which must stay off the list during Harvest.
class SpecialOffersTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        network = &tw::test::FakeReachability::Install();
        OrderedMap<IAP, SpecialOfferData> offers;
        for (SpecialOfferData o : {Offer(IAP::SpecialOffer), Offer(IAP::HarvestOfferSm, SpecialEvent::Harvest),
                                   Offer(IAP::HarvestOfferLg, SpecialEvent::Harvest, true), Offer(IAP::WinterOfferSm, SpecialEvent::Winter)})
            offers[o.iap_id] = o;
        SOC::UseOffers(offers);
    }
    void TearDown() override {
        // The season is static state and would carry over into the tests that run after this one.
        EventController::ACTIVE_SEASON = SpecialEvent::None;
        EventController::ActiveSeasonPayload.reset();
        ScreenTest::TearDown();
    }
    tw::test::FakeReachability* network = nullptr;
};

TEST_F(SpecialOffersTest, SeasonalOffersSellOncePerRunAndTheirFollowUpsAfterAFirstPurchase) {
    EXPECT_EQ(Listed(), (std::vector<std::string>{"SpecialOffer"}));
    Season(SpecialEvent::Harvest, 1026);
    // Harvest's follow-up is held back until a first purchase in this run, and the Winter offer
    // belongs to another season.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"SpecialOffer", "HarvestOfferSm"}));

    SOC::RewardOffer(SOC::SpecialOfferMap[IAP::HarvestOfferSm]);
    // The run is part of the recorded key, so buying in run 1026 does not mark the offer as bought
    // in run 1027.
    EXPECT_EQ(GameData::offersPurchased.back(), "Harvest-1026-" + IAPController::ProductId(IAP::HarvestOfferSm));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"SpecialOffer", "HarvestOfferLg"}));
    SOC::RewardOffer(SOC::SpecialOfferMap[IAP::HarvestOfferLg]);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"SpecialOffer", "HarvestOfferLg"}));  // a follow-up stays listed

    // The next run of the event sells its first offer again; the generic one stays bought.
    SOC::RewardOffer(SOC::SpecialOfferMap[IAP::SpecialOffer]);
    EXPECT_TRUE(SOC::GenericSpecialOfferClaimed());
    Season(SpecialEvent::Harvest, 1027);
    // No purchase is recorded under 1027 yet, so the first offer returns and its follow-up is
    // hidden again.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"HarvestOfferSm"}));
    // An offer granted after its season is recorded under its plain product id.
    Season(SpecialEvent::None, 0);
    SOC::RewardOffer(SOC::SpecialOfferMap[IAP::WinterOfferSm]);
    EXPECT_EQ(GameData::offersPurchased.back(), IAPController::ProductId(IAP::WinterOfferSm));
}

TEST_F(SpecialOffersTest, AnOfferUnlocksItsPickaxeAtOnceThenOpensItsChestsOneByOne) {
    SpecialOfferData o = Offer(IAP::SpecialOffer);
    // The chests come first in the offer although they take longest to open; the pickaxe and
    // blocks behind them must not wait for that.
    o.item1.itemType = SpecialOfferItemType::Chest;
    o.item1.chestSize = ChestSize::gold_premium;
    o.item1.count = 3;
    o.hasItem2 = true;
    o.item2.itemType = SpecialOfferItemType::Pickaxe;
    o.item2.pickaxe = Pickaxe::Clay;
    o.hasItem3 = true;
    o.item3.itemType = SpecialOfferItemType::Block;
    o.item3.block = BlockIndex::Sand;
    o.item3.count = 25;
    // If the pickaxe were already unlocked, the check after the reward would prove nothing.
    ASSERT_FALSE(PickaxeController::IsUnlocked(Pickaxe::Clay));
    SOC::RewardOffer(o);
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay));
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Sand), 25);
    // The first chest has left the queue for its opening; the other two wait behind it.
    EXPECT_EQ(GameData::chestPendingOpenQueue.size(), 2u);
}

TEST_F(SpecialOffersTest, OfferRunicCarriesTheSubscribersBonus) {
    for (bool subscriber : {false, true}) {
        SCOPED_TRACE(subscriber ? "subscriber" : "no subscription");
        // Without the reset the second pass would add to the first: 100 + 120 = 220.
        RunicDust::Reset();
        IAPController::subscribedNow = subscriber;
        SOC::RewardOffer(Offer(IAP::SpecialOffer));
        // The subscriber gets a fifth more: 100 + 20 = 120.
        EXPECT_EQ(RunicDust::GetCount(), subscriber ? 120 : 100);
    }
}

TEST_F(SpecialOffersTest, TheShippedDocumentReadsAndABadOneIsRefusedWhole) {
    const auto shipped = engine::AtomicFile::Read(engine::Application::DataPath() + "/" + SOC::DATA_LOCATION);
    ASSERT_TRUE(shipped);
    OrderedMap<IAP, SpecialOfferData> read;
    std::string error;
    // An assert, because the refused documents below are tried against the table read here.
    ASSERT_TRUE(SOC::ReadDocument(*shipped, read, error)) << error;
    EXPECT_TRUE(read.contains(IAP::SpecialOffer));
    for (const auto& [product, offer] : read) EXPECT_TRUE(offer.hasItem1) << engine::EnumName(product);

    // Every text should fail on one point, and the error has to name its place in the document. A
    // count of -5, for example, is reported at offers[0].items[0].count. RunicSmall is a real
    // product but is not accepted as an offer.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{", "not JSON"},
        {R"({"offers": {}})", "offers: missing or not a list"},
        {R"({"offers": [{"iap_id": "RunicSmall", "items": [{"itemType": "Runic", "count": 5}]}]})", "offers[0].iap_id"},
        {R"({"offers": [{"iap_id": "SpecialOffer", "items": []}]})", "offers[0].items"},
        {R"({"offers": [{"iap_id": "SpecialOffer", "items": [{"itemType": "Chest", "chestSize": "golden", "count": 1}]}]})",
         "offers[0].items[0].chestSize"},
        {R"({"offers": [{"iap_id": "SpecialOffer", "items": [{"itemType": "Runic", "count": -5}]}]})", "offers[0].items[0].count"},
        {R"({"offers": [{"iap_id": "SpecialOffer", "accentColor": "#*FD24A", "items": [{"itemType": "Runic", "count": 5}]}]})",
         "offers[0].accentColor: not a hex colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from the good table. An unchanged size afterwards shows that a refused document
        // neither empties it nor adds to it.
        OrderedMap<IAP, SpecialOfferData> kept = read;
        error.clear();
        EXPECT_FALSE(SOC::ReadDocument(c.text, kept, error));
        // Looks for a part of the message, so the rest of its wording can change freely.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(kept.size(), read.size());
    }
}

TEST_F(SpecialOffersTest, TheUpsellClosesItselfOfflineAndOnceTheOfferIsBought) {
    UISpecialofferUpsell::RegisterTemplate();
    network->reachable = false;
    UISpecialofferUpsell::ShowOffer();
    // Offline the screen does load at first; it closes itself within the next frames.
    ASSERT_NE(manager->LoadedScreen(UISpecialofferUpsell::kScreenName), nullptr);
    Frames(3);
    EXPECT_EQ(manager->LoadedScreen(UISpecialofferUpsell::kScreenName), nullptr);

    network->reachable = true;
    UISpecialofferUpsell::ShowOffer();
    // Gives the screen time to become fully opaque and accept input, while staying open shows that
    // being online does not close it.
    Frames(40);
    auto* upsell = manager->GetScreenComponent<UISpecialofferUpsell>();
    ASSERT_NE(upsell, nullptr);
    EXPECT_EQ(upsell->RootCG->alpha, 1);
    EXPECT_TRUE(upsell->RootCG->interactable);
    upsell->DismissClick();
    Frames(3);
    EXPECT_EQ(manager->LoadedScreen(UISpecialofferUpsell::kScreenName), nullptr);

    // An ordinary offer counts as bought under its plain product id, without a season or run.
    GameData::offersPurchased.push_back(IAPController::ProductId(IAP::SpecialOffer));
    UISpecialofferUpsell::ShowOffer();
    // Checked without passing a frame: for a bought offer the screen is not even loaded, unlike
    // the offline case.
    EXPECT_EQ(manager->LoadedScreen(UISpecialofferUpsell::kScreenName), nullptr);
}

} // namespace
