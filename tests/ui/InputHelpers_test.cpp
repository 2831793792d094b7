// The device glue: taps on world objects (the press gate and the mob camera of the Retro power),
// keys and mouse buttons, the on-screen keyboard, the busy indicator and the button pieces.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "fx/CameraController.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "support/EngineTest.h"
#include "ui/InputController.h"
#include "ui/InputHelper.h"
#include "ui/OnMouseDownRaycastHelper.h"
#include "ui/UIButton.h"

using namespace engine;

namespace {

// Two orthographic cameras look at spots 100 units apart, so one tap in the middle of the screen
// lands on x = 0 through the main camera and on x = 100 through the mob camera. Which target
// counts a hit therefore tells which camera was used.
class InputHelpersTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Press and Release use (270, 480), the middle of this size; change them together, or the
        // taps miss the targets.
        Screen::SetSize(540, 960);
        GameObject::Create("Cameras")->AddComponent<CameraController>();
        CameraController::RegisterCamera(CameraController::CameraType::Main, OrthoCamera("MainCamera", 0));
        CameraController::RegisterCamera(CameraController::CameraType::Mob, OrthoCamera("MobCamera", 100));
        RunFor(0.5);  // a press in the game's first tenth of a second is swallowed like a re-tap
    }
    // An orthographic camera over x = centreX (the screen's middle shows (centreX, 0)).
    static Camera* OrthoCamera(const std::string& name, float centreX) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position({centreX, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        return camera;
    }
    // A world object with a 2D collider at (x, 0) and the tap helper, counting its hits.
    OnMouseDownRaycastHelper* Target(float x, int& hits) {
        // The listener keeps a reference to the caller's counter, so that counter has to outlive
        // the last frame in which the target can be hit.
        GameObject* go = GameObject::Create("Target");
        go->transform()->set_position({x, 0, 0});
        go->AddComponent<BoxCollider2D>();
        auto* helper = go->AddComponent<OnMouseDownRaycastHelper>();
        helper->CallbackHit.AddListener(Delegate<void(Vector3)>::Anonymous([&hits](Vector3) { ++hits; }));
        return helper;
    }
    // BeginFrame opens a new input frame before the press is fed in, and the one frame run
    // afterwards lets the helpers see it as newly down.
    void Press() {
        Input::BeginFrame();
        Input::PointerDown(270, 480);
        Frames(1);
    }
    // Feeds no new event, so the pointer stays as it was: after Press this is a held finger, after
    // Release it is only a wait. Ten frames of 1/60 s last about 0.17 s.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame();
            Frames(1);
        }
    }
    void Release() {
        Input::BeginFrame();
        Input::PointerUp(270, 480);
        Frames(1);
    }
};

} // namespace

TEST_F(InputHelpersTest, APressFiresOnceAndARetapWithinATenthIsSwallowed) {
    int hits = 0;
    Target(0, hits);
    int others = 0;
    Target(2, others);  // beside the tap: never hit
    Frames(1);

    Press();
    Hold(30);
    EXPECT_EQ(hits, 1) << "held: once";
    Release();
    // 20 frames of 1/60 s: more than 0.1 s since the first handled press.
    Hold(20);
    Press();
    EXPECT_EQ(hits, 2);
    Release();  // 1/60 s later
    Press();    // 0.05 s after that fire
    // These 20 frames last about 0.33 s, well past the tenth of a second. The count must still not
    // move: a swallowed press does not fire late because the finger stayed down.
    Hold(20);
    EXPECT_EQ(hits, 2) << "a re-tap 0.05 s after a fire is swallowed, also while held";
    Release();
    Press();
    EXPECT_EQ(hits, 3) << "the swallowed press did not move the gate";
    EXPECT_EQ(others, 0);
}

