// The special pickaxes' powers in the window: a pickaxe equipped, its power charged by clicks on
// the block, and what the power shows while it runs (a drag draws on the pencil's paper).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "mining/BlockLevelManager.h"
#include "events/EventController.h"
#include "engine/AudioMixer.h"
#include "engine/CameraShaker.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "fx/RhythmVisualizator.h"
#include "engine/Time.h"
#include "fx/CameraEffect.h"
#include "fx/FireworkEffectScript.h"
#include "mining/BiomeController.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "platform/Gestures.h"
#include "powers/PaintSplatter.h"
#include "powers/PaintbrushScript.h"
#include "powers/PencilPickaxeScript.h"
#include "powers/SpookyLanternPickaxeScript.h"
#include "powers/SunDialScript.h"
#include "powers/XmasTreePickaxeScript.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "powers/MainLaserPickaxeScript.h"
#include "ui/OnMouseDownHelper.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;

// The shared course of these tests: SetUp boots the main scene, Equip puts a pickaxe in the
// player's hand, ChargeByClicks starts its power through the window's own clicks, and the test
// then waits, checks and takes its pictures. Breaks are counted from the moment CountBreaks is
// called, so a test that calls it after charging leaves the charging clicks out.
class PowersWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        // The base comes first because booting steps frames in the window. If the boot assertion
        // below fails, the test body does not run.
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        Step(30);
    }
    void Equip(Pickaxe p) {
        // Ownership and level are written straight into the game's state, so no purchase or price
        // stands in the way of the pickaxe under test. Both have to be there before it is made
        // active.
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
        PickaxeGO_Controller::setActivePickaxe(p, true, false, true);
        Step(90);
        ASSERT_EQ(PickaxeController::ActivePickaxe, p);
    }
    // Clicks on the block, each breaking it, until the power runs.
    void ChargeByClicks() {
        // The huge damage modifier lets a single click break the block, so the meter fills in few
        // clicks.
        StatController::UpdatePlayerStat(Stat::ActiveDamage, Stat::ActiveDamage, 1e6f);
        const engine::Vector2 c = TapClickArea::BlockRect().center();
        // The state is asked before each click, so the clicking stops as soon as the power runs. A
        // power that is already running gets no clicks at all: a test with two powers has to end
        // the first before it charges the second. Sixty is the limit, so a meter that never fills
        // fails the assertion below instead of looping for ever.
        for (int i = 0; i < 60 && PPC::CurrentPowerState() != PS::Active; ++i)
            ClickAt(static_cast<int>(c.x), static_cast<int>(c.y));
        // The same pair of stats that added the modifier takes it off, and before the assertion,
        // so it is gone even when the charge failed. What a test measures afterwards is then the
        // power at ordinary damage.
        StatController::RemoveStatModifier(Stat::ActiveDamage, Stat::ActiveDamage);
        ASSERT_EQ(PPC::CurrentPowerState(), PS::Active);
    }
    int Breaks() const { return breaks_; }
    // The count is never set back to zero. A test that has counted before, or that charges while
    // counting, notes Breaks() first and compares the difference.
    void CountBreaks() {
        BlockLevelManager::Instance->OnBlockBreak.Add(
            engine::Delegate<void(BlockIndex)>::Keyed(this, 1, [this](BlockIndex) { ++breaks_; }));
    }

private:
    int breaks_ = 0;
};

TEST_F(PowersWindowTest, DivineShootsItsLasersAndBreaksOnItsOwnThenTalliesTheKillFeed) {
    Equip(Pickaxe::Divine);
    ChargeByClicks();
    CountBreaks();
    Seconds(3.5);
    // No click is sent after CountBreaks, so these four breaks in three and a half seconds come
    // without the player's hand.
    EXPECT_GE(Breaks(), 4) << "breaking on its own, faster";
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    Shot("power-divine-lasers.png");
    PPC::CurrentDuration = 0;  // ends at the meter's next tick
    Seconds(2.0);
    Shot("power-divine-kill-feed.png");
    Seconds(1.5);
    // Swing tracking was off while the lasers ran. It is looked at again three and a half seconds
    // after the duration was set to zero, once the kill feed has had its time on screen.
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
}

