/*
 * Exercises the small animation, colour, sound and delay components by stepping frames at 60 a
 * second and comparing values partway and at the end. Most tests build one element, fill in the
 * component's fields, activate it where waking matters, and then run just short of and just past a
 * deadline. Tweens, playing sounds and the random generator are shared by the whole scene, so a
 * test waits for its sounds to end or counts the tweens left over. The later tests cover
 * components that forward to something else, such as an animation player or the inventory's icon
 * pop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/PlayingSounds.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UIDelayTrigger.h"
#include "ui/widgets/UIOscillateSprite.h"
#include "ui/widgets/UIPlayAnimation.h"
#include "ui/widgets/UIPlaySound.h"
#include "ui/widgets/UIPopColorAnimation.h"
#include "ui/widgets/UIPopHelper.h"
#include "ui/widgets/UIPopupAnimation.h"
#include "ui/widgets/UISetActive.h"
#include "ui/widgets/UISetColor.h"
#include "ui/widgets/UISimpleAlphaLoop.h"
#include "ui/widgets/UITweenCanvas.h"
#include "ui/widgets/UITweenColor.h"
#include "ui/widgets/UITweenRotation.h"
#include "ui/widgets/WidgetFixture.h"
#include "mining/InventoryPop.h"

using namespace engine;
using tw::test::WidgetTest;

namespace {

// Painted on the bar's image before each step, so that finding it afterwards shows the bar wrote
// no colour.
constexpr Color kMagenta{1, 0, 1, 1};

// With the sound manager running, so that sounds can be heard.
class AnimationTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        tw::test::StartSoundManager();
        Frames(1);  // the sound pools are made
    }
    // An inactive element: its components wake once the test has set them up and activates it.
    GameObject* Sleeping(const char* name, float w = 100, float h = 40) {
        GameObject* go = Element(name, nullptr, w, h);
        go->SetActive(false);
        return go;
    }
    // 4000 samples at 8000 a second on one channel last half a second, so RunFor(1) is enough to
    // let a clip end.
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return AudioClip::Create(name, 1, 8000, std::vector<float>(4000, 0.1f));
    }
    // Compares clips by identity, so the same clip playing twice counts as two.
    static int Playing(const std::shared_ptr<AudioClip>& clip) {
        auto clips = tw::test::PlayingClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
};

// ---- pops, intros and fades --------------------------------------------------------------------

TEST_F(AnimationTest, APopGrowsAndShrinksAndASecondOneStartsWhereTheFirstWas) {
    GameObject* go = Element("Counter", nullptr, 100, 40);
    auto* pop = go->AddComponent<UIPopColorAnimation>();
    pop->WithColor = true;  // with neither image nor text only the scale pops
    pop->DoAnimation();
    Frames(6);  // 0.1 s
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1.0f);
    // -1 in a slot means no tween of that kind is running, so a finished pop must clear its slots.
    EXPECT_EQ(pop->TweenIDs(), (std::array<int, 3>{-1, -1, -1}));

    pop->DoAnimation();
    Frames(3);
    const float mid = go->transform()->localScale.x;
    // Slot 2 holds the scale's tween, the one at work here since there is neither image nor text.
    const int first = pop->TweenIDs()[2];
    // Must be above 1, or a second pop starting from the scale reached could not be told from one
    // starting afresh.
    ASSERT_GT(mid, 1.0f);
    pop->DoAnimation();
    EXPECT_FALSE(Tween::IsTweening(first));
    EXPECT_EQ(go->transform()->localScale.x, mid);  // left where the cancelled pop had got to
    Frames(1);
    // The second pop runs from mid to 1.2 over six frames, so after one frame it has covered the
    // eased share for a sixth of its time. Starting again from 1 would give another value.
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, mid + (1.2f - mid) * Evaluate(Ease::OutElastic, 1.0f / 6));
    Frames(5);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1.0f);
}

TEST_F(AnimationTest, APopWithColourFlashesTheImageAndTextAndComesBack) {
    GameObject* go = Sleeping("Row");
    auto* image = go->AddComponent<Image>();
    image->color = Color::Blue();
    GameObject* label = Element("Label", go, 100, 40);
    auto* text = label->AddComponent<Text>();
    text->color = Color::Black();
    auto* pop = go->AddComponent<UIPopColorAnimation>();
    pop->WithColor = true;
    pop->PopColor = Color::Red();
    pop->PopImage = image;
    pop->PopText = text;
    // The pop is started by the component and not by the test, so its image, text and colours must
    // be set before the object is activated below.
    pop->AnimateOnStart = true;
    go->SetActive(true);
    Frames(1);  // starts and pops: the first step
    Frames(5);
    EXPECT_EQ(image->color, Color::Red());
    EXPECT_EQ(text->color, Color::Red());
    // The second half of the pop takes each part back to its own earlier colour, blue for the
    // image and black for the text.
    Frames(6);
    EXPECT_EQ(image->color, Color::Blue());
    EXPECT_EQ(text->color, Color::Black());
    EXPECT_EQ(pop->TweenIDs(), (std::array<int, 3>{-1, -1, -1}));
}

TEST_F(AnimationTest, AnIntroSaysItIsDoneAfterItsTimeWhateverItsType) {
    using Type = UIPopupAnimation::AnimType;
    // Fixes the screen height, on which a distance of -1 depends: 5% of 1920 is 96.
    Screen::SetSize(1080, 1920);
    struct Case {
        Type type;
        float distance;
        float startY, endAlpha;  // the anchored y right after the call, the alpha at the end
    };
    const Case cases[] = {
        {Type::FadeIn, -1, 50, 1},
        {Type::MoveUpFadeIn, -1, 50 - 96, 1},  // 5% of 1920 pixels below
        {Type::MoveUpFadeIn, 0, 50, 1},        // no rise, still a fade
        {Type::FadeOut, -1, 50, 0},            // moves and fades nothing, but still ends
        {Type::MoveDownFadeOut, -1, 50, 0},
    };
    for (const Case& c : cases) {
        // Packs both values into one number for the failure message: a type with value 2 and
        // distance -1 traces as 19.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.distance));
        GameObject* go = Sleeping("Panel");
        // A start other than 0 shows that the rise returns to the panel's own place and not to the
        // origin.
        Rect(go)->anchoredPosition.y = 50;
        auto* group = go->AddComponent<CanvasGroup>();
        auto* intro = go->AddComponent<UIPopupAnimation>();
        intro->RootAniRect = Rect(go);
        intro->RootCanvasGroup = group;
        intro->animationType = c.type;
        intro->animationDistance = c.distance;
        intro->withSound = true;
        std::vector<GameObject*> done;
        intro->OnAnimationComplete.AddPersistentListener<GameObject>(
            nullptr, "Done", [&](const BaseEventData& d) { done.push_back(d.selectedObject); });
        go->SetActive(true);
        EXPECT_EQ(group->alpha, 0);  // starts invisible

        intro->DoAnimation();
        // The offset is applied within the call, before any frame: 50 - 96 = -46 for the rise, and
        // still 50 for the others.
        EXPECT_FLOAT_EQ(Rect(go)->anchoredPosition.y, c.startY);
        EXPECT_EQ(tw::test::PlayingSoundLabels(), std::vector<std::string>{"DetailPopup"});
        // 17 frames are about 0.283 s, just short of the 0.3 s after which the completion is
        // raised.
        Frames(17);
        EXPECT_TRUE(done.empty());
        Frames(1);  // 0.3 s
        // Exactly one completion, carrying the panel's own object. The types that move and fade
        // nothing must raise it too, or whoever waits for it would hang.
        EXPECT_EQ(done, std::vector<GameObject*>{go});
        EXPECT_FLOAT_EQ(Rect(go)->anchoredPosition.y, 50);
        EXPECT_FLOAT_EQ(group->alpha, c.endAlpha);
        // A negative distance is replaced by the computed one, while 0 is a real distance and is
        // left as it is.
        if (c.distance < 0) {
            EXPECT_FLOAT_EQ(intro->animationDistance, 96);  // worked out once and kept
        }
        Object::DestroyImmediate(go);
        // Without this the next case would find two popup sounds playing.
        RunFor(1);  // the sound ends
    }
}

TEST_F(AnimationTest, AnIntroPlaysWhenEnabledAtTheEndOfTheFrame) {
    GameObject* go = Sleeping("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* intro = go->AddComponent<UIPopupAnimation>();
    intro->RootCanvasGroup = group;
    intro->playOnEnable = true;
    intro->startAtZeroAlpha = false;
    go->SetActive(true);
    EXPECT_EQ(group->alpha, 1);
    // Lowered by hand so that the final 1 can come only from the intro's fade and not from the
    // value the group already had.
    group->alpha = 0.25f;
    // Enabling the object has only asked for the intro; nothing may run before the frame ends.
    EXPECT_FALSE(Tween::IsTweening(go));
    Frames(1);  // the intro starts at the end of this frame
    EXPECT_TRUE(Tween::IsTweening(go));
    RunFor(0.35);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(AnimationTest, AlphaLoopFadesBackAndForthUntilStopped) {
    GameObject* go = Sleeping("Glow");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* loop = go->AddComponent<UISimpleAlphaLoop>();
    loop->FadeGroup = group;
    loop->FadeMinValue = 0.2f;
    loop->FadeMaxValue = 0.8f;
    // With this delay the fade rises from 0.5 to 1.5 s and falls until 2.5 s, as one way takes a
    // second.
    loop->FadeLoopStartDelay = 0.5f;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    RunFor(0.45);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);  // waiting for its delay
    RunFor(1.05);                         // 1.5 s: at the top
    EXPECT_NEAR(group->alpha, 0.8f, 0.01f);
    RunFor(1);  // and back
    EXPECT_NEAR(group->alpha, 0.2f, 0.01f);
    // Stops partway up, so a stop that jumped to either end of the range would be noticed.
    RunFor(0.5);
    loop->DisableFade();
    const float held = group->alpha;
    RunFor(0.5);
    EXPECT_EQ(group->alpha, held);  // stays where it was

    loop->EnableFade();
    EXPECT_TRUE(loop->IsFading());
    // Destroyed while the loop is running: its endless tween must go with it, or it would keep
    // writing to a dead group.
    Object::DestroyImmediate(go);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(AnimationTest, BarTurnsFullAndBackOnlyWhenItChanges) {
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "own colours" : "shared colours");
        GameObject* go = Sleeping("Bar");
        auto* image = go->AddComponent<Image>();
        image->type = Image::Type::Filled;
        auto* bar = go->AddComponent<UIBarFill>();
        bar->barImage = image;
        bar->customColorScheme = custom;
        // The bar's own colours are set in both rounds, so the first round also shows that they
        // are ignored while customColorScheme is off.
        bar->midwayColor = Color::Gray();
        bar->fullColor = Color::Blue();
        go->SetActive(true);
        const Color midway = custom ? Color::Gray() : ResourceManager::progressBarMidway;
        const Color full = custom ? Color::Blue() : ResourceManager::progressBarFull;
        EXPECT_EQ(image->color, midway);
        struct Step {
            float percent, fill;
            // Says whether this step may touch the colour; the color beside it counts only when
            // this is true.
            bool writes;
            Color color;
        };
        // The steps run in order on the same bar, and the colour is written only on crossing
        // between full and not full. After 0.99 has turned it back, -0.2 is held to 0 and is still
        // not full, so nothing is written.
        const Step steps[] = {
            {1.5f, 1, true, full},      // held to 1: full
            {1, 1, false, {}},          // full already: no colour written
            {0.99f, 0.99f, true, midway},
            {-0.2f, 0, false, {}},
            {1, 1, true, full},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.percent);
            image->color = kMagenta;
            bar->SetBarFillPercent(s.percent);
            EXPECT_FLOAT_EQ(image->fillAmount, s.fill);
            EXPECT_EQ(image->color, s.writes ? s.color : kMagenta);
        }
        Object::DestroyImmediate(go);
    }
}

// A bar made on a screen already shown (its component wakes before it has its image) starts in
// its not-full colour, not in the white of a label over it, and keeps it until it is full.
TEST_F(AnimationTest, ABarMadeOnAShownScreenStartsInItsNotFullColour) {
    GameObject* track = Element("Track", nullptr, 200, 30);
    ASSERT_TRUE(track->activeInHierarchy());
    UIBarFill* bar = UIBarFill::Create(track->transform(), Color::Gray(), Color::Blue());
    Image* image = bar->barImage.get();
    ASSERT_NE(image, nullptr);
    // No frame has passed since Create, so the colour must be set within that call although the
    // component woke without an image.
    EXPECT_EQ(image->color, Color::Gray());
    EXPECT_FLOAT_EQ(image->fillAmount, 0);
    bar->SetBarFillPercent(0.4f);
    EXPECT_EQ(image->color, Color::Gray());
    bar->SetBarFillPercent(1);
    // Reaching 1 switches to the second colour passed to Create.
    EXPECT_EQ(image->color, Color::Blue());
}

TEST_F(AnimationTest, ColourBlendFollowsItsCurveInGameTime) {
    GameObject* go = Element("Tint", nullptr, 10, 10);
    auto* image = go->AddComponent<Image>();
    auto* tint = go->AddComponent<UITweenColor>();  // on by default: plays when enabled
    tint->playOnEnable = false;
    tint->targetGraphic = image;
    tint->duration = 2;
    tint->animCurve = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        const char* name;
        std::vector<Color> colors;
        bool reverse, playTwice;
        // Half a second of a 2 s blend is a quarter, so black to red gives 0.25 forward and 1 -
        // 0.25 = 0.75 in reverse. A single colour has nothing to blend, so the 0.6 set before Play
        // remains.
        float red;  // after half a second: a quarter of the way
    };
    const Case cases[] = {
        {"forward", {Color::Black(), Color::Red()}, false, false, 0.25f},
        {"reverse", {Color::Black(), Color::Red()}, true, false, 0.75f},
        {"played twice runs once", {Color::Black(), Color::Red()}, false, true, 0.25f},
        {"one colour", {Color::Red()}, false, false, 0.6f},  // left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->color = {0.6f, 0, 0, 1};
        tint->colors = c.colors;
        tint->reverse = c.reverse;
        tint->Play();
        // A second Play while the blend runs must not speed it up, so the expected red is the same
        // as for one call.
        if (c.playTwice) tint->Play();
        // The extra frame is only 1/120 of the 2 s blend, about 0.008, and so stays within the
        // tolerance of 0.01.
        RunFor(0.5 + 1.0 / 60);
        EXPECT_NEAR(image->color.r, c.red, 0.01f);
        tint->Stop();
        // The colour is taken one frame after Stop and compared ten frames later, so a blend still
        // running would show.
        Frames(1);
        const Color held = image->color;
        Frames(10);
        EXPECT_EQ(image->color, held);  // stopped
    }
    // Enabled: the first colour at once, the blend after its delay, from its offset.
    go->SetActive(false);
    tint->colors = {Color::Black(), Color::Red()};
    tint->reverse = false;
    tint->playOnEnable = true;
    tint->delayPlayTime = 0.5f;
    tint->playStartOffsetTime = 1;
    image->color = Color::Blue();
    go->SetActive(true);
    EXPECT_EQ(image->color, Color::Black());
    EXPECT_FALSE(tint->IsPlaying());
    RunFor(0.55);
    EXPECT_TRUE(tint->IsPlaying());
    // The offset of 1 s starts the 2 s blend halfway. The delay ends at 0.5 s, leaving 0.05 s of
    // blend by now, or 0.025 more: about 0.525, within the tolerance.
    EXPECT_NEAR(image->color.r, 0.5f, 0.03f);
}

// ---- sounds ----------------------------------------------------------------------------------

TEST_F(AnimationTest, SoundsPlayAtOnceOrAfterTheirDelayAndRandomOnesFromTheSharedGenerator) {
    GameObject* go = Element("Sounds", nullptr, 10, 10);
    auto* sound = go->AddComponent<UIPlaySound>();
    sound->clip = Clip("plain");
    sound->audioLabel = ResourceManager::AudioLabel::TabClick;
    sound->PlayRandomSound();  // no random sounds: the clip
    // With no random sounds the call falls back to clip and must play it once.
    EXPECT_EQ(Playing(sound->clip), 1);
    sound->PlayAudioLabelClip();
    EXPECT_EQ(tw::test::PlayingSoundLabels(), std::vector<std::string>{"TabClick"});
    auto other = Clip("other");
    sound->PlayClip(other);
    EXPECT_EQ(Playing(other), 1);
    RunFor(1);  // all done

    sound->randomSounds = {Clip("a"), Clip("b"), Clip("c")};
    // The shared generator and the local twin get the same seed, so they draw the same numbers.
    // The counts agree only if PlayRandomSound takes one draw per call over the same range, 0 to
    // 2; an extra draw would shift the rest.
    ResourceManager::rand.Seed(1234);
    ResourceManager::LockedRandom twin(1234);
    std::map<AudioClip*, int> expected;
    // No frame passes between the eight calls, so all eight sounds can be counted together
    // afterwards.
    for (int i = 0; i < 8; ++i) {
        sound->PlayRandomSound();
        ++expected[sound->randomSounds[static_cast<size_t>(twin.Next(0, 3))].get()];
    }
    // A clip that was never drawn has no entry yet, and looking it up here makes one with 0, which
    // is the count wanted.
    for (auto& clip : sound->randomSounds) EXPECT_EQ(Playing(clip), expected[clip.get()]);
    RunFor(1);

    // Both requests below are due at 0.5 s, so nothing may be heard at 0.45 s and one clip must be
    // heard at 0.55 s.
    sound->delay = 0.5f;
    sound->DelayPlaySound();
    sound->DelayButtonSound();
    RunFor(0.45);
    EXPECT_TRUE(tw::test::PlayingClips().empty());
    RunFor(0.1);
    EXPECT_EQ(tw::test::PlayingClips(), std::vector<std::shared_ptr<AudioClip>>{sound->clip});  // the button sound is silent
}

// ---- the small components ----------------------------------------------------------------------

TEST_F(AnimationTest, SetActiveFlipsTargetsAndItsDelaysReplaceEachOther) {
    GameObject* parent = Element("Parent", nullptr, 10, 10);
    GameObject* target = Element("Target", parent, 10, 10);
    // The component sits on the canvas and not on the target, so it keeps running while the target
    // is hidden.
    auto* set = canvas->AddComponent<UISetActive>();
    set->target = target;
    set->withDelegate = true;
    std::string said;
    set->onActivate.AddPersistentListener<GameObject>(nullptr, "On", [&] { said += "+"; });
    set->onDeactivate.AddPersistentListener<GameObject>(nullptr, "Off", [&] { said += "-"; });

    // The target's own flag stays on while its parent is off. The toggle goes by what can be seen,
    // so it switches on and raises onActivate instead of switching off.
    parent->SetActive(false);
    set->ToggleTargetActive();  // on under a hidden parent counts as hidden: switched on
    EXPECT_EQ(said, "+");
    EXPECT_TRUE(target->activeSelf());
    parent->SetActive(true);
    set->ToggleTargetActive();
    EXPECT_EQ(said, "+-");
    EXPECT_FALSE(target->activeSelf());

    set->delay = 1;
    set->DelayActive();
    RunFor(0.5);
    // The first request was due at 1.0 s. This one starts the wait again from 0.5 s and is due at
    // 1.5 s, so at 1.1 s nothing has been raised yet.
    set->DelayDisable();  // replaces the waiting one
    RunFor(0.6);
    EXPECT_EQ(said, "+-");  // the first never came
    RunFor(0.5);
    // The target was already off, and the request raises onDeactivate all the same.
    EXPECT_EQ(said, "+--");
    EXPECT_FALSE(set->HasPending());

    // On the object it switches: a delayed request still comes while that object is hidden.
    auto* self = target->AddComponent<UISetActive>();
    self->target = target;
    self->delay = 0.5f;
    self->DelayActive();
    RunFor(0.6);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(AnimationTest, SetColorTakesBackOnlyWhatItSet) {
    GameObject* go = Sleeping("Icon");
    auto* image = go->AddComponent<Image>();
    image->color = Color::Gray();
    auto* tint = go->AddComponent<UISetColor>();
    tint->target = image;
    tint->colorChange = Color::Red();
    tint->withDelegate = true;
    int changes = 0;
    tint->onChange.AddPersistentListener<GameObject>(nullptr, "Changed", [&] { ++changes; });
    go->SetActive(true);
    // Resetting before anything was set must neither touch the gray nor raise onChange.
    tint->ResetColor();  // nothing set yet
    EXPECT_EQ(image->color, Color::Gray());
    EXPECT_EQ(changes, 0);
    tint->SetColor();
    EXPECT_EQ(image->color, Color::Red());
    tint->ResetColor();
    // The reset goes to white and does not restore the gray the image had at first.
    EXPECT_EQ(image->color, Color::White());
    // One change from SetColor and one from the ResetColor that had something to undo.
    EXPECT_EQ(changes, 2);

    // One that tints at its start.
    auto* second = go->AddComponent<UISetColor>();
    second->target = image;
    second->colorChange = Color::Green();
    second->initallySet = true;
    // The tint is applied when the component starts in this frame, so the fields written after
    // AddComponent are still in time.
    Frames(1);
    EXPECT_EQ(image->color, Color::Green());
}

TEST_F(AnimationTest, DelayTriggerRaisesAfterItsTimeOrAtTheFramesEnd) {
    GameObject* go = Element("Trigger", nullptr, 10, 10);
    auto* trigger = go->AddComponent<UIDelayTrigger>();
    std::vector<GameObject*> raised;
    // Records the object carried by the event, which must be the trigger's own.
    trigger->trigger.AddPersistentListener<GameObject>(nullptr, "Fire",
                                                       [&](const BaseEventData& d) { raised.push_back(d.selectedObject); });
    trigger->delay = 0.5f;
    trigger->StartTimerTrigger();
    RunFor(0.45);
    EXPECT_TRUE(raised.empty());
    RunFor(0.1);
    EXPECT_EQ(raised, std::vector<GameObject*>{go});
    trigger->StartFrameTrigger();
    // Still one: the frame trigger waits for the end of the frame and must not raise within the
    // call.
    EXPECT_EQ(raised.size(), 1u);
    Frames(1);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(AnimationTest, CanvasFadeRotationAndSwingRunTheirTweens) {
    GameObject* go = Sleeping("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* fade = go->AddComponent<UITweenCanvas>();
    fade->CanvasGroupComponent = group;
    fade->EndValue = 0.7f;
    fade->TweenTime = 0.5f;
    int faded = 0;
    fade->OnCompleteCallback.AddPersistentListener<GameObject>(nullptr, "Faded", [&] { ++faded; });
    auto* turn = go->AddComponent<UITweenRotation>();
    turn->target = Rect(go);
    turn->targetRotation = 90;
    auto* swing = go->AddComponent<UIOscillateSprite>();
    swing->RectToMove = Rect(go);
    // A start other than 0 shows that the swing moves around the place it found and not around the
    // origin.
    Rect(go)->anchoredPosition.x = 20;
    go->SetActive(true);
    Frames(1);  // started: invisible, swinging
    EXPECT_EQ(group->alpha, 0);
    fade->StartTween();
    turn->DoRotation();
    // Reaches the end of the 0.5 s fade, the turn's end and the outermost point of the swing
    // together. The swing began a frame earlier than the other two, hence its wider tolerance.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);
    EXPECT_EQ(faded, 1);
    EXPECT_NEAR(go->transform()->localRotation.EulerAngles().z, 90, 0.01f);
    EXPECT_NEAR(Rect(go)->anchoredPosition.x, 30, 0.5f);  // out by 10 after half a second
    RunFor(0.5);
    EXPECT_NEAR(Rect(go)->anchoredPosition.x, 20, 0.5f);  // and back

    turn->targetRotationVector = {0, 0, 45};
    // This turn takes its goal from targetRotationVector, so the 90 set in targetRotation above no
    // longer counts.
    turn->DoRotationObject();
    RunFor(0.2);
    EXPECT_NEAR(go->transform()->rotation().EulerAngles().z, 45, 0.01f);

    // The fade and both turns have ended by now, so the swing is the only tween that could still
    // be counted below.
    Object::Destroy(swing);
    Frames(1);
    EXPECT_EQ(Tween::RunningCount(), 0);  // the swing ends with its component
}

TEST_F(AnimationTest, PlayAnimationPlaysClipsOfItsPlayer) {
    GameObject* go = Sleeping("Chest");
    auto* player = go->AddComponent<Animation>();
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    // Long enough that no clip ends by itself during the test; a player that is not playing was
    // therefore stopped or never started.
    idle->length = 10;
    auto open = std::make_shared<AnimationClip>();
    open->length = 10;
    player->AddClip(idle, "Idle");
    player->AddClip(open, "Open");
    player->clip = idle;
    // Otherwise the player could start Idle by itself, and the checks could not tell who had
    // started it.
    player->playAutomatically = false;
    auto* play = go->AddComponent<UIPlayAnimation>();
    play->specificAnimationName = "Open";
    play->delay = 0.5f;
    go->SetActive(true);
    Frames(1);  // finds the player of its own object
    play->PlaySpecifiedAnimation();
    EXPECT_TRUE(player->IsPlaying("Open"));
    play->StopAnimation();
    EXPECT_FALSE(player->isPlaying());
    // Ignores specificAnimationName and plays the player's default clip after the 0.5 s delay.
    play->DelayPlayDefaultAnimation();
    RunFor(0.45);
    EXPECT_FALSE(player->isPlaying());
    RunFor(0.1);
    EXPECT_TRUE(player->IsPlaying("Idle"));
    play->specificAnimationName.clear();  // no name: the default clip
    // Idle is still playing from the delayed call, so it must be stopped or the next check would
    // pass without the fallback.
    player->Stop();
    play->PlaySpecifiedAnimation();
    EXPECT_TRUE(player->IsPlaying("Idle"));

    auto* bare = Element("Bare", nullptr, 10, 10)->AddComponent<UIPlayAnimation>();
    Frames(1);
    bare->PlayDefaultAnimation();  // no player: nothing
    bare->StopAnimation();
}

TEST_F(AnimationTest, PopHelperFliesIntoTheInventoryButton) {
    GameObject* bar = Element("Bar", nullptr, 540, 100, 0, -400);
    GameObject* button = Element("InventoryButton", bar, 80, 80, -200, 0);
    GameObject* gui = GameObject::Create("GUI");
    auto* pop = gui->AddComponent<InventoryPop>();
    pop->tweenPopTemplate = InventoryPop::IconTemplate();
    pop->tweenPopParent = Rect(canvas);
    // The flight's goal is looked up by this index, so the button must be entered before PopUI is
    // called.
    pop->tweenPopLocations[InventoryPop::BUTTONINDEX_INVENTORY] = Rect(button);
    ResourceManager::FindGUI();
    Frames(1);  // its pools are made when it starts
    GameObject* go = Element("Reward", nullptr, 64, 48, 10, 20);
    auto* image = go->AddComponent<Image>();
    image->sprite = "Icons/Runic";
    auto* helper = go->AddComponent<UIPopHelper>();
    helper->targetItem = image;
    helper->rectTransform = Rect(go);
    helper->PopUI();
    // The reward's picture, at its size, flies under the button's bar and pops there once.
    auto flying = [bar] {
        std::vector<Image*> out;
        for (Transform* t : bar->transform()->children())
            if (t->gameObject()->name() == "CanvasPop" && t->gameObject()->activeSelf())
                out.push_back(t->gameObject()->GetComponent<Image>());
        return out;
    };
    // A fatal assertion, since front on an empty list is undefined.
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_EQ(flying().front()->sprite, "Icons/Runic");
    // The flying picture takes its size from the reward's rectangle, 64 by 48, and not from the
    // template.
    EXPECT_EQ(Rect(flying().front()->gameObject())->sizeDelta, (Vector2{64, 48}));
    RunFor(UIPopHelper::kFlightSeconds + 0.05f);
    ASSERT_EQ(flying().size(), 1u);  // the flight has become the pop
    // The width has gone from 64 in flight to about 48, which tells the pop from a flight that has
    // merely not ended.
    EXPECT_NEAR(Rect(flying().front()->gameObject())->sizeDelta.x, 48.0f, 1.0f);
    // Time for the pop to finish, after which no active piece may remain under the bar.
    RunFor(1.0f);
    EXPECT_TRUE(flying().empty());
    helper->ImagePulse();  // no pulse in this scene: nothing
}

} // namespace