// Only the Retro pickaxe with its power active sends taps through the mob camera. The other two
// cases each change one of these conditions, and the tap falls back to the main camera.
TEST_F(InputHelpersTest, TheRetroPowerTapsThroughTheMobCamera) {
    int mobHits = 0, fieldHits = 0;
    Target(100, mobHits);  // seen by the mob camera only
    Target(0, fieldHits);
    Frames(1);
    struct Case {
        Pickaxe pickaxe;
        PickaxePowerController::PowerState state;
        int mob, field;
    };
    // The hit counters are not reset between cases, so the expected values are running totals: (1,
    // 0), then (1, 1), then (1, 2) for mob and field.
    int mob = 0, field = 0;
    for (const Case& c : {Case{Pickaxe::Retro, PickaxePowerController::PowerState::Active, 1, 0},
                          Case{Pickaxe::Retro, PickaxePowerController::PowerState::Cooldown, 0, 1},
                          Case{Pickaxe::Wood, PickaxePowerController::PowerState::Active, 0, 1}}) {
        SCOPED_TRACE(std::string(EnumName(c.pickaxe)) + " " + std::string(EnumName(c.state)));
        PickaxeController::ActivePickaxe = c.pickaxe;
        PickaxePowerController::SetState(c.state);
        Press();
        Release();
        // Waits longer than the 0.1 s re-tap gate, which would otherwise swallow the next case's
        // press.
        Hold(10);
        mob += c.mob;
        field += c.field;
        EXPECT_EQ(mobHits, mob);
        EXPECT_EQ(fieldHits, field);
    }

    // The 3D helper casts from its camera through the tap.
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    auto* helper3D = box->AddComponent<OnMouseDownRaycastHelper3D>();
    std::vector<Vector3> points;
    helper3D->CallbackHit.AddListener(Delegate<void(Vector3)>::Anonymous([&](Vector3 p) { points.push_back(p); }));
    Frames(1);
    Press();
    Release();
    ASSERT_EQ(points.size(), 1u);
    // The box is one unit deep and centred on the origin, and the camera stands at z = -10, so the
    // ray meets it first at z = -0.5.
    EXPECT_NEAR(points[0].z, -0.5f, 1e-3) << "the box's near face";
}

TEST_F(InputHelpersTest, KeysAreSilentWhileATextFieldIsSelected) {
    GameObject* go = GameObject::Create("Keys");
    auto* keys = go->AddComponent<InputHelper>();
    keys->KeyCodeToActivate = KeyCode::Space;
    auto* mouse = go->AddComponent<InputMouseHelper>();
    // Watches button 1, so the press of button 0 further down has to pass unnoticed.
    mouse->MouseDownButton = 1;
    int keyDowns = 0, mouseDowns = 0;
    keys->OnKeyDownEvent.AddListener(Action::Anonymous([&] { ++keyDowns; }));
    mouse->OnMouseButtonDown.AddListener(Action::Anonymous([&] { ++mouseDowns; }));
    GameObject* field = GameObject::Create("Field");
    field->AddComponent<InputField>();

    // Down and up each get a frame of their own, so every call is a complete new key press.
    // Without the release, the next call would find the key already held.
    auto tapSpace = [this] {
        Input::BeginFrame();
        Input::KeyDown(KeyCode::Space);
        Frames(1);
        Input::BeginFrame();
        Input::KeyUp(KeyCode::Space);
        Frames(1);
    };
    tapSpace();
    EXPECT_EQ(keyDowns, 1);
    // Selecting the field object is enough to silence the key helper; clearing the selection
    // brings the keys back without any other step.
    EventSystem::SetSelectedGameObject(field);
    tapSpace();
    EXPECT_EQ(keyDowns, 1) << "typing in the field";
    EventSystem::SetSelectedGameObject(nullptr);
    tapSpace();
    EXPECT_EQ(keyDowns, 2);

    Input::BeginFrame();
    Input::PointerDown(10, 10, 0);
    Frames(1);
    EXPECT_EQ(mouseDowns, 0) << "only its own button";
    Input::BeginFrame();
    Input::PointerDown(10, 10, 1);
    Frames(1);
    // Button 1 is still down in this extra frame, which would raise the count to 2 if the helper
    // reacted to a held button.
    Input::BeginFrame();
    Frames(1);
    EXPECT_EQ(mouseDowns, 1) << "once, in the frame it went down";
}