TEST_F(PowersWindowTest, CursedRaisesItsSkullOverTheDarkenedBlockAndBreaksFaster) {
    GameData::AddBlockToInventory(BlockIndex::CursedBook, 20, false, 0);
    Equip(Pickaxe::Cursed);
    ChargeByClicks();
    CountBreaks();
    Seconds(1.5);
    Shot("power-cursed-skull.png");
    Seconds(2.0);
    // Counted over both waits, three and a half seconds without a click.
    EXPECT_GE(Breaks(), 3);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging) << "back once the skull faded";
    Shot("power-cursed-breaking.png");
}

TEST_F(PowersWindowTest, PumpkinBringsTheNightWithItsMoonAndFogAndPotOfGoldItsRainbow) {
    // The season is set before its pickaxe is equipped, here and for the second pickaxe below.
    EventController::ACTIVE_SEASON = SpecialEvent::Halloween;
    Equip(Pickaxe::Pumpkin);
    ChargeByClicks();
    Seconds(1.5);
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    Shot("power-pumpkin-night.png");
    // Ends the first power, since the second cannot be charged while one is active.
    PPC::CurrentDuration = 0;
    Seconds(2.5);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);

    PPC::SetState(PS::CooldownComplete);  // the wait skipped: ready again at the next tick
    EventController::ACTIVE_SEASON = SpecialEvent::Lucky;
    Equip(Pickaxe::Potofgold);
    ChargeByClicks();
    Seconds(1.0);
    // Read after the charge, so clovers that came in with the charging clicks do not count towards
    // the one click below.
    const int32_t clovers = GameData::GetBlockCount(BlockIndex::Clover);
    const engine::Vector2 c = TapClickArea::BlockRect().center();
    ClickAt(static_cast<int>(c.x), static_cast<int>(c.y));
    EXPECT_GT(GameData::GetBlockCount(BlockIndex::Clover), clovers) << "a clover for the block";
    Seconds(1.0);
    Shot("power-pot-of-gold-rainbow.png");
}

TEST_F(PowersWindowTest, TimeSlowsTheGreyedMineUnderItsClockAndCircadianSpinsItsFace) {
    Equip(Pickaxe::Time);
    ChargeByClicks();
    Seconds(2.5);
    EXPECT_LT(engine::Time::timeScale, 1.0f) << "slow motion";
    ASSERT_NE(CameraEffect::Instance.get(), nullptr);
    EXPECT_TRUE(CameraEffect::Instance->GrayScaleOn()) << "greyed";
    // The strength is asked for as well as the switch: by now the grey has to be clearly visible,
    // not just turned on.
    EXPECT_GT(CameraEffect::Instance->GrayScaleStrength(), 0.4f);
    Shot("power-time-slow-motion.png");
    PPC::CurrentDuration = 0;
    Wait(3.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);

    // The power state is one for all pickaxes, so the wait left by the first power has to be
    // skipped before the next pickaxe can charge.
    PPC::SetState(PS::CooldownComplete);
    Equip(Pickaxe::Circadian);
    ChargeByClicks();
    Seconds(1.5);
    Shot("power-circadian-clock.png");
}

