// The snowman builder: block scores and tiers, the build that spends, rolls and pays only when it
// is sound, the special snowmen once per save, the score bar, the scene's taps with the extra
// snowman's video, the build screen and the picker, the snowman document, and the cooldown in the
// save.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "chests/ChestAnimationNew.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/SnomonData.h"
#include "events/SnomonDropData.h"
#include "events/SnowmonBlockSelect.h"
#include "events/UISnowmonBuildScreen.h"
#include "events/ViriDezuAnimation.h"
#include "mining/BootedGame.h"
#include "progression/Achievements.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataSession.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeRewardedAds.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

using namespace engine;
using B = BlockIndex;
using R = SnomonData::SnoMonRarity;

// Returns a reference into the static inventory, so a test reads a count and sets it through the
// same call. The enum value is the index.
int32_t& Held(B b) { return GameData::activeBlockInventory[static_cast<size_t>(b)]; }
bool Unlocked(R r) { return SnomonData::snomonUnlocked[static_cast<size_t>(r)]; }
// Compares the localization term and not the shown text, so these checks do not depend on the
// language. The text's object must carry a Localize component, because the result is dereferenced
// without a check.
std::string TermOf(const Handle<Text>& text) { return text->gameObject()->GetComponent<Localize>()->Term(); }
// An empty handle and a destroyed object both count as not shown. Only the object's own flag is
// read, so a hidden parent goes unnoticed.
bool Shown(const Handle<GameObject>& go) { return go && go->activeSelf(); }

// Seconds from the scene's making to the end of the top segment's fill, and to taps being taken.
constexpr double kToReveal = 2.0, kToTaps = kToReveal + 1.1;

// Each test starts from a booted main scene. Build makes a real scene that spends and pays, while
// Rules makes only the component for checks of the arithmetic.
class SnowmanTest : public tw::test::EngineTest {
protected:
    // The base fixture has to be up before the game boots. A failed ASSERT here makes gtest skip
    // the test body, so the tests may use ads and the snowman document without checking them
    // again.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        ads = &tw::test::FakeRewardedAds::Install();
        // No video by default, so a test that only taps its way out of the scene does not meet the
        // offer. The offer's own test switches it on before building.
        ads->videoReady = false;
        ASSERT_NE(SnomonData::instance(), nullptr) << "the shipped snowman document loads";
    }
    // A scene of these blocks, as the picker's third pick makes it.
    ViriDezuAnimation* Build(B top, B middle, B bottom) {
        auto scene = Resources::Load<Template>(ViriDezuAnimation::kTemplatePath);
        EXPECT_TRUE(scene);
        GameObject* go = Object::Instantiate(*scene, nullptr);
        auto* snowman = go->GetComponent<ViriDezuAnimation>();
        // The check, the spending and the paying are all done when this returns. Tests read the
        // inventory and LastCheck straight after Build, without running a frame.
        snowman->SetBlocks(top, middle, bottom);
        return snowman;
    }
    // Badges for one snowman and one of each block.
    static void CanAfford(std::initializer_list<B> blocks) {
        // Ten badges are the price of one snowman. The count is set and not added to, so a test
        // that wants another number must write it after this call. Blocks are only raised to one,
        // and a larger stock stays.
        Held(B::PapaKlawzBadge) = 10;
        for (B b : blocks) Held(b) = std::max(Held(b), 1);
    }
    // A snowman on a bare object: the rules without the scene.
    static ViriDezuAnimation* Rules(B top, B middle, B bottom) {
        auto* rules = GameObject::Create("Rules")->AddComponent<ViriDezuAnimation>();
        // The fields are written directly and SetBlocks is not called, so these objects need
        // neither badges nor blocks in the inventory.
        rules->TopBlock = top;
        rules->MiddleBlock = middle;
        rules->BottomBlock = bottom;
        ViriDezuAnimation::thisInstance = {};  // not a scene: scenes made later are not in its way
        return rules;
    }
    // Taps as a player does until the scene has gone; the number of taps.
    int TapThrough(ViriDezuAnimation* snowman) {
        // The handle turns false once the scene's object is destroyed, whereas the raw snowman
        // pointer would dangle. The loop therefore tests the handle before each tap.
        Handle<GameObject> scene(snowman->gameObject());
        // Forty taps at 0.6 seconds bound the wait to 24 seconds. A scene that does not close
        // gives back 40 and does not hang the run.
        int taps = 0;
        for (; taps < 40 && scene; ++taps) {
            snowman->OnTap();
            RunFor(0.6);
        }
        return taps;
    }
    tw::test::FakeRewardedAds* ads = nullptr;
};

