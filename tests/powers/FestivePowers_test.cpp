// The festive and drawing powers: the Christmas tree's tap race, the gingerbread figures and the
// pencils' gestures with their rewards and secret code.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "chests/ChestController.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "pickaxes/PickaxeController.h"
#include "platform/Gestures.h"
#include "powers/GingerbreadPickaxeScript.h"
#include "powers/PencilPickaxeScript.h"
#include "powers/PowerShape.h"
#include "powers/PowersTest.h"
#include "powers/XmasTreePickaxeScript.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "ui/GUIUtil.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// Starts the meter in its set-up, because several of these powers end by a duration that runs to
// zero and need the tick to notice it.
class FestivePowersTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        PPC::Init();
    }
    // Writes ownership straight into the game data and raises no event. Level 0 also marks the
    // pickaxe as not unlocked, so the two entries cannot disagree.
    static void Level(Pickaxe p, int32_t level) {
        PickaxeController::ActivePickaxe = p;
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = level > 0;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = level;
    }
    // The landed tree makes the active damage infinite, so this doubles as the sign that the
    // figure has landed.
    static bool OneHitBreaks() { return std::isinf(StatController::CalculatedStats[Stat::ActiveDamage]); }
};

// ---- Christmas tree ----
TEST_F(FestivePowersTest, XmasTreeLightsFollowTheWrappedLevel) {
    // The lights repeat every nine levels, counted from 1: level 10 shows what level 1 would, and
    // 18 the same as 9. Antlers light from the fifth step on, the strings on the ninth.
    const struct {
        int32_t level;
        bool strings, antlers;
    } cases[] = {{4, false, false}, {5, false, true}, {8, false, true}, {9, true, true}, {10, false, false}, {18, true, true}};
    engine::GameObject* model = Model(Pickaxe::XmasTree);
    auto* xmas = model->GetComponent<XmasTreePickaxeScript>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Level(Pickaxe::XmasTree, c.level);
        // The level was written directly into the data, so the upgrade event is raised by hand to
        // make the tree refresh its lights.
        PickaxeController::PickaxeUpgraded.Invoke();
        EXPECT_EQ(xmas->StringLights->activeSelf(), c.strings);
        EXPECT_EQ(xmas->XmasLightsAntlers->activeSelf(), c.antlers);
    }
}