// The Retro power: the mine drawn at a fifteenth of the screen's resolution and shown in hard
// squares, the HUD over it as sharp as ever; at its end the camera draws to the screen again.
TEST_F(PowersWindowTest, RetroShowsTheMineInBigHardPixelsUnderASharpHud) {
    Equip(Pickaxe::Retro);
    ChargeByClicks();
    Seconds(2.3);  // the bounce in
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->targetTexture);
    // Whole-number division: a screen 1280 wide gives a texture 85 wide, so a square on screen is
    // 1280 / 85, about 15.06 pixels, and its edges do not fall on whole pixels.
    EXPECT_EQ(camera->targetTexture->width, engine::Screen::width / 15);
    const std::string path = Shot("power-retro-pixels.png");
    // The check reads back the saved picture, so it judges what reached the screen and not the
    // texture behind it.
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The one-pixel size is only a start; loading the image gives the texture the picture's own
    // width and height, which the sums below use.
    engine::Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(bytes));
    // Squares of the picture (a pixel's margin kept clear of where rounding puts their edges)
    // that are not one colour, over a region of the screen (top-left origin).
    const float across = static_cast<float>(shot.width) / static_cast<float>(camera->targetTexture->width);
    const float down = static_cast<float>(shot.height) / static_cast<float>(camera->targetTexture->height);
    auto mixedSquares = [&](engine::Rect region) {
        int mixed = 0;
        // Both bounds are cut down to whole squares. With squares 15 high, a region from 100 to
        // 200 covers rows 6 to 12: the first starts at 90, a little above the region, and the last
        // one, cut by its lower edge, is left out.
        for (int j = static_cast<int>(region.y / down); j < static_cast<int>(region.yMax() / down); ++j)
            for (int i = static_cast<int>(region.x / across); i < static_cast<int>(region.xMax() / across); ++i) {
                // One pixel is dropped at the near side and at least one at the far side. With
                // squares 15.06 wide, square 10 runs from 150.6 to 165.6, so x0 is 151, x1 is 164,
                // and pixels 151 to 163 are compared.
                const int x0 = static_cast<int>(static_cast<float>(i) * across) + 1, x1 = static_cast<int>(static_cast<float>(i + 1) * across) - 1;
                const int y0 = static_cast<int>(static_cast<float>(j) * down) + 1, y1 = static_cast<int>(static_cast<float>(j + 1) * down) - 1;
                // The texture's rows run from the bottom up while y counts from the top, so the
                // row is turned over: in a picture 720 high, y = 0 reads row 719.
                auto at = [&](int x, int y) { return shot.pixels[static_cast<size_t>(shot.height - 1 - y) * shot.width + x]; };
                const engine::Color32 first = at(x0, y0);
                bool same = true;
                // Each pixel is compared with the square's first one, and both loops stop at the
                // first difference. A square therefore counts once, however many colours it holds.
                for (int y = y0; y < y1 && same; ++y)
                    for (int x = x0; x < x1 && same; ++x) {
                        const engine::Color32 p = at(x, y);
                        same = p.r == first.r && p.g == first.g && p.b == first.b;
                    }
                mixed += same ? 0 : 1;
            }
        return mixed;
    };
    const engine::Rect block = TapClickArea::BlockRect();
    // The region lies inside the block, from 30% to 90% of its width and from 20% to 50% of its
    // height. One mixed square there is enough to fail.
    EXPECT_EQ(mixedSquares({block.x + block.width * 0.3f, block.y + block.height * 0.2f, block.width * 0.6f, block.height * 0.3f}), 0)
        << "the block in big squares";
    // The counterpart of the check above: the same measure over the top 60 rows has to find mixed
    // squares, which shows both that the HUD escaped the coarse texture and that the measure can
    // tell the difference.
    EXPECT_GT(mixedSquares({0, 0, static_cast<float>(shot.width), 60}), 5) << "the HUD's picks, sharp";

    PPC::CurrentDuration = 0;
    Seconds(4.0);  // the end, and the bounce out
    EXPECT_FALSE(camera->targetTexture) << "the camera draws to the screen again";
}

TEST_F(PowersWindowTest, GlitchJumpsThroughBiomesAndComesBack) {
    // Noted before the pickaxe is equipped; read later, it could be a biome the power had already
    // jumped to.
    const Biomes start = BiomeController::CurrentBiome().biomeLocation;
    Equip(Pickaxe::Glitch);
    ChargeByClicks();
    Seconds(3.5);
    Shot("power-glitch-biome.png");
    PPC::CurrentDuration = 0;
    Seconds(1.5);
    EXPECT_EQ(BiomeController::CurrentBiome().biomeLocation, start);
}

TEST_F(PowersWindowTest, TheTurbineSpinsFasterWithClicksAndTheSunDialBurns) {
    Equip(Pickaxe::Turbine);
    ChargeByClicks();
    CountBreaks();
    const engine::Vector2 c = TapClickArea::BlockRect().center();
    // Eight clicks of four frames each take about half a second, and the wait below adds another
    // half. At one break a second that would give about one break, so three show the speed-up.
    for (int i = 0; i < 8; ++i) ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 4);
    Seconds(0.5);
    EXPECT_GE(Breaks(), 3) << "breaking faster than once a second";
    // The sun dial as the Solar power's spend makes it.
    auto dial = engine::Resources::Load<engine::Template>(SunDialScript::kTemplatePath);
    ASSERT_NE(dial, nullptr);
    engine::Object::Instantiate(*dial);
    for (int i = 0; i < 5; ++i) ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 4);
    Seconds(0.3);
    Shot("power-turbine-and-sun-dial.png");
}

