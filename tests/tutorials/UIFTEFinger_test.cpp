// The tutorials' finger and flags: clips played one after the other from the queue, the drop
// offsets, the click catcher's action; the flag of a tutorial whose code runs is the saved one,
// and completing raises the change event every time.
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "state/GameDataTutorials.h"
#include "support/EngineTest.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UIFTEFinger.h"

using namespace engine;

namespace {

// Builds the finger on a bare canvas and checks its queue of clips, its offsets and its click
// catcher by direct calls, with game time run forward where a clip must end. The last test leaves
// the finger aside and checks the tutorial flags: TutorialController must answer from the saved
// array and raise its change event on each completion.
class FingerTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->sizeDelta = {540, 960};
        finger = UIFTEFinger::Build(canvas->transform())->GetComponent<UIFTEFinger>();
        player = finger->legacyAnimation.get();
    }
    // The animation player knows its clips by name, so the enum value is first turned into the
    // name the finger holds for it.
    bool Playing(FingerAnimation a) const { return player->IsPlaying(finger->AniStrings.at(a)); }

    UIFTEFinger* finger = nullptr;
    Animation* player = nullptr;
};

TEST_F(FingerTest, AClipIsFollowedByATapThatGoesOn) {
    struct Case {
        FingerAnimation first;
        // How long the first clip lasts. The test runs 0.1 s past it, so a slide of 0.5 s is
        // checked at 0.6 s, when the tap must have taken over.
        float firstSeconds;
    };
    for (const Case& c : {Case{FingerAnimation::SlideInFromBelow, 0.5f}, Case{FingerAnimation::FadeIn, 0.4f},
                          Case{FingerAnimation::Tap, 0.8f}}) {
        SCOPED_TRACE(EnumName(c.first));
        finger->ActivateWithAnimation({10, 20}, c.first);
        EXPECT_EQ(finger->RootTransform->anchoredPosition, (Vector2{10, 20}));
        EXPECT_TRUE(Playing(c.first));
        // The first clip is already playing and no longer counts, so the single entry left is the
        // tap that follows. The queue is empty once that tap has started.
        EXPECT_EQ(finger->AnimationQueue.size(), 1u);
        RunFor(c.firstSeconds + 0.1);
        EXPECT_TRUE(Playing(FingerAnimation::Tap));
        EXPECT_TRUE(finger->AnimationQueue.empty());
        // Two seconds are more than two rounds of the 0.8 s tap, so a clip that played just once
        // would have stopped by now.
        RunFor(2.0);
        EXPECT_TRUE(Playing(FingerAnimation::Tap)) << "the tap loops";
    }
}

TEST_F(FingerTest, DropsMoveByTheFingersSizeAndTheCatcherRunsItsAction) {
    RectOf(finger->FingerImg->gameObject())->sizeDelta = {40, 60};
    // Three quarters of a 40 by 60 finger are 30 and 45. The offset goes right and down, so x
    // becomes 100 + 30 = 130 and y becomes 200 - 45 = 155.
    EXPECT_EQ(finger->DropThreeQuarterSize({100, 200}), (Vector2{130, 155}));
    // Half the size is 20 and 30, which gives 120 and 170.
    EXPECT_EQ(finger->DropHalfSize({100, 200}), (Vector2{120, 170}));

    int taps = 0;
    EXPECT_FALSE(finger->ClickBlockerRoot->activeSelf());
    EXPECT_FALSE(finger->rootCG->blocksRaycasts) << "taps go through a finger without its catcher";
    finger->SetupClickBlocker(Action::Anonymous([&taps] { ++taps; }));
    EXPECT_TRUE(finger->ClickBlockerRoot->activeSelf());
    EXPECT_TRUE(finger->rootCG->blocksRaycasts);
    finger->OnClickBlockerClick();
    // An empty action must not replace the one already set, so the next click still counts and the
    // total reaches 2.
    finger->SetupClickBlocker({});  // keeps the action it has
    finger->OnClickBlockerClick();
    EXPECT_EQ(taps, 2);
    finger->DisableClickBlocker();
    // Called directly, as if a click still arrived after the catcher was switched off; it must run
    // nothing, so the count stays at 2.
    finger->OnClickBlockerClick();
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(finger->ClickBlockerRoot->activeSelf());
}

TEST_F(FingerTest, TheFurnaceTutorialsFlagIsTheSavedOneAndCompletingAlwaysSaysSo) {
    // The saved array is indexed by what EnumIndexOf gives for the tutorial, so the test has to
    // use the same index to reach the same flag.
    const size_t furnace = static_cast<size_t>(EnumIndexOf(TutorialType::FurnaceFTE));
    EXPECT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE)) << "a new player";
    // Written past the controller on purpose: the next check passes only if the controller reads
    // the saved array and keeps no copy of its own.
    GameData::tutorialsCompleted[furnace] = true;  // as a save loads it
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE));
    // Cleared again so that the first mark below really flips the flag. The second mark flips
    // nothing, and the two together must still give two changes.
    GameData::tutorialsCompleted[furnace] = false;

    int changes = 0;
    TutorialController::OnTutorialStateChange.Add(Action::Anonymous([&changes] { ++changes; }));
    TutorialController::MarkTutorialComplete(TutorialType::FurnaceFTE);
    TutorialController::MarkTutorialComplete(TutorialType::FurnaceFTE);
    EXPECT_TRUE(GameData::tutorialsCompleted[furnace]);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE));
    EXPECT_EQ(changes, 2);
    // A hint outside the order has its saved flag set the same way.
    TutorialController::MarkTutorialComplete(TutorialType::ArtifactMenuSeen);
    EXPECT_TRUE(GameData::tutorialsCompleted[static_cast<size_t>(EnumIndexOf(TutorialType::ArtifactMenuSeen))]);
    EXPECT_EQ(changes, 3);
}

} // namespace
