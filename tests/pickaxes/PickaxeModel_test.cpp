// The equipped pickaxe's model: equipping and the model swap, the switch and upgrade spins with
// the screen's input blocked, the shake input's strikes and tilt, and the model's gravity.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "mining/MiningTest.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "pickaxes/TouchPickHelper.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"
#include "ui/UIScreenManager.h"

namespace {

using GO = PickaxeGO_Controller;
using PPC = PickaxePowerController;

class PickaxeModelTest : public tw::test::MiningTest {
protected:
    // The models are registered before the first equip, which needs one to build. Listeners are
    // keyed by the fixture and a number: 1 to 3 are taken here, and tests that add their own go on
    // with 4 and 5.
    void SetUp() override {
        MiningTest::SetUp();
        PickaxeModelView::RegisterModels();
        screens = engine::GameObject::Create("UI")->AddComponent<UIScreenManager>();
        Own(Pickaxe::Clay);
        GameData::SwingPickEvent.Add(engine::Delegate<void(double, const std::string&, bool, double)>::Keyed(
            this, 1, [this](double, const std::string&, bool, double) { ++swings; }));
        PickaxeController::PickaxeSwitched.Add(engine::Action::Keyed(this, 2, [this] { ++switched; }));
        PickaxeController::PickaxeUpgraded.Add(engine::Action::Keyed(this, 3, [this] { ++upgraded; }));
        GO::setActivePickaxe(Pickaxe::Wood, false, true, true);  // as play starts
        Frames(1);
        // The opening equip must not count, so that tests see just their own switches.
        switched = 0;
    }
    static void Own(Pickaxe p) {
        GameData::pickaxesUnlocked[static_cast<size_t>(p)] = true;
        GameData::pickaxeLevels[static_cast<size_t>(p)] = 1;
    }
    static PickaxeScript* Model() { return PickaxeScript::Instance.get(); }
    // The angle is read in the range 0 to 360, so a turn to -90 shows as 270. Checks on negative
    // turns have to allow for this.
    static float ModelZ() { return Model()->transform()->localRotation.EulerAngles().z; }
    bool InputBlocked() const { return screens->ClickBlockerActive(); }
    // One accelerometer reading in a frame of that length.
    void Reading(float x, double seconds = 1.0 / 60.0) {
        engine::Input::BeginFrame();
        engine::Input::SetAcceleration({x, 0, 0});
        Frames(1, seconds);
        engine::Input::BeginFrame();  // the reading belongs to that frame only
    }

    UIScreenManager* screens = nullptr;
    int swings = 0, switched = 0, upgraded = 0;
};

TEST_F(PickaxeModelTest, EquippingSwapsTheModelOnlyForAnotherOwnedPickaxe) {
    // Kept to compare identity: the same pointer later means that no swap took place.
    engine::GameObject* wood = PickaxeScript::PickaxeInScene.get();
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->name(), "Pickaxe");

    GO::setActivePickaxe(Pickaxe::Wood, true, false, true);
    // A full second, longer than the 0.6 s spin-out, so a swap would have happened by now if one
    // had been started.
    Frames(60);
    EXPECT_EQ(PickaxeScript::PickaxeInScene.get(), wood) << "the equipped pickaxe again swaps nothing";
    EXPECT_EQ(switched, 1) << "but still raises the switch";

    GO::setActivePickaxe(Pickaxe::Stone, true, false, true);
    Frames(60);
    EXPECT_EQ(PickaxeScript::PickaxeInScene.get(), wood) << "a pickaxe not owned is refused";
    EXPECT_EQ(switched, 1) << "and raises nothing";

    // Without the spin the swap needs no waiting, so a single frame is enough.
    GO::setActivePickaxe(Pickaxe::Clay, false, false, false);
    Frames(1);
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Clay);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->pickaxeInstance, Pickaxe::Clay);
    EXPECT_FALSE(Model()->stopAccel) << "an equip without the spin follows the accelerometer at once";
    EXPECT_EQ(engine::Object::FindObjectsOfType<PickaxeScript>().size(), 1u) << "the old model is gone";
}

TEST_F(PickaxeModelTest, ASwitchSpinsOutSwapsAndSpinsInWithInputBlockedOnlyUntilTheSwap) {
    std::vector<bool> changeSeen;
    // Records the switching flag at the moment of the event. It must be true then and false once
    // the swap is over, which a check after the frame could not show.
    GO::PickaxeChange.Add(engine::Action::Keyed(this, 4, [&] { changeSeen.push_back(GO::isSwitchingPickaxe); }));
    GO::setActivePickaxe(Pickaxe::Clay, true, false, true);
    EXPECT_EQ(switched, 1) << "raised before the swap";
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Wood);
    EXPECT_TRUE(InputBlocked());
    Frames(15);  // a quarter of a second into the spin-out
    EXPECT_GT(ModelZ(), 180.0f) << "turning towards -180";
    EXPECT_LT(ModelZ(), 359.0f);
    // 15 + 22 = 37 frames at 60 a second are about 0.62 s, just past the swap at 0.6 s. The new
    // model's spin-in has then barely begun.
    Frames(22);  // past 0.6 s: the swap
    EXPECT_EQ(PickaxeController::ActivePickaxe, Pickaxe::Clay);
    EXPECT_EQ(changeSeen, std::vector<bool>{true}) << "the change is raised inside the swap";
    EXPECT_FALSE(GO::isSwitchingPickaxe);
    EXPECT_FALSE(InputBlocked()) << "the old model's end lifts the freeze";
    EXPECT_TRUE(Model()->stopAccel) << "the new model waits for its spin-in";
    Frames(32);
    EXPECT_FALSE(Model()->stopAccel);
    // Folds the angle around 0, so that 359.995 counts as -0.005 and not as a near full turn.
    EXPECT_NEAR(std::fmod(ModelZ() + 180.0f, 360.0f) - 180.0f, 0.0f, 0.01f) << "spun in upright";
}