TEST_F(PowersWindowTest, TheMythicHammerBringsItsMirroredTwinAndStrikesTwice) {
    Equip(Pickaxe::MythicHammer);
    ChargeByClicks();
    Seconds(1.2);
    // Read after the charge, so the picks the charging clicks earned are left out and the gain has
    // to come after this point.
    const double picks = GameData::currentPicks;
    const engine::Vector2 c = TapClickArea::BlockRect().center();
    ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 6);
    EXPECT_GT(GameData::currentPicks, picks);
    Shot("power-mythic-hammer-twin.png");
}

TEST_F(PowersWindowTest, TheBunnysEyesWatchItsCarrotsBreakAndTheCreepFlashesAndBlows) {
    Equip(Pickaxe::Bunny);
    ChargeByClicks();
    CountBreaks();
    Seconds(1.0);
    EXPECT_GE(Breaks(), 5) << "carrots breaking the block";
    Shot("power-bunny-eyes-carrots.png");
    PPC::CurrentDuration = 0;
    Seconds(1.5);

    PPC::SetState(PS::CooldownComplete);
    Equip(Pickaxe::Creep);
    ChargeByClicks();
    CountBreaks();
    // The count still holds the Bunny's breaks, so the Creep's are measured as a difference from
    // here.
    const int before = Breaks();
    Seconds(0.6);
    Shot("power-creep-flash.png");
    Seconds(1.5);
    // Taken away right after the blast: the breaks go on from the game's root object.
    GameData::pickaxesUnlocked[static_cast<size_t>(Pickaxe::Wood)] = true;
    PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, false, false, false);
    Seconds(1.0);
    // Covers the flash, the blast and the second after the pickaxe was swapped, about three
    // seconds in all.
    EXPECT_GE(Breaks() - before, 25);
    Shot("power-creep-explosion.png");
}

} // namespace

namespace {

TEST_F(PowersWindowTest, TheFireworkLinesUpItsRocketsDimsTheLightAndShootsABurstPerClick) {
    Equip(Pickaxe::Firework);
    int rockets = 0;
    const engine::Vector2 c = TapClickArea::BlockRect().center();
    // The charge is written out here instead of calling ChargeByClicks because the rockets have to
    // be looked for between the clicks, while the meter is still filling.
    StatController::UpdatePlayerStat(Stat::ActiveDamage, Stat::ActiveDamage, 1e6f);
    for (int i = 0; i < 60 && PPC::CurrentPowerState() != PS::Active; ++i) {
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y));
        // Keeps the first count that is not zero and then stops looking. Three therefore means the
        // rockets appeared together after one click; arriving one by one they would leave 1 here.
        if (rockets == 0) rockets = static_cast<int>(engine::Object::FindObjectsOfType<FireworkObjectScript>().size());
    }
    StatController::RemoveStatModifier(Stat::ActiveDamage, Stat::ActiveDamage);
    ASSERT_EQ(PPC::CurrentPowerState(), PS::Active);
    EXPECT_EQ(rockets, 3) << "the rockets lined up as the power filled";
    Seconds(0.3);
    ClickAt(static_cast<int>(c.x), static_cast<int>(c.y));
    Seconds(0.2);
    Shot("power-firework-shell.png");
    Seconds(0.9);
    Shot("power-firework-burst.png");
    Seconds(0.4);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<FireworkObjectScript>().empty()) << "the rockets flew off and burst";
}

} // namespace