// ---- the rules ----

TEST_F(SnowmanTest, BlockScoresFollowTheBottomBlocksBiomeTheRarityAndTheCandy) {
    // Snow's biome is the third: every block of a snowman on Snow counts three times.
    ViriDezuAnimation* onSnow = Rules(B::Dirt, B::Dirt, B::Snow);
    EXPECT_FLOAT_EQ(onSnow->GetBaseBlockMultiplier(), 3.0f);
    for (B toy : {B::TundraToy, B::LegendaryToy, B::WinterCandy}) {
        SCOPED_TRACE(std::string(EnumName(toy)));
        // 150 a biome times the 3 of the Snow base gives 450. The second argument scores the block
        // as the bottom one, and for these three it makes no difference.
        EXPECT_EQ(onSnow->GetScoreForBlock(toy, false), 450);
        EXPECT_EQ(onSnow->GetScoreForBlock(toy, true), 450) << "no bottom-block factor";
    }
    // A block with no chance of its own in its home biome (the badge is in no table) counts 10.
    EXPECT_EQ(onSnow->GetScoreForBlock(B::PapaKlawzBadge, false), 30);
    // The base is 10 times the 4 that a Bedrock bottom gives. The bottom-block factor then
    // multiplies by the biome of the block's own home, here 1, so the result stays 40.
    EXPECT_EQ(Rules(B::Dirt, B::Dirt, B::Bedrock)->GetScoreForBlock(B::PapaKlawzBadge, true), 40 * 1) << "the badge's home is the first biome";
    // The candy on top multiplies the whole sum, its own 150 a biome included.
    ViriDezuAnimation* candy = Rules(B::WinterCandy, B::Dirt, B::Snow);
    // The factor 20 lies outside the bracket. If it skipped the candy's own 450, the total would
    // come out 19 × 450 = 8550 lower.
    EXPECT_EQ(candy->SnowmanScore(), 20 * (candy->GetScoreForBlock(B::Snow, true) + candy->GetScoreForBlock(B::Dirt, false) + 450));
    ViriDezuAnimation* candyBelow = Rules(B::Dirt, B::WinterCandy, B::Snow);
    // In the middle the candy is worth its plain 450 and the factor 20 is absent: only the top
    // position sets it off.
    EXPECT_EQ(candyBelow->SnowmanScore(), candyBelow->GetScoreForBlock(B::Snow, true) + 450 + candyBelow->GetScoreForBlock(B::Dirt, false));

    // A score equal to a tier's points reaches it.
    const SnomonData& data = *SnomonData::instance();
    for (R tier : {R::Rare, R::Epic, R::Legendary}) {
        SCOPED_TRACE(std::string(EnumName(tier)));
        // The document's points are floats and scores are integers, so the limit is cast before it
        // is tested at its exact value and one below.
        const int32_t points = static_cast<int32_t>(data.MinPoints(tier));
        EXPECT_EQ(data.GetRarityForScore(points), tier);
        // Only "not this tier" is asked, because the tier below differs from case to case.
        EXPECT_NE(data.GetRarityForScore(points - 1), tier);
    }
    // Cute has no entry among the tiers of the document. It is what remains when no limit is
    // reached, and a score of zero must land there.
    EXPECT_EQ(data.GetRarityForScore(0), R::Cute);
}