TEST_F(FestivePowersTest, XmasTreeFigureStandsStillWithoutTapsAndLandsWithSteadyTapping) {
    engine::GameObject* model = Model(Pickaxe::XmasTree);
    auto* xmas = model->GetComponent<XmasTreePickaxeScript>();
    // Fixes the reward at 300 x 10 = 3000 picks.
    GameData::picksPS = 10;
    PPC::SetState(PS::Active);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    RunFor(1.05);
    EXPECT_FLOAT_EQ(xmas->FallSpeed(), 0.01f) << "the fall starts after the intro";
    // 1.4 s in all, enough for the first tick to see that nobody has tapped and to take the speed
    // away again.
    RunFor(0.35);
    EXPECT_FLOAT_EQ(xmas->FallSpeed(), 0.0f) << "and stops at the first tick";
    RunFor(3.0);
    EXPECT_FALSE(OneHitBreaks()) << "never lands untouched";

    // Taken before the tapping, so ordinary income during the race is included. At most 10 s of it
    // plus the 1.2 s wait bring about 112 picks, inside the tolerance of 150.
    const double before = GameData::currentPicks;
    bool landed = false;
    // Gives up after ten seconds, so a figure that does not land fails the assertion below instead
    // of looping on.
    for (int frame = 0; frame < 60 * 10 && !landed; ++frame) {
        if (frame % 8 == 0) xmas->OnHit(nullptr);  // 7.5 taps a second
        Frames(1);
        landed = OneHitBreaks();
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(xmas->InterruptableAudioSource, nullptr) << "the tone goes back at the landing";
    RunFor(1.2);
    // Beside the reward, the frames' own income of 10 a second may be paid meanwhile.
    EXPECT_NEAR(GameData::currentPicks - before, 3000.0, 150.0) << "300 seconds of picks per second";
    PPC::SetState(PS::End);
    EXPECT_FALSE(OneHitBreaks());
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
}

TEST_F(FestivePowersTest, XmasTreeRewardRollsItsSixHighestDigitsThenShowsTheAmount) {
    // 2,000,000 a second pays 600,000,000, nine digits, so positions 3 to 8 roll and the three
    // lowest do not. 0.01 a second pays 3, where no position rolls and the amount appears
    // directly.
    const struct {
        double pps;
        double reward;
        int lowest, highest;  // the positions that roll; none when lowest > highest
    } cases[] = {{2000000, 600000000, 3, 8}, {0.01, 3, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pps);
        engine::GameObject* model = Model(Pickaxe::XmasTree);
        auto* xmas = model->GetComponent<XmasTreePickaxeScript>();
        GameData::picksPS = c.pps;
        const double before = GameData::currentPicks;
        PPC::SetState(PS::Active);
        // Called directly to go straight to the reward without the tap race.
        xmas->OnCompleteOfKlawzAnimation();
        RunFor(1.0);
        // Collects every text a roll may show: one digit from 1 to 8 followed by zeros, at each
        // rolling position. For the small reward the set stays empty, so any frame counted as a
        // roll would fail.
        std::set<std::string> allowed;
        for (int i = c.lowest; i <= c.highest; ++i)
            for (int r = 1; r <= 8; ++r) allowed.insert("+" + GUIUtil::SuffixifyDouble(r * std::pow(10.0, i)));
        const std::string final = "+" + GUIUtil::SuffixifyDouble(c.reward);
        // A rolled value may read like the amount ("+600M"): the payment marks the end.
        int rolled = 0;
        // Half the reward separates the payment from ordinary income, since a second of income is
        // just one 300th of the reward. The limit of 60 frames keeps the loop finite.
        for (int frame = 0; frame < 60 && GameData::currentPicks - before < c.reward / 2; ++frame) {
            Frames(1);
            // Checked again after the frame, because the frame that pays already shows the final
            // amount and must not be judged as a roll.
            if (GameData::currentPicks - before >= c.reward / 2) break;
            EXPECT_TRUE(allowed.contains(xmas->textToUse->text)) << xmas->textToUse->text;
            ++rolled;
        }
        EXPECT_EQ(xmas->textToUse->text, final);
        // At least three rolled frames for each position: 18 for six positions, and 0 for the
        // small reward.
        EXPECT_GE(rolled, (c.highest - c.lowest + 1) * 3);
        EXPECT_NEAR(GameData::currentPicks - before, c.reward, c.pps * 3 + 1e-6) << "beside a few seconds' own income";
        PPC::SetState(PS::End);
        // Ended and destroyed before the next case, so that two trees are not alive together.
        engine::Object::DestroyImmediate(model);
    }
}

// ---- Gingerbread ----
TEST_F(FestivePowersTest, GingerbreadExplodesOnceMoreTapsThanItsCountAreRegistered) {
    // An explosion breaks 40 blocks and needs more taps than the count. With 6, six taps do
    // nothing and the seventh explodes: 40. With 5, the sixth tap explodes and the seventh does so
    // again: 80.
    const struct {
        int32_t count;
        size_t broken;
    } cases[] = {{6, 40}, {5, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        engine::GameObject* model = Model(Pickaxe::Gingerbread);
        auto* ginger = model->GetComponent<GingerbreadPickaxeScript>();
        ginger->GingerbreadTotalCount = c.count;
        PPC::SetState(PS::Active);
        // Long enough that the power cannot run out of time during the case, so an end seen below
        // comes from the figures.
        PPC::CurrentDuration = 60;
        Frames(1);
        auto figures = model->GetComponentsInChildren<GingerBreadPickaxeMiniMob>();
        ASSERT_EQ(figures.size(), 7u);
        for (auto* f : figures) EXPECT_TRUE(f->gameObject()->activeSelf()) << "out with the power";
        breakTimes.clear();
        for (int i = 0; i < 6; ++i) figures[static_cast<size_t>(i)]->OnPressed();
        // If this repeat were registered it would be the seventh tap and set off the explosion too
        // early in the case with count 6.
        figures[0]->OnPressed();  // taken already: nothing
        // One second is 60 frames, enough for an explosion's 40 breaks.
        RunFor(1.0);  // a break a frame
        EXPECT_EQ(breakTimes.size(), c.count < 6 ? 40u : 0u);
        EXPECT_FALSE(figures[0]->gameObject()->activeSelf()) << "shaken and faded";
        figures[6]->OnPressed();
        // Longer than before, because the meter's tick may come up to a second after the last tap.
        RunFor(1.5);
        EXPECT_EQ(breakTimes.size(), c.broken);
        EXPECT_NE(PPC::CurrentPowerState(), PS::Active) << "ended at the meter's next tick";
        EXPECT_FALSE(figures[6]->gameObject()->activeSelf());
        engine::Object::DestroyImmediate(model);
        PPC::SetState(PS::Ready);
    }
}

TEST_F(FestivePowersTest, AFigureTakesAPressOnItsPictureAndTheEndFadesTheRest) {
    engine::GameObject* model = Model(Pickaxe::Gingerbread);
    PPC::SetState(PS::Active);
    Frames(1);
    auto figures = model->GetComponentsInChildren<GingerBreadPickaxeMiniMob>();
    ASSERT_FALSE(figures.empty());
    const engine::Rect r = figures[0]->thisRenderer->ScreenRect();
    engine::Input::BeginFrame();
    // The pointer's y runs the opposite way to the rectangle's on a screen 960 high, so it is
    // mirrored; the centre keeps the press well inside the picture.
    engine::Input::PointerDown(r.center().x, 960 - r.center().y);
    Frames(2);
    engine::Input::BeginFrame();
    engine::Input::PointerUp(r.center().x, 960 - r.center().y);
    Frames(1);
    // Press and release together count as one click, and the figure passes it on to the pickaxe's
    // own count.
    EXPECT_EQ(figures[0]->clicks, 1);
    EXPECT_EQ(model->GetComponent<GingerbreadPickaxeScript>()->CurrentGingerbreadCount, 1);
    PPC::SetState(PS::End);
    // Long enough for the fade. Figures that were not touched must go too, and the click count
    // returns to 0 so that the taken one can be pressed in a later power.
    RunFor(0.3);
    for (auto* f : figures) {
        EXPECT_FALSE(f->gameObject()->activeSelf());
        EXPECT_EQ(f->clicks, 0);
    }
}

// ---- Pencils ----
platform::RecognitionResult Drawn(PencilPickaxeScript* pencil, const std::string& name) {
    // Feeds a pattern's own points back to the recogniser, which makes a near-perfect match
    // without any drawing. A name not among the patterns gives an empty result, whose gesture is
    // unset.
    for (const auto& p : pencil->RecognizerInstance->patterns)
        if (p->name == name) return pencil->RecognizerInstance->Recognize(p->points);
    return {};
}

TEST_F(FestivePowersTest, EachPencilFindsItsOwnGesturesOncePerPower) {
    engine::GameObject* regular = Model(Pickaxe::MagicPencil);
    auto* pencil = regular->GetComponent<PencilPickaxeScript>();
    PPC::SetState(PS::Active);
    platform::RecognitionResult circle = Drawn(pencil, "Circle");
    ASSERT_TRUE(circle.gesture);
    EXPECT_GT(circle.score, 0.99f);
    pencil->OnRecognitionResult(&circle);
    EXPECT_TRUE(pencil->GestureMapping[0].ObjectToShow->activeSelf());
    EXPECT_EQ(PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe::MagicPencil), std::vector<std::string>{"Circle"});
    EXPECT_TRUE(PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe::DarkMagicPencil).empty()) << "not the dark pencil's";
    EXPECT_FALSE(Drawn(pencil, "Circle").gesture) << "once a power";
    // A result without a gesture and a null result must both be ignored; the count of 1 further
    // down shows that neither was taken for a discovery.
    const platform::RecognitionResult empty{};
    pencil->OnRecognitionResult(&empty);
    pencil->OnRecognitionResult(nullptr);
    PPC::SetState(PS::End);
    PPC::SetState(PS::Active);
    // Two separate records are at work: which gestures this power has used, cleared by a new
    // power, and which were ever discovered, which stays at one.
    EXPECT_TRUE(Drawn(pencil, "Circle").gesture) << "again in the next power";
    EXPECT_EQ(pencil->DiscoveredCount(), 1);

    // Loading replaces the list and does not merge into it: Circle is dropped, so the count is 2
    // and not 3.
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked({"Vee", "Line"}, Pickaxe::MagicPencil);
    EXPECT_EQ(pencil->DiscoveredCount(), 2) << "what a save holds, whatever was found before";

    // A drawing that ends the power ends it at once.
    platform::RecognitionResult line = Drawn(pencil, "Line");
    pencil->OnRecognitionResult(&line);
    // No time has passed since the call, so the drawing itself ended the power and not the meter's
    // tick.
    EXPECT_NE(PPC::CurrentPowerState(), PS::Active);
}