namespace {

// A drag of the left button through window points (top-left origin), a frame a point.
void Drag(const std::vector<engine::Vector2>& points, const std::function<void(int)>& step) {
    // The list must hold at least one point, as its first and last are used for the press and the
    // release. Each event gets its own frame, so the game sees the pointer at each point in turn
    // and not just at the end of the stroke.
    SDL_Event down = tw::test::MouseButtonEvent(SDL_MOUSEBUTTONDOWN, static_cast<int>(points.front().x), static_cast<int>(points.front().y));
    SDL_PushEvent(&down);
    step(1);
    for (const auto& p : points) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(p.x);
        move.motion.y = static_cast<int>(p.y);
        // The motion event itself says that the left button is held, which marks the move as part
        // of a drag.
        move.motion.state = SDL_BUTTON_LMASK;
        SDL_PushEvent(&move);
        step(1);
    }
    SDL_Event up = tw::test::MouseButtonEvent(SDL_MOUSEBUTTONUP, static_cast<int>(points.back().x), static_cast<int>(points.back().y));
    SDL_PushEvent(&up);
    step(3);
}

TEST_F(PowersWindowTest, TheChristmasTreeFigureLandsUnderSteadyClicksAndPaysItsCount) {
    Equip(Pickaxe::XmasTree);
    GameData::picksPS = 1000;
    ChargeByClicks();
    Seconds(1.2);  // the intro
    const engine::Vector2 c = TapClickArea::BlockRect().center();
    // Infinite active damage is the sign that the figure has landed, and the clicking stops there.
    // The limit of 120 clicks at six frames each is 720 frames, twelve seconds at sixty a second.
    for (int i = 0; i < 120 && !std::isinf(StatController::CalculatedStats[Stat::ActiveDamage]); ++i)
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 6);  // ten clicks a second
    // The loop also ends when its clicks run out, so the landing is asked for once more.
    EXPECT_TRUE(std::isinf(StatController::CalculatedStats[Stat::ActiveDamage])) << "landed";
    Seconds(1.3);
    Shot("power-xmas-tree-reward.png");
}

TEST_F(PowersWindowTest, APencilCircleDrawnOnThePaperBringsOutItsDrawing) {
    Equip(Pickaxe::MagicPencil);
    ChargeByClicks();
    Step(5);
    const engine::Rect b = TapClickArea::BlockRect();
    std::vector<engine::Vector2> circle;
    // Thirty-three points, the last falling on the first to close the circle. Window y grows
    // downwards, so the sine is subtracted: point 8, a quarter turn, lies straight above the
    // centre. The width sets the radius on both axes, which keeps the shape round even on a block
    // that is not square.
    for (int i = 0; i <= 32; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 32.0f;
        circle.push_back({b.center().x + std::cos(a) * b.width * 0.35f, b.center().y - std::sin(a) * b.width * 0.35f});
    }
    Drag(circle, [this](int n) { Step(n); });
    auto* pencil = PickaxeScript::PickaxeInScene->GetComponent<PencilPickaxeScript>();
    ASSERT_NE(pencil, nullptr);
    // The whole list is compared, so a stroke that also unlocked another gesture would fail.
    EXPECT_EQ(PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe::MagicPencil), std::vector<std::string>{"Circle"});
    EXPECT_TRUE(pencil->GestureMapping[0].ObjectToShow->activeSelf());
    Shot("power-pencil-circle.png");
}

TEST_F(PowersWindowTest, ThePaintbrushSplatsWhereThePlayerClicksDuringItsPower) {
    Equip(Pickaxe::PaintBrush);
    ChargeByClicks();
    Seconds(1.7);
    const engine::Rect b = TapClickArea::BlockRect();
    // Six places in a row across the block, from 20% to 80% of its width. With the five splats at
    // the start they make the eleven expected below.
    for (int i = 0; i < 6; ++i) ClickAt(static_cast<int>(b.x + b.width * (0.2f + 0.12f * i)), static_cast<int>(b.y + b.height * 0.3f), 8);
    auto* brush = PickaxeScript::PickaxeInScene->GetComponent<PaintbrushScript>();
    ASSERT_NE(brush, nullptr);
    EXPECT_GE(brush->splatter->SplatCount(), 11u) << "five to start and one a click";
    Shot("power-paintbrush-splats.png");
}

