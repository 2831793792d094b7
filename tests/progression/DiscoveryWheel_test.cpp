// The discovery wheel: the pointer stops on the slice it picked (the slice at angle 0 too), the
// kept reward only improves in rarity, a subscriber's second spin is free and the third asks for
// runic, a removed slice's share goes to the others, the runic price doubles past its list up to
// the cap; and the discovery trigger's count, waiting time and roll.
#include <gtest/gtest.h>

#include "backend/PFServerTime.h"
#include "core/ResourceManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/RunicDust.h"
#include "progression/DiscoveryController.h"
#include "progression/UIDiscoveryPopup.h"
#include "store/EliteSubController.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenFixture.h"

namespace {

using namespace engine;
using Entry = UIDiscoveryPopup::WeightTable;

class DiscoveryWheelTest : public tw::test::ScreenTest {
protected:
    // A wheel of these slices (rarity, weight, share), no reward categories.
    UIDiscoveryPopup* Wheel(const std::vector<std::tuple<const char*, float, float>>& slices) {
        GameObject* go = CreateUIObject("Wheel", manager->transform());
        go->SetActive(false);
        auto* w = go->AddComponent<UIDiscoveryPopup>();
        for (size_t s = 0; s < slices.size(); ++s) {
            GameObject* img = CreateUIObject("Slice" + std::to_string(s), go->transform());
            w->Slices.emplace_back(img->AddComponent<Image>());
            Entry e;
            e.key = std::get<0>(slices[s]);
            e.weight = std::get<1>(slices[s]);
            e.wheelPercent = std::get<2>(slices[s]);
            w->WeightTables.push_back(e);
        }
        w->Axe = RectOf(CreateUIObject("Axe", go->transform()));
        w->SpinTimeInSeconds = 1;
        w->bUseDramaRolls = false;
        go->SetActive(true);
        return w;
    }
    void SpinOut(UIDiscoveryPopup* w) {
        Frames(1);
        for (int i = 0; i < 200 && w->bSpinning; ++i) Frames(1);
        ASSERT_FALSE(w->bSpinning);
    }
    static const Entry* Landed(const UIDiscoveryPopup* w) {
        for (const Entry& e : w->WeightTablesInstance)
            if (!e.bDeleted && e.mapping == w->currentQuadrant) return &e;
        return nullptr;
    }
    static void OnlyWeight(UIDiscoveryPopup* w, const std::string& key) {
        for (Entry& e : w->WeightTablesInstance) e.weight = e.key == key ? 1.0f : 0.0f;
    }
};

TEST_F(DiscoveryWheelTest, ThePointerStopsOnThePickedSliceWhateverItsAngle) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ResourceManager::rand.Seed(seed);
        UIDiscoveryPopup* w = Wheel({{"common", 1, 0.25f}, {"rare", 1, 0.25f}, {"epic", 1, 0.25f}, {"legendary", 1, 0.25f}});
        SpinOut(w);
        const Entry* e = Landed(w);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->countLandedOn, 1) << "the picked slice is the one under the pointer";
        EXPECT_GE(w->curRotation, 0);
        EXPECT_LE(w->curRotation, 360);
        Object::Destroy(w->gameObject());
        Frames(1);
    }
}

TEST_F(DiscoveryWheelTest, TheKeptRewardOnlyImprovesInRarity) {
    EliteSubController::isSubscriber = true;  // spins without videos or runic
    UIDiscoveryPopup* w = Wheel({{"common", 0, 0.4f}, {"epic", 1, 0.3f}, {"legendary", 0, 0.3f}});
    SpinOut(w);
    ASSERT_TRUE(w->curReward);
    EXPECT_EQ(w->curReward->key, "epic");
    OnlyWeight(w, "common");
    w->StartSpin();
    SpinOut(w);
    EXPECT_EQ(Landed(w)->key, "common");
    EXPECT_EQ(w->curReward->key, "epic") << "an epic find stays";
    OnlyWeight(w, "legendary");
    w->StartSpin();
    SpinOut(w);
    EXPECT_EQ(w->curReward->key, "legendary");
}