TEST_F(FestivePowersTest, ADrawnStrokeIsRecognisedByItsShapeAndAScribbleCostsAnAttempt) {
    engine::GameObject* model = Model(Pickaxe::MagicPencil);
    auto* pencil = model->GetComponent<PencilPickaxeScript>();
    auto* pad = model->GetComponentInChildren<platform::GestureDrawingArea>(true);
    ASSERT_NE(pad, nullptr);
    PPC::SetState(PS::Active);
    ASSERT_TRUE(pad->enabled());
    // A square drawn large and off-centre, from its top-left corner down the left side first, as the
    // pattern goes.
    const engine::Rect a = pad->area;
    // Starting 20 in and 60 shorter than the smaller side, the square stays inside the area with
    // at least 40 to spare at the far edges.
    const float x0 = a.x + 20, y0 = a.y + 20, s = std::min(a.width, a.height) - 60;
    // The first corner is repeated at the end to close the outline. The order matters here, since
    // the stroke follows the direction of the stored pattern.
    const engine::Vector2 corners[] = {{x0, y0}, {x0, y0 + s}, {x0 + s, y0 + s}, {x0 + s, y0}, {x0, y0}};
    engine::Input::BeginFrame();
    engine::Input::PointerDown(corners[0].x, 960 - corners[0].y);
    Frames(1);
    // Four sides of six steps, one frame each, give the pad points along the sides and not merely
    // at the corners.
    for (int c = 1; c < 5; ++c)
        for (int step = 1; step <= 6; ++step) {
            const float t = static_cast<float>(step) / 6;
            const engine::Vector2 p{corners[c - 1].x + (corners[c].x - corners[c - 1].x) * t, corners[c - 1].y + (corners[c].y - corners[c - 1].y) * t};
            engine::Input::BeginFrame();
            engine::Input::PointerMove(p.x, 960 - p.y);
            Frames(1);
        }
    engine::Input::BeginFrame();
    engine::Input::PointerUp(corners[4].x, 960 - corners[4].y);
    Frames(2);
    EXPECT_TRUE(pencil->GestureMapping[4].ObjectToShow->activeSelf()) << "the square's drawing";
    EXPECT_FALSE(pad->enabled()) << "the square ends the paper";

    // The square has closed the paper, so it is opened by hand. The zigzag goes in through
    // EndStroke directly, as it needs no pointer; it matches nothing and costs one of the three
    // strokes.
    pad->set_enabled(true);
    pad->EndStroke({{0, 0}, {0.1f, 0.9f}, {0.2f, 0.1f}, {0.9f, 0.95f}, {0.3f, 0.2f}});
    EXPECT_EQ(pencil->StrokesRemain, 2);
    pencil->StrikeOnePencilStroke();
    pencil->StrikeOnePencilStroke();
    // Three strikes on two remaining strokes must stop at 0 and not go to -1.
    pencil->StrikeOnePencilStroke();  // none left: nothing more
    EXPECT_EQ(pencil->StrokesRemain, 0);
    // Brings back the count and the look of the strokes together.
    pencil->RestoreAllStrokeImages();
    EXPECT_EQ(pencil->StrokesRemain, 3);
    EXPECT_FLOAT_EQ(pencil->PencilStrokes[0]->color.g, 1.0f) << "white again";
}