TEST_F(PowersWindowTest, TheSpookyLanternLightsALanternAPowerUnderTheDimmedLight) {
    Equip(Pickaxe::SpookyLantern);
    // Two complete rounds of charge, end and skipped wait, then a third charge that is left
    // running for the picture. One lantern a power makes three.
    for (int power = 0; power < 2; ++power) {
        ChargeByClicks();
        Seconds(1.2);
        PPC::CurrentDuration = 0;
        Seconds(1.2);
        PPC::SetState(PS::CooldownComplete);
        Seconds(1.2);
    }
    ChargeByClicks();
    Seconds(1.2);
    EXPECT_EQ(SpookyLanternPickaxeScript::SpookyLanternCount, 3);
    Shot("power-spooky-lanterns.png");
}

} // namespace

namespace {

// The powers that work the field themselves: the laser held on the block, the Sono's record and
// beats, the berries, the Heart's mobs and the Bone's dark.
class FieldPowersWindowTest : public PowersWindowTest {
protected:
    void SetUp() override {
        PowersWindowTest::SetUp();
        // Comes after the base SetUp, which boots the scene whose block manager the count hooks
        // into. The charging clicks are counted too in these tests, so they compare with a number
        // noted beforehand.
        CountBreaks();
    }
    // The left button held down on the block, or let go.
    void Press(bool down) {
        // Press and release are separate calls, so the button stays down for as long as the test
        // steps frames between them. A held button is let go before ChargeByClicks sends its own
        // clicks.
        const engine::Vector2 c = TapClickArea::BlockRect().center();
        SDL_Event e = tw::test::MouseButtonEvent(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, static_cast<int>(c.x),
                                                 static_cast<int>(c.y));
        SDL_PushEvent(&e);
        Step(1);
    }
    // Leaves the meter ready for another charge. The wait lets the power finish before the state
    // is set to the end of the cooldown.
    void EndPower() {
        PPC::CurrentDuration = 0;
        Seconds(2.5);
        PPC::SetState(PS::CooldownComplete);
    }
};

TEST_F(FieldPowersWindowTest, TheLaserFiresFromAHeldFingerAndLightsEveryBeamDuringThePower) {
    Equip(Pickaxe::Laser);
    Seconds(5.0);  // the rig extends
    const int before = Breaks();
    Press(true);
    Seconds(1.5);
    auto* laser = PickaxeScript::PickaxeInScene ? PickaxeScript::PickaxeInScene->GetComponent<MainLaserPickaxeScript>() : nullptr;
    ASSERT_NE(laser, nullptr);
    EXPECT_TRUE(laser->signalLaserStart);
    Shot("power-laser-held.png");
    // The hold is over before the charging clicks begin; the button goes down again once the power
    // runs.
    Press(false);
    ChargeByClicks();
    Press(true);
    Seconds(2.0);
    Shot("power-laser-active.png");
    Press(false);
    EXPECT_GT(Breaks(), before);
    EndPower();
}

TEST_F(FieldPowersWindowTest, TheSonoRecordSpinsOntoATrackAndTheBeatsBreakBlocks) {
    Equip(Pickaxe::Sono);
    ChargeByClicks();
    Seconds(0.5);
    Shot("power-sono-record.png");
    Seconds(2.0);
    // Noted two and a half seconds into the power, with no clicks afterwards, so the next three
    // seconds count the beats' breaks alone.
    const int before = Breaks();
    Seconds(3.0);
    EXPECT_GE(Breaks() - before, 3) << "a block on every beat";
    Shot("power-sono-playing.png");
    EndPower();
}

// With the sound mixed as a device mixes it, the visualiser's bars jump with the track.
TEST_F(FieldPowersWindowTest, TheSonoTracksBarsMoveWithItsMusic) {
    engine::AudioRecorder sound;
    // Takes a sixtieth of a second of sound before each frame, so music and picture advance
    // together: at 48000 samples a second that is 800 a frame, and withSound(2.5) runs 150 frames.
    auto withSound = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            sound.Record(engine::AudioMixer::outputSampleRate() / 60);
            Step(1);
        }
    };
    Equip(Pickaxe::Sono);
    ChargeByClicks();
    withSound(2.5);
    auto* bars = engine::Object::FindObjectOfType<RhythmVisualizator>();
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->soundBars.size(), static_cast<size_t>(RhythmVisualizator::kBarCount));
    // The height of the highest bar at this moment, whichever bar that is.
    auto tallest = [bars] {
        float h = 0;
        for (const auto& bar : bars->soundBars) h = std::max(h, bar->transform()->localScale.y);
        return h;
    };
    std::vector<float> heights;
    // Eight readings a tenth of a second apart, so that some fall on a beat and some between
    // beats.
    for (int i = 0; i < 8; ++i) {
        withSound(0.1);
        heights.push_back(tallest());
    }
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 1.0f) << "the kicks lift the bass bars";
    // The first check alone would pass with bars standing still at 1.2; the spread between the
    // highest and lowest reading shows that they move.
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()) - *std::min_element(heights.begin(), heights.end()), 0.3f)
        << "and they fall between the beats";
    Shot("power-sono-bars.png");
    EndPower();
}