TEST_F(SnowmanTest, ASoundBuildSpendsTheBadgesPaysItsTableOnceAndStartsTheCooldown) {
    // Installed before the build, because the event is recorded while the snowman is being built
    // and would otherwise miss the fake.
    auto& analytics = tw::test::FakeAnalytics::Install();
    CanAfford({B::Pumpkin, B::Snow, B::Dirt});
    // Two more than the price, so the 2 left over shows that ten were subtracted and the count was
    // not simply cleared.
    Held(B::PapaKlawzBadge) = 12;
    ViriDezuAnimation* snowman = Build(B::Pumpkin, B::Snow, B::Dirt);
    ASSERT_TRUE(snowman->LastCheck().ok());
    EXPECT_EQ(snowman->m_rarityOfSnoMon, R::Cute);
    EXPECT_EQ(Held(B::PapaKlawzBadge), 2);
    // Three hours in seconds, the same value the build screen's test reads as 03:00:00.
    EXPECT_EQ(GameData::snowmonVisitTimer, 10800);
    // The Cute table: five stocking stuffers, five twigs and a snowman piece, every row at once.
    EXPECT_EQ(Held(B::StockingStuffers), 5);
    EXPECT_EQ(Held(B::Twigs), 5);
    EXPECT_EQ(Held(B::SnoMonPiece), 1);
    EXPECT_EQ(Held(B::Pumpkin), 1) << "the chosen blocks stay";
    EXPECT_EQ(TermOf(snowman->tierText), "SEASONAL_WINTER/SNOMON_RARITY_CUTE");
    EXPECT_TRUE(snowman->FaceRenderer->gameObject()->activeSelf()) << "a pumpkin head wears a carved face";
    EXPECT_FALSE(snowman->GooglyEyes->activeSelf());
    // An ASSERT, because the loop below would pass without checking anything if no such event had
    // been recorded.
    ASSERT_EQ(analytics.Count("SeasonalEvent"), 1);
    for (const auto& e : analytics.events)
        if (e.name == "SeasonalEvent") {
            EXPECT_EQ(std::get<std::string>(e.parameters.at("content")), "SnoMonBuilt");
            // The parts are listed from the top down, the reverse of the order in which the picker
            // collects them.
            EXPECT_EQ(std::get<std::string>(e.parameters.at("type")), "Top:Pumpkin:Middle:Snow:Bottom:Dirt");
        }

    // The snowman's table was only lent: the next chest pays its own, and the opening waits
    // behind the snowman's scene.
    ChestDrops& roller = GameBalance::gameBalance->ChestDef;
    // The build lends its table to the roller that chests share, through this override. Left in
    // place, it would make the next chest pay out the snowman's loot.
    EXPECT_FALSE(roller.overrideDropData.has_value());
    roller.CalculateRolls(ChestSize::gold);
    // Twigs come from the Cute table, so finding none in a gold chest's roll shows that the chest
    // used its own table.
    EXPECT_EQ(std::count(roller.generatedBlocks.begin(), roller.generatedBlocks.end(), B::Twigs), 0);
    ChestController* chests = ChestController::instance();
    // The snowman's scene occupies the slot of an open chest. While it does, StartChestOpen
    // returns null, so two openings cannot run on top of each other.
    EXPECT_EQ(chests->ChestOpenInstance.get(), snowman->gameObject());
    EXPECT_EQ(chests->StartChestOpen(ChestSize::iron, false, false), nullptr);

    // The scene shows what was paid, and pays nothing more.
    ASSERT_TRUE(snowman->chestAnimation->m_drops);
    // One entry for each row of the table and not for each item: three rows stand for the eleven
    // items paid.
    EXPECT_EQ(snowman->chestAnimation->m_drops->generatedBlocks.size(), 3u);
    RunFor(kToTaps);
    TapThrough(snowman);
    // Still five after every drop has been tapped through: the build paid, and the scene only
    // displays the result.
    EXPECT_EQ(Held(B::Twigs), 5);
    // The static pointer must be cleared when the scene goes, since a scene made while it is set
    // builds nothing.
    EXPECT_EQ(ViriDezuAnimation::thisInstance.get(), nullptr);
}