TEST_F(FestivePowersTest, DarkPencilRewardsPayOnceAndItsCodeWaitsForItsOwner) {
    engine::GameObject* model = Model(Pickaxe::DarkMagicPencil);
    auto* pencil = model->GetComponent<PencilPickaxeScript>();
    const int32_t runic = RunicDust::GetCount(), pearls = EnderPearls::GetCount();
    // Each reward is claimed twice, and the totals below rise by one payment only: 25 dust and 3
    // pearls.
    pencil->RedeemRunic();
    pencil->RedeemRunic();
    pencil->RedeemEnderPearls();
    pencil->RedeemEnderPearls();
    EXPECT_EQ(RunicDust::GetCount(), runic + 25);
    EXPECT_EQ(EnderPearls::GetCount(), pearls + 3);

    // Level 0 takes the pickaxe away although its model is still there, so the code has to go by
    // ownership and not by what is on screen.
    Level(Pickaxe::DarkMagicPencil, 0);
    PencilPickaxeScript::HandleSecretCode();
    // The code must not be marked as used when it could pay nothing, or the player would lose it
    // before owning the pencil.
    EXPECT_FALSE(PencilPickaxeScript::HasEnteredPencilCode) << "it can be entered again later";
    // The same call now succeeds: it marks the code as entered and opens the chest.
    Level(Pickaxe::DarkMagicPencil, 1);
    PencilPickaxeScript::HandleSecretCode();
    EXPECT_TRUE(PencilPickaxeScript::HasEnteredPencilCode);
    ChestController* chests = ChestController::instance();
    ASSERT_NE(chests, nullptr);
    EXPECT_TRUE(chests->ChestOpenInstance) << "a gold premium chest opens";
}

} // namespace