TEST_F(PickaxeModelTest, AnUpgradeSpinBlocksInputTheShakeAndTheMeterUntilItEnds) {
    Model()->UpgradeSpin();
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(GO::isSwitchingPickaxe);
    const auto before = PPC::CurrentPowerState();
    // A state change asked for during the spin is ignored, so the power meter cannot start in the
    // middle of it.
    PPC::SetState(PPC::PowerState::Active);
    EXPECT_EQ(PPC::CurrentPowerState(), before) << "the meter keeps its state";
    // The same reading that strikes once the spin is over, so the missing swing is due to the spin
    // and not to a weak shake.
    Reading(-3.0f, 0.2);
    EXPECT_EQ(swings, 0) << "the shake does nothing";
    // With the reading's 0.2 s this is 2.2 s into the spin. The event has to fall between here and
    // 3.2 s, and the input comes back by 4.0 s.
    RunFor(2.0);
    EXPECT_EQ(upgraded, 0) << "the new level shows between the two turns";
    RunFor(1.0);
    EXPECT_EQ(upgraded, 1);
    EXPECT_TRUE(InputBlocked());
    RunFor(0.8);  // the second turn and the way back
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(GO::isSwitchingPickaxe);
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    EXPECT_NEAR(Model()->transform()->localPosition.z, PickaxeModelView::kRestPosition.z, 1e-5f);
    Reading(-3.0f, 0.2);
    EXPECT_EQ(swings, 1) << "the shake mines again";
}

TEST_F(PickaxeModelTest, ShakeStrikesAreOnePer150MsAndTurnTheModelInStepsOf10) {
    Reading(-3.0f, 0.2);  // a strong reading: a strike
    EXPECT_EQ(swings, 1);
    EXPECT_FLOAT_EQ(Model()->currentRotation.z, 10.0f);
    // The refused reading does not restart the interval: 0.1 s here and 0.05 s next make up the
    // 150 ms since the last accepted strike.
    Reading(-3.0f, 0.1);
    EXPECT_EQ(swings, 1) << "100 ms after the last strike";
    Reading(-3.0f, 0.05);
    EXPECT_EQ(swings, 2) << "150 ms after it";

    // From upright, strikes of one sign climb by 10 degrees to the tilt's limit.
    const struct {
        const char* name;
        float reading;
        std::vector<float> angles;
    } cases[] = {
        {"positive", -3.0f, {10, 20, 30, 40, 45, 45}},
        {"negative", 3.0f, {-10, -20, -30, -40, -45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model()->UpdateRotation(0, 0, 0);
        Model()->lastAccel = {};
        for (float angle : c.angles) {
            // Cleared before each reading, so every strike starts from the same earlier
            // acceleration.
            Model()->lastAccel = {};
            Reading(c.reading, 0.2);
            EXPECT_FLOAT_EQ(Model()->currentRotation.z, angle);
        }
    }
}

TEST_F(PickaxeModelTest, AGentleTiltMovesTheModelOnlyPast3Degrees) {
    // The target is the percentage of 45 degrees, so 0.5 means 22.5. From 19 that is 3.5 away and
    // the model moves; exactly 3 degrees away is not enough.
    const struct {
        float percent, before, after;
    } cases[] = {
        {0.0f, 3.0f, 3.0f},     // 3 degrees off: kept
        {0.0f, 3.1f, 0.0f},     // 3.1 degrees off: moved
        {0.5f, 19.0f, 22.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Model()->UpdateRotation(0, 0, c.before);
        Model()->RotateToPercent(c.percent);
        EXPECT_FLOAT_EQ(Model()->currentRotation.z, c.after);
    }
    // Tilting alone never mines.
    EXPECT_EQ(swings, 0);
}

TEST_F(PickaxeModelTest, AModelAsksForZeroGravityOnlyWhileItStands) {
    Model()->EnableZeroGravity = true;
    // Start is called by hand because the flag was set after the model had started.
    Model()->Start();
    EXPECT_EQ(GameData::CurrentPickaxeGravity, 0.0f);
    GO::setActivePickaxe(Pickaxe::Clay, false, false, false);
    Frames(1);
    // The old model's end puts the normal gravity back, and Clay's model does not ask for zero.
    EXPECT_EQ(GameData::CurrentPickaxeGravity, 9.8f);
}

TEST_F(PickaxeModelTest, TheTouchHelperRunsItsActionsOnTapsAndSwingsWhileItListens) {
    auto* helper = engine::GameObject::Create("Helper")->AddComponent<TouchPickHelper>();
    int runs = 0;
    helper->OnTouchSwingHit.AddListener(engine::Action::Keyed(this, 5, [&] { ++runs; }));
    helper->StartListening();
    // A second start must not add the actions twice, or the tap and the swing below would give
    // four runs. One StopListening is then enough to end it.
    helper->StartListening();
    // Six frames are 0.1 s.
    Frames(6);  // past the tap's own guard
    GameData::touchPick();
    GameData::truePick();
    EXPECT_EQ(runs, 2) << "a tap and a swing, once each";
    helper->StopListening();
    GameData::truePick();
    EXPECT_EQ(runs, 2);
}

}  // namespace