TEST_F(SnowmanTest, AFailedBuildSpendsNothingSetsNoFlagAndNamesWhatIsMissing) {
    struct Case {
        const char* what;
        int32_t badges;
        bool holdsCheese;
        const char* term;
    };
    // Each case fails for exactly one reason: the first has the badges but no cheese, the second
    // has the cheese but is one badge short.
    const Case cases[] = {{"no cheese left", 10, false, "SEASONAL_WINTER/SNOMON_MISSING_BLOCK"},
                          {"nine badges", 9, true, "SEASONAL_WINTER/SNOMON_MISSING_BADGES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are static and outlive a single scene, so each case starts with them cleared.
        // Assigning the vector's own size keeps every rarity's index valid.
        SnomonData::snomonUnlocked.assign(SnomonData::snomonUnlocked.size(), false);
        Held(B::Snow) = Held(B::Dirt) = 3;
        Held(B::Cheese) = c.holdsCheese ? 1 : 0;
        Held(B::PapaKlawzBadge) = c.badges;
        GameData::snowmonVisitTimer = 0;
        ViriDezuAnimation* snowman = Build(B::Snow, B::Cheese, B::Dirt);
        EXPECT_FALSE(snowman->LastCheck().ok());
        EXPECT_EQ(Held(B::PapaKlawzBadge), c.badges);
        // A cheese snowman would earn this special one if it were built. The flag staying false
        // shows that the check comes before any special snowman is recorded.
        EXPECT_FALSE(Unlocked(R::CheddaringCheesemonger));
        EXPECT_EQ(GameData::snowmonVisitTimer, 0);
        EXPECT_FALSE(snowman->chestAnimation->m_drops) << "no loot to show";
        // The reason takes the place of the tier in the same text, so it is read at the moment the
        // tier would be revealed.
        RunFor(kToReveal);
        EXPECT_EQ(TermOf(snowman->tierText), c.term);
        if (!c.holdsCheese) {
            // The missing block's name is filled into the translated sentence. The badge message
            // is compared by its term alone.
            EXPECT_EQ(snowman->tierText->text, "You have no Cheese left");
        }
        // Once taps are taken, one closes the scene.
        RunFor(1.1);
        // With no loot there are no drops to step through, so the first accepted tap already ends
        // the scene.
        EXPECT_EQ(TapThrough(snowman), 1);
        Frames(1);
    }
}

// The steps share one save and depend on their order. The first two use the same blocks and differ
// only in the flag the first one leaves behind.
TEST_F(SnowmanTest, SpecialSnowmenComeOncePerSaveInTheirOrder) {
    struct Step {
        B top, middle, bottom;
        R expected;
    };
    // Cheese and the cursed book: the cheesemonger first, the bookkeeper next, then the tier.
    // The pearl's three: once Pearlscent, then the next rule that still applies.
    const Step steps[] = {
        {B::Cheese, B::CursedBook, B::Snow, R::CheddaringCheesemonger},
        {B::Cheese, B::CursedBook, B::Snow, R::AccursedBookkeeper},
        {B::DuskStone, B::DawnStone, B::Pearl, R::Pearlscent},
        {B::DuskStone, B::ShinyToy, B::Pearl, R::Shiny},
        {B::Gold, B::Glass, B::Gold, R::GOOD},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(EnumName(s.expected)));
        // Topped up on every pass, because each successful build spends the ten badges.
        CanAfford({s.top, s.middle, s.bottom});
        // Taken before the build so that only this snowman's runic is counted, whatever the
        // earlier snowmen have already paid.
        const int32_t runic = Held(B::Runic);
        ViriDezuAnimation* snowman = Build(s.top, s.middle, s.bottom);
        EXPECT_EQ(snowman->m_rarityOfSnoMon, s.expected);
        EXPECT_TRUE(Unlocked(s.expected));
        if (s.expected == R::Shiny) {
            EXPECT_EQ(Held(B::Runic) - runic, 20) << "the cheesemonger's table";
        }
        if (s.expected == R::GOOD) {
            // A chest's roll is not fixed in advance, so the test asks only that something was
            // rolled.
            EXPECT_FALSE(snowman->chestAnimation->m_drops->generatedBlocks.empty()) << "a gold chest's roll";
        }
        // Destroyed at once and not at the end of a frame. The loop runs no frames, and a scene
        // still present would keep the next one from building.
        Object::DestroyImmediate(snowman->gameObject());
    }
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::RememberPearl));
    CanAfford({B::Cheese, B::CursedBook, B::Snow});
    ViriDezuAnimation* third = Build(B::Cheese, B::CursedBook, B::Snow);
    // Both special snowmen these blocks can make are used up, so the result falls back to the tier
    // of the score.
    EXPECT_EQ(third->m_rarityOfSnoMon, SnomonData::instance()->GetRarityForScore(third->m_snomonScore));
}

// ---- the scene ----