TEST_F(DiscoveryWheelTest, ASubscribersSecondSpinIsFreeAndTheThirdAsksForRunic) {
    EliteSubController::isSubscriber = true;
    UIDiscoveryPopup* w = Wheel({{"common", 1, 0.5f}, {"rare", 1, 0.5f}});
    SpinOut(w);
    w->SpinButton();
    EXPECT_EQ(w->spinCount, 2) << "no video for a subscriber";
    SpinOut(w);
    w->SpinButton();
    Frames(2);
    EXPECT_EQ(w->spinCount, 2) << "the third spin waits for runic";
    EXPECT_FALSE(w->bSpinning);
}

TEST_F(DiscoveryWheelTest, ARemovedSliceSharesItsPartAndTheRunicPriceDoublesToTheCap) {
    UIDiscoveryPopup* w = Wheel({{"a", 1, 0.25f}, {"b", 1, 0.25f}, {"c", 1, 0.25f}, {"d", 1, 0.25f}});
    SpinOut(w);
    const std::string removed = Landed(w)->key;
    w->DeleteQuadrant();
    EXPECT_EQ(w->pieSegments, 3);
    EXPECT_EQ(w->randomArr.size(), 3u);
    EXPECT_EQ(w->totRunicSpent, 50);
    for (const Entry& e : w->WeightTablesInstance) {
        SCOPED_TRACE(e.key);
        if (e.key == removed) EXPECT_TRUE(e.bDeleted);
        else
            EXPECT_FLOAT_EQ(e.wheelPercent, 1.0f / 3);
    }
    SpinOut(w);
    EXPECT_NE(Landed(w)->key, removed);

    w->RunicCostsPerSpin = {10, 20, 40};
    w->MaxRunicCost = 100;
    const int32_t expected[] = {10, 20, 40, 80, 100, 100};
    for (int32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        w->runicSpinCount = i;
        EXPECT_EQ(w->GetCurrentRunicCost(), expected[i]);
    }
}

TEST_F(DiscoveryWheelTest, TheTriggerCountsUntilTheQuotaOrTheWaitThenRolls) {
    EXPECT_DOUBLE_EQ(DiscoveryController::GetPassiveResetCalculatedTime(), 14400.0) << "no machine";
    auto* c = GameObject::Create("DiscoveryController")->AddComponent<DiscoveryController>();
    auto breakOne = [c] { c->DiscoveryController_instance_OnBlockBreak(BlockIndex::Dirt); };
    const int64_t now = 1'800'000'000;

    // Before the server time is known, or during the tutorials, nothing counts or rolls.
    DiscoveryController::discoveryLastProcTime = DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(now - 60));
    breakOne();
    EXPECT_EQ(DiscoveryController::discoveryBlockProgress, 0);
    PFServerTime::SetupServerTime(now);
    TutorialController::_DebugMarkFTEComplete();

    // Right after a discovery: counted, not rolled.
    breakOne();
    EXPECT_EQ(DiscoveryController::discoveryBlockProgress, 1);
    // With the quota reached every break rolls, 1 in 99, until one wins and counting starts again.
    DiscoveryController::discoveryBlockProgress = 10000;
    ResourceManager::rand.Seed(3);
    int breaks = 0;
    while (DiscoveryController::discoveryBlockProgress == 10000 && breaks < 2000) {
        breakOne();
        ++breaks;
    }
    EXPECT_EQ(DiscoveryController::discoveryBlockProgress, 0) << "a win resets the count";
    EXPECT_GT(breaks, 1);
    EXPECT_EQ(DiscoveryController::discoveryLastProcTime, PFServerTime::CurrentEstimatedServerDateTime());

    // Four hours later the waiting time is over: the next break rolls instead of counting.
    DiscoveryController::discoveryLastProcTime = DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(now - 14401));
    DiscoveryController::discoveryBlockProgress = 5;
    ResourceManager::rand.Seed(3);
    breakOne();
    EXPECT_NE(DiscoveryController::discoveryBlockProgress, 6);
}

} // namespace