// A power's shake moves the camera, and the block on screen with it.
TEST_F(FieldPowersWindowTest, TheLeafPowersRumbleShakesTheCamera) {
    Equip(Pickaxe::Leaf);
    ChargeByClicks();
    auto* shaker = engine::CameraShaker::Instance();
    ASSERT_NE(shaker, nullptr) << "the main scene's shared shaker";
    // The rumble grows over its fade-in; the picture is taken at a large swing.
    float moved = 0;
    // Stops on the first frame with a sideways swing of at least 0.15, to either side, so the
    // picture catches the camera while it is displaced. The limit is 240 frames, four seconds at
    // sixty a second.
    for (int i = 0; i < 240 && moved < 0.15f; ++i) {
        Step(1);
        moved = std::fabs(shaker->positionOffset().x);
    }
    EXPECT_GE(moved, 0.15f);
    // The shaker's offset is only a number until the camera uses it: on the same frame, the main
    // camera has to stand away from the default view's x.
    EXPECT_NE(engine::Camera::main()->transform()->position().x, engine::CameraView{}.position.x);
    Shot("power-leaf-shake.png");
    EndPower();
}

TEST_F(FieldPowersWindowTest, WinterBerriesFallAndATappedOneBreaksFive) {
    Equip(Pickaxe::WinterBerry);
    ChargeByClicks();
    Seconds(2.0);
    auto berries = engine::Object::FindObjectsOfType<OnMouseDownHelper>();
    // Also keeps the search for the nearest berry below valid, since it reads through the result
    // without another check.
    ASSERT_FALSE(berries.empty());
    Shot("power-winterberry-berries.png");
    // The berries stand anywhere on the tap area, parts of which lie under the HUD's strips: tap
    // the one nearest the area's middle, where nothing covers it.
    const engine::Rect area = TapClickArea::rectTransform();
    // The tap area counts y from the top and the projected berries count it from the bottom, so
    // the middle is turned over: on a screen 720 high, 300 becomes 420.
    const engine::Vector2 middle{area.center().x, static_cast<float>(engine::Screen::height) - area.center().y};
    const auto fromMiddle = [&](const OnMouseDownHelper* berry) {
        const engine::Vector3 p = engine::CameraView::MainOrDefault().WorldToScreenPoint(berry->transform()->position());
        return std::hypot(p.x - middle.x, p.y - middle.y);
    };
    const auto nearMiddle = [&](const OnMouseDownHelper* a, const OnMouseDownHelper* b) { return fromMiddle(a) < fromMiddle(b); };
    // Noted just before the tap, so the five breaks asked for have to follow that one berry.
    const int before = Breaks();
    ClickWorld((*std::min_element(berries.begin(), berries.end(), nearMiddle))->transform()->position(), 10);
    EXPECT_GE(Breaks() - before, 5);
    EndPower();
}

TEST_F(FieldPowersWindowTest, TheHeartLeansAndPulsesAndTheBoneDarkensTheMine) {
    Equip(Pickaxe::Heart);
    ChargeByClicks();
    Seconds(2.5);
    Shot("power-heart-pulse.png");
    // The Heart's power has to be over first: with a power still active, ChargeByClicks would send
    // no click and the Bone's would never start.
    EndPower();
    Seconds(2.0);
    Equip(Pickaxe::Bone);
    ChargeByClicks();
    Seconds(1.5);
    const engine::Vector2 c = TapClickArea::BlockRect().center();
    ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 2);
    Shot("power-bone-dark.png");
}

} // namespace