TEST_F(SnowmanTest, TheBarCarriesABigBottomOnAndEndsAtTheSnowmansTier) {
    CanAfford({B::Snow, B::Stone, B::Bedrock});
    ViriDezuAnimation* snowman = Build(B::Snow, B::Stone, B::Bedrock);
    // The Legendary limit is the full length of the bar. The segments end at 60%, 80% and 100% of
    // it.
    const float top = SnomonData::instance()->MinPoints(R::Legendary);
    const int32_t bottom = snowman->GetScoreForBlock(B::Bedrock, true);
    // A precondition of the test: if the bottom fitted into the first segment, nothing would be
    // carried on and the checks below would prove nothing.
    ASSERT_GT(static_cast<float>(bottom), 0.6f * top) << "a bottom worth more than the first segment";
    const int32_t middle = snowman->GetScoreForBlock(B::Stone, false);
    // SegmentRange leaves the points that did not fit in this buffer for the next call. It is
    // emptied first, and the segments must then be asked for in the order 0, 1, 2.
    snowman->m_barBuffer = 0;
    const auto first = snowman->SegmentRange(0);
    EXPECT_EQ(first, std::make_pair(0, static_cast<int32_t>(0.6f * top)));
    const auto second = snowman->SegmentRange(1);
    EXPECT_EQ(second.first, first.second);
    // The second segment takes the bottom's remainder together with the middle block, but stops at
    // 80% of the bar even if more is left.
    EXPECT_EQ(second.second, std::min(bottom + middle, static_cast<int32_t>(0.8f * top))) << "the rest carried on";
    const auto third = snowman->SegmentRange(2);
    // A score beyond the Legendary limit fills the bar and goes no further.
    EXPECT_EQ(third.second, std::min(snowman->m_snomonScore, static_cast<int32_t>(top)));

    // The bottom's landing takes the bar out of Cute: every segment takes the new colour.
    RunFor(kToReveal);
    const R tier = SnomonData::instance()->GetRarityForScore(first.second);
    ASSERT_NE(tier, R::Cute);
    for (const Handle<Image>& segment : snowman->scoreFillbar) {
        // By now all three segments have run, so the colour is that of the tier where the third
        // one ends and not of the bottom's own tier.
        const Color c = segment->color, want = ViriDezuAnimation::GetColorForSnomonRarity(SnomonData::instance()->GetRarityForScore(third.second));
        EXPECT_NEAR(c.r, want.r, 1e-3);
        EXPECT_NEAR(c.g, want.g, 1e-3);
        EXPECT_NEAR(c.b, want.b, 1e-3);
    }
    EXPECT_GT(snowman->scoreFillbar[0]->fillAmount, 0.6f);
}

TEST_F(SnowmanTest, TapsWaitForTheRevealThenOpenTheDropsAndTheOfferReopensTheBuilder) {
    // Set before the scene exists, so a video is ready whenever the scene asks for one.
    ads->videoReady = true;
    CanAfford({B::Snow, B::Dirt, B::Wood});
    ViriDezuAnimation* snowman = Build(B::Wood, B::Dirt, B::Snow);
    ChestAnimationNew* chest = snowman->chestAnimation.get();
    // 2.2 seconds in: the bar has finished filling, but taps are only taken from 3.1 seconds on.
    // The next wait brings the total to 3.2.
    RunFor(kToReveal + 0.2);
    EXPECT_FALSE(snowman->m_introFinished);
    snowman->OnTap();
    EXPECT_FALSE(chest->IntroComplete) << "a tap during the reveal does nothing";
    RunFor(1.0);
    ASSERT_TRUE(snowman->m_introFinished);
    EXPECT_TRUE(Shown(snowman->tapHint));
    EXPECT_EQ(snowman->fillbarFadeGroup->alpha, 1.0f);
    snowman->OnTap();
    // The first accepted tap finishes the chest's intro and hides the hint. The drops begin only
    // later, after the second of waiting below.
    EXPECT_TRUE(chest->IntroComplete);
    EXPECT_FALSE(Shown(snowman->tapHint));
    RunFor(1.0);
    EXPECT_TRUE(chest->DropStarted);
    EXPECT_EQ(snowman->fillbarFadeGroup->alpha, 0.0f);
    EXPECT_EQ(snowman->polaroidButton->alpha, 1.0f) << "the polaroid came with the flash";

    // After the drops a tap offers the video once, and the scene goes.
    UIScreenManager* screens = UIScreenManager::Instance.get();
    TapThrough(snowman);
    // The one offer of this cooldown is used up when it is made, before the player has answered
    // the popup.
    EXPECT_FALSE(SnomonDropData::canWatchSnowAd);
    Frames(2);
    auto* popup = screens->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLoc->Term(), "SEASONAL_WINTER/SNOMON_AD_BOOST_TITLE");
    popup->OnOkayButton();
    RunFor(1.0);
    EXPECT_EQ(ads->shown, std::vector<std::string>{"SnomonExtra"});
    // Watching the video ends the cooldown, which is what lets the build screen open again for
    // another snowman.
    EXPECT_EQ(GameData::snowmonVisitTimer, 0);
    EXPECT_NE(screens->GetScreenComponent<UISnowmonBuildScreen>(), nullptr);
    // Whatever blocked clicks during the scene and the video must have let go, or the reopened
    // screen could not be pressed.
    EXPECT_EQ(screens->ClickBlockSourceCount(), 0);

    // The next snowman of this cooldown offers nothing: its taps end only as a chest's do.
    CanAfford({B::Snow, B::Dirt, B::Wood});
    screens->BackToRoot();
    ViriDezuAnimation* again = Build(B::Wood, B::Dirt, B::Snow);
    RunFor(kToTaps);
    TapThrough(again);
    Frames(2);
    // The fake still has a video ready, so the used-up offer alone is what holds the popup back.
    EXPECT_EQ(screens->GetScreenComponent<UISimplePopup>(), nullptr);
    EXPECT_EQ(ads->shown.size(), 1u);
}

