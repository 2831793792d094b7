// The Sono pickaxes: the build-up, the record's pick, a block and a shake on every beat, the
// tracks kept once each, and SonoChron's hour off the boss summon's wait.
#include <gtest/gtest.h>

#include "bosses/BossControllerNew.h"
#include "core/AudioManager.h"
#include "engine/CameraShaker.h"
#include "fx/RhythmVisualizator.h"
#include "pickaxes/PickaxeController.h"
#include "powers/PowersTest.h"
#include "powers/SonoChronPickaxeScript.h"
#include "powers/SonoPickaxeScript.h"
#include "progression/Achievements.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;
using Track = SonoPickaxeScript::SonoAudioTracks;

// Follows the Sono pickaxe from build-up through activation to the end of its power, and
// SonoChron's effect on the boss timer. The state is set by hand; the track comes either from the
// record's own spin or straight from CallbackWithSongToPlay when a test needs a certain one. Beats
// are measured through the fixture's breakTimes, which each broken block adds to. The heard
// tracks, the boss timer and the pool of audio sources are static and outlast the model, so the
// tests read them directly.
class SonoPickaxesTest : public tw::test::PowersTest {};

TEST_F(SonoPickaxesTest, TheBuildUpStartsOnceAndTheTrackBreaksABlockOnEveryBeat) {
    engine::GameObject* model = Model(Pickaxe::Sono);
    auto* sono = model->GetComponent<SonoPickaxeScript>();
    ASSERT_NE(sono, nullptr);
    PPC::SetState(PS::LevelTwo);
    engine::AudioSource* source = sono->InterruptableAudioSource;
    ASSERT_NE(source, nullptr);
    // The same state can be announced more than once. A second source taken here would replace the
    // pointer to the first, which could then no longer be given back.
    PPC::SetState(PS::LevelTwo);
    PPC::SetState(PS::LevelTwo);
    EXPECT_EQ(sono->InterruptableAudioSource, source) << "the repeats start nothing again";
    EXPECT_TRUE(sono->MusicTrail->activeSelf());

    PPC::SetState(PS::Active);
    EXPECT_EQ(sono->InterruptableAudioSource, nullptr) << "the build-up's source goes back";
    EXPECT_FALSE(PickaxeScript::ShouldTrackSwinging);
    EXPECT_TRUE(sono->RecordScript->gameObject()->activeSelf());
    // Leaves time for the record to spin and choose; swinging stays off until it has.
    RunFor(2.0);
    ASSERT_TRUE(sono->hasActive) << "the record's spin picked a track";
    EXPECT_TRUE(PickaxeScript::ShouldTrackSwinging);
    EXPECT_TRUE(sono->RhythmScript->gameObject()->activeSelf());
    // Only the number is checked, because which track the spin picks is left open.
    ASSERT_EQ(PickaxeController::SonosTracksHeard.size(), 1u);

    // Every slot at two beats a second, so the pick does not matter.
    sono->AudioRecordBpm = {2.0f, 2.0f, 2.0f};
    // Ends the first power and starts a second, so that the rates set above apply from its
    // beginning. Clearing breakTimes in between keeps the first power's blocks out of the count.
    PPC::SetState(PS::End);
    RunFor(0.5);
    breakTimes.clear();
    PPC::SetState(PS::LevelTwo);
    PPC::SetState(PS::Active);
    // The main scene has no shaker of its own here; one to watch the shakes.
    auto* shaker = engine::GameObject::Create("Shaker")->AddComponent<engine::CameraShaker>();
    // Hands over the track directly, so the beats start now and not after the record's spin.
    sono->CallbackWithSongToPlay(Track::SoundtrackTwo);
    RunFor(10.0);
    // Ten seconds at two beats a second give twenty blocks, with one to spare for a beat on the
    // edge.
    EXPECT_NEAR(static_cast<double>(breakTimes.size()), 20.0, 1.0);
    // Measured from the first break itself, so the first gap is 0 and is skipped below.
    for (float gap : Gaps(breakTimes.front()))
        if (gap > 0) {
            EXPECT_NEAR(gap, 0.5f, 2.0f / 60);
        }
    // Must be fatal, as the next line reads through the result.
    ASSERT_TRUE(shaker->LastShake());
    EXPECT_FLOAT_EQ(shaker->LastShake()->magnitude, 0.8f) << "a small shake on the beats";
    PPC::SetState(PS::End);
    const size_t atEnd = breakTimes.size();
    RunFor(2.0);
    EXPECT_EQ(breakTimes.size(), atEnd) << "no beats after the end";
    EXPECT_FALSE(sono->RhythmScript->gameObject()->activeSelf());
    EXPECT_FALSE(sono->RecordScript->gameObject()->activeSelf());
    EXPECT_FALSE(sono->MusicTrail->activeSelf());
}

TEST_F(SonoPickaxesTest, EachTrackIsKeptOnceAndThreeEarnTheAchievement) {
    engine::GameObject* model = Model(Pickaxe::Sono);
    auto* sono = model->GetComponent<SonoPickaxeScript>();
    // The repeated SoundtrackOne must not be added again, and the list keeps the order of first
    // hearing.
    for (Track t : {Track::SoundtrackOne, Track::SoundtrackOne, Track::SoundtrackThree}) sono->CallbackWithSongToPlay(t);
    EXPECT_EQ(PickaxeController::SonosTracksHeard, (std::vector<Track>{Track::SoundtrackOne, Track::SoundtrackThree}));
    EXPECT_FALSE(Achievements::AlreadyUnlocked(Achievements::AcIds::ListenToSonosMusic));
    // Before this call three plays had given only two different tracks, which is not enough; the
    // third different one unlocks the achievement within the call.
    sono->CallbackWithSongToPlay(Track::SoundtrackTwo);
    EXPECT_EQ(PickaxeController::SonosTracksHeard,
              (std::vector<Track>{Track::SoundtrackOne, Track::SoundtrackThree, Track::SoundtrackTwo}));
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::ListenToSonosMusic));
}

TEST_F(SonoPickaxesTest, ABuildUpWithoutActivationGivesItsSourceBackWhenTheModelGoes) {
    engine::GameObject* model = Model(Pickaxe::Sono);
    auto* sono = model->GetComponent<SonoPickaxeScript>();
    PPC::SetState(PS::LevelTwo);
    ASSERT_NE(sono->InterruptableAudioSource, nullptr);
    engine::Object::DestroyImmediate(model);
    Frames(1);
    // The loop holds on to each source it takes. Had the model kept its own, only nine would be
    // left and the tenth request would fail.
    for (int i = 0; i < AudioManager::INTERRUPTABLE_AUDIO_SOURCE_POOL_COUNT; ++i)
        EXPECT_NE(AudioManager::GetInterruptableAudioSource(), nullptr) << "all ten are free again";
}

TEST_F(SonoPickaxesTest, SonoChronTakesAnHourOffTheSummonWait) {
    engine::GameObject* model = Model(Pickaxe::SonoChron);
    ASSERT_NE(model->GetComponent<SonoChronPickaxeScript>(), nullptr);
    // An hour is 3600 s: 5000 leaves 1400, while 1800 would go below zero and stops at 0, as does
    // a wait that is already over.
    const struct {
        int32_t before, after;
    } cases[] = {{1800, 0}, {5000, 1400}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        BossControllerNew::bossSummonTimerRemaining = c.before;
        PPC::SetState(PS::Active);
        EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, c.after);
        // Leaves Active again, so the next round's activation is a new one.
        PPC::SetState(PS::End);
    }
}

} // namespace