TEST_F(InputHelpersTest, TheKeyboardIsMadeOnceAndOnlyHidden) {
    EXPECT_FALSE(InputController::IsKeyboardShowing());
    InputController::DisableKeyboard();  // nothing before it exists
    InputController::InitKeyboard();
    // Initialising creates the keyboard but does not show it; it appears once it is set active.
    ASSERT_NE(InputController::touchKeyboard, nullptr);
    EXPECT_TRUE(TouchScreenKeyboard::hideInput);
    EXPECT_FALSE(InputController::IsKeyboardShowing());
    TouchScreenKeyboard::FeedText("lost");
    EXPECT_EQ(InputController::touchKeyboard->text, "") << "a hidden keyboard takes no text";

    InputController::touchKeyboard->set_active(true);
    EXPECT_TRUE(InputController::IsKeyboardShowing());
    // The last two bytes are one UTF-8 character, é. The backspace has to remove both, giving
    // "CODE" again, and the text "1\n" is then refused whole because of its line break, so not
    // even the 1 is added.
    TouchScreenKeyboard::FeedText("CODE\xC3\xA9");
    TouchScreenKeyboard::FeedBackspace();
    TouchScreenKeyboard::FeedText("1\n");
    EXPECT_EQ(InputController::touchKeyboard->text, "CODE") << "a whole character back; one line only";
    InputController::DisableKeyboard();
    EXPECT_FALSE(InputController::IsKeyboardShowing());
}

// A press from code goes straight to the button's click event, past the interactable check, and
// the configured button hands its stored string and number to its own events.
TEST_F(InputHelpersTest, ButtonPiecesRaiseTheirValuesAndPressFromCode) {
    GameObject* go = GameObject::Create("Buttons");
    auto* button = go->AddComponent<Button>();
    button->interactable = false;
    int clicks = 0;
    button->onClick.Add(Action::Anonymous([&] { ++clicks; }));
    auto* trigger = go->AddComponent<UITriggerButton>();
    trigger->TriggerButton = button;
    trigger->TriggerInvoke();
    EXPECT_EQ(clicks, 1) << "pressed whatever its interactable state";

    auto* config = go->AddComponent<UIButton>();
    config->StringConfig = "team-red";
    config->IntConfig = 2;
    std::string text;
    // Starts at a value that is not the configured one, so an event that never fires shows up as a
    // failure.
    int32_t number = -1;
    config->StringEvent.AddListener(Delegate<void(const std::string&)>::Anonymous([&](const std::string& s) { text = s; }));
    config->IntEvent.AddListener(Delegate<void(int32_t)>::Anonymous([&](int32_t n) { number = n; }));
    config->OnButtonString();
    config->OnButtonInt();
    EXPECT_EQ(text, "team-red");
    EXPECT_EQ(number, 2);
}

// The busy indicator's time-out runs on the root object's delays, in game time.
class ActivityIndicatorTest : public tw::test::EngineTest {};

TEST_F(ActivityIndicatorTest, AnEarlyStopHidesItAndTheTimeOutStopsItAgain) {
    // The delays that end the indicator live on the root object, so the game has to be booted
    // first.
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    InputController::StartActivityIndicatorWithTimeout(10);
    EXPECT_TRUE(Handheld::IsActivityIndicatorShown());
    RunFor(2.0, 0.05);
    InputController::StopActivityIndicator();
    EXPECT_FALSE(Handheld::IsActivityIndicatorShown()) << "hidden at 2 s";
    // Stopping at 2 s leaves the first delay running. The clock then reads 2 + 7 = 9 s, with the
    // indicator still shown, and 10.5 s after the last run, when the first delay has ended it. The
    // second time-out of 60 s would not be due until 62 s.
    InputController::StartActivityIndicatorWithTimeout(60);
    RunFor(7.0, 0.05);
    EXPECT_TRUE(Handheld::IsActivityIndicatorShown());
    RunFor(1.5, 0.05);
    EXPECT_FALSE(Handheld::IsActivityIndicatorShown()) << "the first time-out, at 10 s, hides the second showing";
}