TEST_F(SnowmanTest, ASecondSceneWhileOneIsShownBuildsNothing) {
    CanAfford({B::Snow, B::Dirt, B::Wood});
    // Enough for two snowmen, so a shortage of badges cannot be the reason the second one builds
    // nothing. The 10 left show that one was paid for.
    Held(B::PapaKlawzBadge) = 20;
    ViriDezuAnimation* first = Build(B::Wood, B::Dirt, B::Snow);
    ViriDezuAnimation* second = Build(B::Wood, B::Dirt, B::Snow);
    EXPECT_EQ(ViriDezuAnimation::thisInstance.get(), first);
    EXPECT_EQ(Held(B::PapaKlawzBadge), 10);
    // The handle is taken while the second object still exists. It is removed within the next
    // frame, after which the raw pointer must not be used.
    Handle<GameObject> gone(second->gameObject());
    Frames(1);
    EXPECT_FALSE(gone);
}

// ---- the build screen and the picker ----

TEST_F(SnowmanTest, TheBuildScreenCountsBadgesShowsTheCooldownAndOpensThePicker) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    struct Case {
        int32_t badges;
        const char* reads;
        bool red;
    };
    // Below the price the text shows held and needed in red. From the price on it shows just the
    // price, so 25 badges still read 10.
    for (const Case& c : {Case{9, "9/10", true}, Case{25, "10", false}}) {
        SCOPED_TRACE(c.reads);
        Held(B::PapaKlawzBadge) = c.badges;
        screens->Show(UISnowmonBuildScreen::kScreenName);
        Frames(1);
        auto* screen = screens->GetScreenComponent<UISnowmonBuildScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->badgeCountText->text, c.reads);
        // Red is told by its low green part, which avoids tying the test to an exact shade.
        EXPECT_EQ(screen->badgeCountText->color.g < 0.5f, c.red);
        screens->Back();
        // Gives the closing screen time to leave before the next case shows it again.
        Frames(30);
    }

    // Cooling down: the countdown, updated as the timer moves; presses that cannot build remind
    // of the badges every fifth time.
    GameData::snowmonVisitTimer = 10800;
    EXPECT_EQ(UISnowmonBuildScreen::GetTimeCountdownString(), "03:00:00");
    screens->Show(UISnowmonBuildScreen::kScreenName);
    Frames(1);
    auto* screen = screens->GetScreenComponent<UISnowmonBuildScreen>();
    EXPECT_TRUE(screen->timerText->gameObject()->activeSelf());
    EXPECT_FALSE(screen->returnTipText->gameObject()->activeSelf());
    EXPECT_EQ(screen->timerText->text, "Papa Klawz returns in 03:00:00");
    // 90061 seconds are one day, one hour, one minute and one second. The screen is already open,
    // so this also shows that the text follows the timer from frame to frame.
    GameData::snowmonVisitTimer = 90061;
    Frames(1);
    EXPECT_EQ(screen->timerText->text, "Papa Klawz returns in 01:01:01") << "a time of day: whole days wrap";
    PopupViewController* legacy = PopupViewController::Find();
    ASSERT_NE(legacy, nullptr);
    // Counts the message on display together with those waiting, because the first reminder is
    // shown while a later one may queue behind it.
    const auto flybys = [legacy] { return (legacy->currentView ? 1u : 0u) + legacy->popupQueue.size(); };
    for (int press = 1; press <= 10; ++press) {
        screen->OnButtonPress();
        // Integer division: presses 1 to 4 expect none, 5 to 9 one, and the tenth two. The 25
        // badges of the last case are still held, so the cooldown is what blocks these presses.
        EXPECT_EQ(flybys(), static_cast<size_t>(press / 5)) << press;
    }

    // Open with the badges: the picks start afresh in the picker.
    GameData::snowmonVisitTimer = 0;
    // A pick left over from an earlier visit. If it were kept, the player would start at the
    // middle block.
    GameData::snowmonBlockList = {B::Dirt};
    Frames(1);
    EXPECT_TRUE(screen->returnTipText->gameObject()->activeSelf());
    screen->OnButtonPress();
    Frames(2);
    EXPECT_NE(screens->GetScreenComponent<SnowmonBlockSelect>(), nullptr);
    EXPECT_TRUE(GameData::snowmonBlockList.empty());
}

TEST_F(SnowmanTest, ThreePicksBuildTheSnowmanBottomFirstAndAListOfFourChangesNothing) {
    CanAfford({B::Snow, B::Dirt, B::Pumpkin});
    UIScreenManager* screens = UIScreenManager::Instance.get();
    screens->Show(SnowmonBlockSelect::kScreenName);
    Frames(2);
    auto* picker = screens->GetScreenComponent<SnowmonBlockSelect>();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->showMythicals);
    const char* titles[] = {"SEASONAL_WINTER/TITLE_BUILD_BOTTOM", "SEASONAL_WINTER/TITLE_BUILD_MIDDLE", "SEASONAL_WINTER/TITLE_BUILD_TOP"};
    // In the order of picking, bottom first. The titles above run in step with them.
    const B picks[] = {B::Dirt, B::Snow, B::Pumpkin};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picker->titleTextLoc->Term(), titles[i]);
        EXPECT_TRUE(Shown(i == 0 ? picker->baseIndicator : picker->midIndicator));
        // The list is the link between the block tiles and the picker: the picker notices its new
        // length on the next frame and moves on to the next title.
        GameData::snowmonBlockList.push_back(picks[i]);
        Frames(1);
    }
    EXPECT_EQ(picker->titleTextLoc->Term(), titles[2]);
    EXPECT_TRUE(Shown(picker->headIndicator));
    // Two more at once (a list of four) change nothing; the third pick builds.
    GameData::snowmonBlockList.insert(GameData::snowmonBlockList.end(), {B::Wood, B::Wood});
    Frames(1);
    // The length went from two to four without being three. The picker acts on a length of exactly
    // three, so no snowman appears.
    EXPECT_EQ(ViriDezuAnimation::thisInstance.get(), nullptr);
    EXPECT_EQ(picker->titleTextLoc->Term(), titles[2]);
    GameData::snowmonBlockList.resize(2);
    Frames(1);
    // Taken before the last pick, because the picker closes after building and its raw pointer is
    // then no longer valid.
    Handle<SnowmonBlockSelect> shown(picker);
    GameData::snowmonBlockList.push_back(picks[2]);
    Frames(1);
    ViriDezuAnimation* snowman = ViriDezuAnimation::thisInstance.get();
    ASSERT_NE(snowman, nullptr);
    EXPECT_EQ(snowman->BottomBlock, B::Dirt);
    EXPECT_EQ(snowman->MiddleBlock, B::Snow);
    EXPECT_EQ(snowman->TopBlock, B::Pumpkin);
    // CanAfford gave exactly one snowman's price, so zero means that the build went through and
    // was charged once.
    EXPECT_EQ(Held(B::PapaKlawzBadge), 0);
    Frames(1);
    EXPECT_FALSE(shown) << "back to the game";
}

// ---- the document and the save ----

TEST_F(SnowmanTest, TheSnowmanDocumentIsCheckedWholeAtLoad) {
    struct Case {
        const char* what;
        const char* text;
        const char* reason;  // empty: accepted
    };
    const Case cases[] = {
        {"the shipped form", R"({"tierData":[{"rarityTier":"Rare","minReqPoints":10},{"rarityTier":"Epic","minReqPoints":20},{"rarityTier":"Legendary","minReqPoints":30}],"biomeHeadMultiplier":2})", ""},
        {"no legendary tier", R"({"tierData":[{"rarityTier":"Rare","minReqPoints":10},{"rarityTier":"Epic","minReqPoints":20}]})", "snomon.json.tierData: no Legendary tier"},
        {"tiers out of order", R"({"tierData":[{"rarityTier":"Rare","minReqPoints":30},{"rarityTier":"Epic","minReqPoints":20},{"rarityTier":"Legendary","minReqPoints":40}]})", "the Epic tier must need more points"},
        {"an unknown rarity", R"({"tierData":[{"rarityTier":"Huge","minReqPoints":10}]})", "snomon.json.tierData[0].rarityTier"},
        {"not a number", R"({"tierData":[{"rarityTier":"Rare","minReqPoints":"ten"}]})", "snomon.json.tierData[0].minReqPoints: not a number"},
        {"not JSON", "{tierData", "snomon.json:1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so a message from an earlier document cannot satisfy
        // the checks below.
        Debug::ClearCaptured();
        const auto data = SnomonData::Read(c.text, "snomon.json");
        // Read gives null exactly when the case names a reason. A faulty document yields no partly
        // filled object.
        EXPECT_EQ(data == nullptr, std::string(c.reason).size() > 0);
        if (data) {
            EXPECT_TRUE(data->HasEveryTier());
            EXPECT_FLOAT_EQ(data->biomeHeadMultiplier, 2.0f);
        } else {
            EXPECT_TRUE(Debug::Contains(c.reason)) << c.reason;
            EXPECT_TRUE(Debug::Contains("the snowman builder stays closed"));
        }
    }

    // Without its tiers the builder stays shut and says so.
    Resources::Register(SnomonData::kAssetPath, std::make_shared<SnomonData>());
    // The document is kept once loaded. Resetting makes the next use pick up the empty one
    // registered above.
    SnomonData::ResetForTests();
    // With badges in hand and no cooldown running, the missing tiers are the one thing that keeps
    // the builder shut.
    Held(B::PapaKlawzBadge) = 10;
    UIScreenManager::Instance->Show(UISnowmonBuildScreen::kScreenName);
    Frames(1);
    auto* screen = UIScreenManager::Instance->GetScreenComponent<UISnowmonBuildScreen>();
    EXPECT_FALSE(UISnowmonBuildScreen::CanBuild());
    EXPECT_EQ(TermOf(screen->returnTipText), "SEASONAL_WINTER/BUILDER_CLOSED");
    screen->OnButtonPress();
    Frames(2);
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<SnowmonBlockSelect>(), nullptr);
}

TEST_F(SnowmanTest, TheCooldownAndTheSpecialSnowmenComeBackWithTheSaveAndTimeAwayShortensTheWait) {
    CanAfford({B::Cheese, B::Snow, B::Dirt});
    // Only the effects on the save matter here: the cheese marks the cheesemonger as built.
    Build(B::Cheese, B::Snow, B::Dirt);
    GameData::snowmonVisitTimer = 4000;
    EncryptPrefs record;
    SavedState::Capture(record);
    // The live values are wiped after the capture, so whatever the checks find afterwards can only
    // have come from the record.
    GameData::snowmonVisitTimer = 0;
    SnomonData::snomonUnlocked.assign(SnomonData::snomonUnlocked.size(), false);
    SavedState::RestoreState(record);
    EXPECT_EQ(GameData::snowmonVisitTimer, 4000);
    EXPECT_TRUE(Unlocked(R::CheddaringCheesemonger));
    EXPECT_FALSE(Unlocked(R::AccursedBookkeeper));

    SnomonDropData::canWatchSnowAd = false;
    GameData::HandleIdleTime(Clock::UtcNow().AddSeconds(-3000), Biomes::Plain);
    // 4000 less the 3000 seconds away. The tolerance covers the clock being read again inside the
    // call.
    EXPECT_NEAR(GameData::snowmonVisitTimer, 1000, 2);
    EXPECT_FALSE(SnomonDropData::canWatchSnowAd);
    GameData::HandleIdleTime(Clock::UtcNow().AddSeconds(-5000), Biomes::Plain);
    // 5000 seconds away against about 1000 left: the timer stops at zero and does not go negative.
    EXPECT_EQ(GameData::snowmonVisitTimer, 0);
    EXPECT_TRUE(SnomonDropData::canWatchSnowAd) << "a wait that ran out away allows the video again";
}

} // namespace
