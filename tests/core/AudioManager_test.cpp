/*
 * Plays sounds through two pools owned by one manager: 100 sources for one-shots and 10 that
 * callers borrow and give back. A play takes the source at the front of its pool and a finished
 * one rejoins at the back, so tests read the front pointer first to know which source will sound.
 * The pools exist only after the manager's first frame. Game time moves with RunFor and Frames,
 * while AudioRecorder pulls real samples through the filters. Pitch, pickaxe and ocean state is
 * static and reaches sources both by events and when they are taken.
 */
#include "core/AudioManager.h"

#include <cmath>

#include "CoreTest.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "mining/OceanEffectScript.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataSettings.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

// Makes a mono clip of one constant value; the frame count is truncated, so 1 second gives 44100
// frames.
std::shared_ptr<AudioClip> ClipOf(float seconds, float value = 0.25f) {
    const auto frames = static_cast<size_t>(seconds * 44100.0f);
    return AudioClip::Create("test", 1, 44100, std::vector<float>(frames, value));
}

class AudioManagerTest : public tw::test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Plays by label stay silent while this is off, so each test begins with it on.
        GameData::audioEnabled = true;
    }
    // The manager with its pools made (they are made when it starts, in the next frame).
    AudioManager* StartManager() {
        auto* m = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        Frames(1);
        return m;
    }
    // Sources currently out of the one-shot pool. It means something only once the pool is filled,
    // since an empty pool reads as 100 busy.
    static int Busy(const AudioManager* m) { return 100 - static_cast<int>(m->AudioSourcePool.size()); }
    // Counts sources that are really playing, whichever pool or object they belong to, while Busy
    // counts only what has left the one-shot pool.
    static int Sounding() {
        int n = 0;
        for (auto* s : engine::Object::FindObjectsOfType<AudioSource>()) n += s->isPlaying() ? 1 : 0;
        return n;
    }
};

TEST_F(AudioManagerTest, PoolsAreMadeAtStartAndNothingPlaysBefore) {
    auto* m = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The instance is set as soon as the component is added, a frame before the pools exist.
    // Static calls in that gap must do nothing or return null.
    EXPECT_EQ(AudioManager::_instance.get(), m);
    AudioManager::Play(ClipOf(1));
    EXPECT_FALSE(AudioManager::GetInterruptableAudioSource());

    Frames(1);
    EXPECT_EQ(m->AudioSourcePool.size(), 100u);
    EXPECT_EQ(m->InterruptableAudioSourcePool.size(), 10u);
    EXPECT_EQ(m->transform()->childCount(), 110);
    for (auto& s : m->AudioSourcePool) EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_EQ(Sounding(), 0);

    // A second manager does not take over from a live one.
    GameObject::Create("Other")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::_instance.get(), m);
}

TEST_F(AudioManagerTest, HundredAndFirstOverlappingOneShotIsDroppedAndSourcesComeBackInOrder) {
    auto* m = StartManager();
    auto longClip = ClipOf(1.0f);
    auto shortClip = ClipOf(0.1f);
    AudioSource* firstTaken = m->AudioSourcePool.front().get();
    AudioManager::Play(longClip);
    AudioSource* secondTaken = m->AudioSourcePool.front().get();
    // With the long clip this makes 100 plays, which empties the pool.
    for (int i = 0; i < 99; ++i) AudioManager::Play(shortClip);
    EXPECT_EQ(Busy(m), 100);
    EXPECT_EQ(Sounding(), 100);

    AudioManager::Play(shortClip);  // the 101st
    // With no source free the new sound is dropped; no playing source is cut off to make room.
    EXPECT_EQ(Sounding(), 100);
    EXPECT_TRUE(firstTaken->isPlaying());

    // The short ones are given back after their length in game time; the long one is still out.
    RunFor(0.2);
    EXPECT_EQ(Busy(m), 1);
    EXPECT_TRUE(firstTaken->isPlaying());
    // The 99 short clips came back in the order they were taken, so the second source is at the
    // front again.
    EXPECT_EQ(m->AudioSourcePool.front().get(), secondTaken);
    AudioManager::Play(shortClip);
    EXPECT_TRUE(secondTaken->isPlaying());
    RunFor(1.0);
    EXPECT_EQ(Busy(m), 0);
    // The long clip ends last, after the extra short one, so its source is the last to rejoin the
    // queue.
    EXPECT_EQ(m->AudioSourcePool.back().get(), firstTaken);
    EXPECT_FALSE(firstTaken->gameObject()->activeSelf());
}

TEST_F(AudioManagerTest, EleventhInterruptibleBorrowerGetsNoneUntilOneIsBackTheNextFrame) {
    StartManager();
    std::vector<AudioSource*> lent;
    for (int i = 0; i < 10; ++i) {
        lent.push_back(AudioManager::GetInterruptableAudioSource());
        ASSERT_TRUE(lent.back());
        EXPECT_TRUE(lent.back()->gameObject()->activeSelf());
    }
    EXPECT_FALSE(AudioManager::GetInterruptableAudioSource());

    // Clip, loop and volume are changed so that the checks below can tell whether the give-back
    // resets the source for its next borrower.
    lent[3]->set_clip(ClipOf(1));
    lent[3]->set_loop(true);
    lent[3]->set_volume(0.3f);
    lent[3]->Play();
    AudioManager::ReturnInterruptableAudioSource(lent[3]);
    AudioManager::ReturnInterruptableAudioSource(lent[3]);  // a second give-back is ignored
    EXPECT_FALSE(AudioManager::GetInterruptableAudioSource());
    Frames(1);
    EXPECT_FALSE(lent[3]->isPlaying());
    EXPECT_FALSE(lent[3]->loop());
    EXPECT_EQ(lent[3]->volume(), 1.0f);
    // Exactly one borrow succeeds. Had the second give-back been queued as well, the same source
    // would be lent to two callers.
    EXPECT_EQ(AudioManager::GetInterruptableAudioSource(), lent[3]);
    EXPECT_FALSE(AudioManager::GetInterruptableAudioSource());
}

TEST_F(AudioManagerTest, PlayRepeatedCapsAtThreePlaysATenthOfASecondApart) {
    struct Case {
        int iterations;
        int plays;
    };
    for (const Case& c : {Case{5, 3}, Case{2, 2}, Case{0, 0}, Case{-4, 0}}) {
        auto* m = StartManager();
        // The clip outlasts the whole sampling time, so no source returns early and Busy equals
        // the number of plays so far.
        AudioManager::PlayRepeated(ClipOf(2.0f), c.iterations);
        EXPECT_EQ(Busy(m), 0) << c.iterations;
        // Looked at halfway between the plays: 0.05 s, 0.15 s, ... 0.45 s.
        std::vector<int> busyAt;
        RunFor(0.05, 0.01);
        for (int step = 0; step <= 4; ++step) {
            busyAt.push_back(Busy(m));
            RunFor(0.1, 0.01);
        }
        std::vector<int> expected;
        // The first play comes after 0.1 s, not at once. Five iterations are capped at three and
        // give 0, 1, 2, 3, 3; two give 0, 1, 2, 2, 2; zero or less stays at 0.
        for (int step = 0; step <= 4; ++step) expected.push_back(std::min(step, c.plays));
        EXPECT_EQ(busyAt, expected) << c.iterations;
        // Destroyed at once because a live manager is not replaced; the next case's manager could
        // not become the instance otherwise.
        engine::Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(AudioManagerTest, DelayedPlayChecksTheSoundSettingWhenTheWaitEnds) {
    auto* m = StartManager();
    ResourceManager::Init();
    AudioManager::Play(ResourceManager::AudioLabel::ChestOpen, 0.5f);
    RunFor(0.25);
    // Switched off halfway through the 0.5 s wait: the play was accepted with sound on, yet must
    // be dropped when the wait ends.
    GameData::audioEnabled = false;
    RunFor(0.5);
    EXPECT_EQ(Busy(m), 0);

    GameData::audioEnabled = true;
    AudioManager::Play(ResourceManager::AudioLabel::ChestOpen, 0.5f);
    RunFor(0.4);
    EXPECT_EQ(Busy(m), 0);
    RunFor(0.2);
    EXPECT_EQ(Busy(m), 1);

    // Switched off: nothing at once either; a label without a clip is silent too.
    RunFor(1.0);
    GameData::audioEnabled = false;
    AudioManager::Play(ResourceManager::AudioLabel::ChestOpen);
    EXPECT_EQ(Busy(m), 0);
    GameData::audioEnabled = true;
    ResourceManager::audioClips[ResourceManager::AudioLabel::ChestClose] = nullptr;
    AudioManager::Play(ResourceManager::AudioLabel::ChestClose);
    EXPECT_EQ(Busy(m), 0);
    // An audible play at the end shows that the silence above came from the setting and the null
    // clip, not from a manager that had stopped working.
    AudioManager::Play(ResourceManager::AudioLabel::ChestOpen);
    EXPECT_EQ(Busy(m), 1);
}

TEST_F(AudioManagerTest, CriticalHitPlaysOneOfTheThreeClips) {
    auto* m = StartManager();
    AudioSource* next = m->AudioSourcePool.front().get();
    ResourceManager::PlayCriticalHit();
    ASSERT_TRUE(next->isPlaying());
    const auto& hits = ResourceManager::cirticalHits;
    // The test does not fix which clip is picked, so each of the three is accepted.
    EXPECT_TRUE(next->clip() == hits[0] || next->clip() == hits[1] || next->clip() == hits[2]);
}

TEST_F(AudioManagerTest, GlobalPitchFollowsUsedSourcesAtOnceAndNewPlays) {
    auto* m = StartManager();
    float seenBeforeStored = 0;
    // The event fires before the new value is stored: a listener that reads the getter still sees
    // 1.0, so it has to use the argument it is given.
    auto watcher = engine::Delegate<void(float)>::Anonymous([&](float) { seenBeforeStored = AudioManager::GlobalPitchSetting(); });
    AudioManager::PitchChange.Add(watcher);

    AudioSource* used = m->AudioSourcePool.front().get();
    AudioManager::Play(ClipOf(0.05f));
    RunFor(0.2);  // back in the pool, still following the pitch
    // Only one play has happened, so the source at index 10 has never been taken and does not
    // follow the pitch yet.
    AudioSource* unused = m->AudioSourcePool[10].get();
    AudioManager::set_GlobalPitchSetting(0.5f);
    EXPECT_EQ(seenBeforeStored, 1.0f);
    EXPECT_EQ(AudioManager::GlobalPitchSetting(), 0.5f);
    EXPECT_EQ(used->pitch(), 0.5f);
    EXPECT_EQ(unused->pitch(), 1.0f);

    // The source used earlier went to the back, so this one is new too; it takes on the pitch of
    // 0.5 when it is taken.
    AudioSource* next = m->AudioSourcePool.front().get();
    AudioManager::Play(ClipOf(1.0f));
    EXPECT_EQ(next->pitch(), 0.5f);
}

TEST_F(AudioManagerTest, BitCrusherHoldsValuesAcrossBuffers) {
    auto* crusher = GameObject::Create("Crusher")->AddComponent<Bitcrusher>();
    crusher->retroEffect(true);
    EXPECT_EQ(crusher->bitdepth.load(), 8);
    EXPECT_EQ(crusher->sampleRateReduction.load(), 11);

    // Stereo, 23 frames: values are taken at frames 0, 11 and 22 and quantised to 1/128 steps.
    std::vector<float> buffer(46);
    // Left samples are positive and right ones negative, so mixing up the channels would show.
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = (i % 2 ? -0.01f : 0.01f) * static_cast<float>(i + 1);
    const std::vector<float> input = buffer;
    crusher->OnAudioFilterRead(buffer.data(), 46, 2);
    // Eight bits give a scale of 128 and the cast truncates toward zero: 0.23 becomes 29.44, then
    // 29, then 29/128 = 0.2265625.
    auto held = [](float x) { return static_cast<float>(static_cast<int32_t>(128.0f * x)) / 128.0f; };
    for (int f = 0; f < 23; ++f) {
        // Integer division finds the start of the eleven-frame block: frame 15 gives frame 11,
        // which is sample 22 in the interleaved buffer.
        const size_t from = static_cast<size_t>(f / 11 * 11) * 2;
        ASSERT_FLOAT_EQ(buffer[static_cast<size_t>(f) * 2], held(input[from])) << f;
        ASSERT_FLOAT_EQ(buffer[static_cast<size_t>(f) * 2 + 1], held(input[from + 1])) << f;
    }
    // Frame 22 was taken and output once, leaving ten of its eleven frames for the next buffer.
    EXPECT_EQ(crusher->holdCount, 10);
    // The next buffer goes on with frame 22's values for ten more frames.
    std::vector<float> next(24, 0.9f);
    crusher->OnAudioFilterRead(next.data(), 24, 2);
    EXPECT_FLOAT_EQ(next[0], held(input[44]));
    EXPECT_FLOAT_EQ(next[19], held(input[45]));
    // Ten held stereo frames fill samples 0 to 19, so sample 20 is the first one newly taken.
    EXPECT_FLOAT_EQ(next[20], held(0.9f));

    // Mono: dryWet weighs the untouched sample; the default pair leaves the sound practically as is.
    crusher->retroEffect(false);
    // Cleared so that the mono buffer starts with a fresh sample instead of values still held from
    // the stereo one.
    crusher->holdCount = 0;
    crusher->dryWet = 0.25f;
    std::vector<float> mono{0.5f, 0.3f};
    crusher->OnAudioFilterRead(mono.data(), 2, 1);
    EXPECT_NEAR(mono[0], 0.5f, 1e-6);
    EXPECT_NEAR(mono[1], 0.3f, 1e-6);

    // A depth of 0 shifts by 31 and wraps to a negative scale (a 32-bit shift).
    crusher->bitdepth = 0;
    crusher->dryWet = 1.0f;
    crusher->holdCount = 0;
    std::vector<float> wrapped{0.5f, 0.5f};
    crusher->OnAudioFilterRead(wrapped.data(), 2, 2);
    // 0.5 times the scale of -2147483648 is -1073741824; dividing by the same scale cancels the
    // sign and gives 0.5 again.
    EXPECT_FLOAT_EQ(wrapped[0], static_cast<float>(-1073741824) / -2147483648.0f);
}

// The Retro pickaxe switches on the pooled sources' bit-crushers; the sound mixed on the audio
// path is then held for eleven frames.
TEST_F(AudioManagerTest, RetroPickaxeCrushesThePooledSourcesOnTheAudioPath) {
    auto* m = StartManager();
    std::vector<float> ramp(4410);
    // A rising signal is needed here, because a constant clip would look held even without the
    // crusher.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 100) / 100.0f;
    auto clip = AudioClip::Create("ramp", 1, 44100, ramp);

    // Set before the play and without raising the switch event: the source reads the active
    // pickaxe when it is taken.
    PickaxeController::ActivePickaxe = Pickaxe::Retro;
    AudioSource* source = m->AudioSourcePool.front().get();
    AudioManager::Play(clip);
    auto* crusher = source->GetComponent<Bitcrusher>();
    ASSERT_TRUE(crusher->enabled());
    EXPECT_TRUE(source->HasFilter());
    Frames(1);  // started: it is the class-wide instance now
    EXPECT_EQ(Bitcrusher::bitCrusherInstance.get(), crusher);
    Bitcrusher::RetroEffect(true);

    engine::AudioRecorder rec;
    // 33 frames cover three blocks of eleven. The recording is interleaved stereo, so index f * 2
    // is the left channel.
    rec.Record(33);
    for (int f = 0; f < 33; ++f) {
        const float value = rec.samples[static_cast<size_t>(f) * 2];
        ASSERT_EQ(value, rec.samples[static_cast<size_t>(f / 11 * 11) * 2]) << f;
        // A whole number after scaling by 128 proves the quantising; the exact comparison holds
        // because 128 is a power of two.
        ASSERT_EQ(value * 128.0f, std::trunc(value * 128.0f)) << f;
    }
    EXPECT_NE(rec.samples[0], rec.samples[22 * 2]);

    // Another pickaxe: the source follows the switch also while it is free.
    RunFor(0.2);
    ASSERT_FALSE(source->gameObject()->activeSelf());
    PickaxeController::ActivePickaxe = Pickaxe::Wood;
    PickaxeController::PickaxeSwitched.Invoke();
    EXPECT_FALSE(crusher->enabled());
    EXPECT_FALSE(source->HasFilter());
}

// A source that has been used follows the pickaxe switches and the ocean effect while it sits
// free; one never used picks both up when it is first taken.
TEST_F(AudioManagerTest, UsedFreeSourcesFollowPickaxeSwitchesAndTheOcean) {
    auto* m = StartManager();
    AudioSource* used = m->AudioSourcePool.front().get();
    AudioSource* unused = m->AudioSourcePool.back().get();
    AudioManager::Play(ClipOf(0.05f));
    RunFor(0.2);
    ASSERT_FALSE(used->gameObject()->activeSelf());
    auto* usedCrusher = used->GetComponent<Bitcrusher>();
    auto* usedScript = used->GetComponent<AudioPoolChildScript>();
    auto* unusedCrusher = unused->GetComponent<Bitcrusher>();

    PickaxeController::ActivePickaxe = Pickaxe::Retro;
    PickaxeController::PickaxeSwitched.Invoke();
    // The flag and the event do different work: the event reaches sources already used, and the
    // flag is what a source reads when it is first taken.
    OceanEffectScript::IsEnabled = true;
    OceanEffectScript::OceanEffectStatus.Invoke(true);
    EXPECT_TRUE(usedCrusher->enabled());
    EXPECT_EQ(used->volume(), usedScript->OceanVolume);
    EXPECT_TRUE(usedScript->ChildAudioLowPassFilterEnabled && usedScript->ChildAudioDistortFilterEnabled);
    EXPECT_FALSE(unusedCrusher->enabled());
    EXPECT_EQ(unused->volume(), 1.0f);

    // The free source is taken again: it sounds crushed and underwater from its first sample.
    for (int i = 0; i < 99; ++i) AudioManager::Play(ClipOf(1.0f));
    EXPECT_TRUE(unused->gameObject()->activeSelf());
    EXPECT_TRUE(unusedCrusher->enabled());
    EXPECT_TRUE(unused->HasFilter());
    EXPECT_EQ(unused->volume(), unused->GetComponent<AudioPoolChildScript>()->OceanVolume);

    OceanEffectScript::IsEnabled = false;
    OceanEffectScript::OceanEffectStatus.Invoke(false);
    PickaxeController::ActivePickaxe = Pickaxe::Wood;
    PickaxeController::PickaxeSwitched.Invoke();
    EXPECT_FALSE(usedCrusher->enabled());
    EXPECT_EQ(used->volume(), 1.0f);
    EXPECT_FALSE(usedScript->ChildAudioLowPassFilterEnabled || usedScript->ChildAudioDistortFilterEnabled);
}

TEST_F(AudioManagerTest, DelayPlayGivesBackTheHeldSourceBeforeBorrowingAnother) {
    auto* m = StartManager();
    auto* player = GameObject::Create("Player")->AddComponent<AudioDelayPlay>();
    // 25 rounds against a pool of ten: keeping one source per round would leave none to borrow at
    // i = 10.
    for (int i = 0; i < 25; ++i) {
        if (i % 2) {
            player->PlayerInterruptableAudioLoop(ClipOf(1));
        } else {
            player->PlayInterruptableAudio(ClipOf(1));
        }
        ASSERT_TRUE(player->interruptableAudioSourceInstance) << i;
        EXPECT_TRUE(player->interruptableAudioSourceInstance->isPlaying());
        // A returned source is available again only in the next frame, so each round needs one.
        Frames(1);
    }
    // The last round, i = 24, is even and so a plain play; the loop flag of the round before must
    // not carry over.
    EXPECT_TRUE(player->interruptableAudioSourceInstance->loop() == false);
    EXPECT_EQ(m->InterruptableAudioSourcePool.size(), 9u);

    // Stopping, then destroying, gives the source back once.
    player->StopInterruptableAudio();
    engine::Object::Destroy(player->gameObject());
    Frames(2);
    EXPECT_EQ(m->InterruptableAudioSourcePool.size(), 10u);
}

TEST_F(AudioManagerTest, DelayPlayOnStartAndItsDestructionGiveBack) {
    auto* m = StartManager();
    auto* go = GameObject::Create("Delayed");
    auto* player = go->AddComponent<AudioDelayPlay>();
    // The fields are set before the first frame because the component acts on them when it starts.
    player->AudioClipToPlay = ClipOf(2);
    player->DelayToPlayAudioClip = 0.5f;
    player->IsInterruptableAudioSource = true;
    player->IsLoop = true;
    Frames(1);
    // The source is borrowed at the start and held silent through the delay.
    ASSERT_TRUE(player->audioSourceToUse);
    EXPECT_FALSE(player->audioSourceToUse->isPlaying());
    RunFor(0.6);
    EXPECT_TRUE(player->audioSourceToUse->isPlaying());
    EXPECT_TRUE(player->audioSourceToUse->loop());
    player->PlayInterruptableAudio(ClipOf(1));
    // Two sources are out, the delayed one and the one for the direct call, which leaves 8 of 10.
    // Destroying the player must return both and stop the loop.
    EXPECT_EQ(m->InterruptableAudioSourcePool.size(), 8u);
    engine::Object::Destroy(go);
    Frames(2);
    EXPECT_EQ(m->InterruptableAudioSourcePool.size(), 10u);
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(AudioManagerTest, AnimationStateSoundGetsASourceEveryTime) {
    auto* m = StartManager();
    auto* go = GameObject::Create("Animated");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddState({"Idle", 0, "", nullptr});
    animator->AddState({"Spin", 0, "", nullptr});
    auto* sound = go->AddComponent<AudioOnStateChangeBehavior>();
    sound->StateName = "Spin";
    sound->AudioToPlay = ClipOf(1);
    sound->ShouldBeInterruptableAudio = true;
    Frames(1);
    // One round more than the pool has sources, so a source lost on leaving the state would make
    // the last round fail.
    for (int i = 0; i < 11; ++i) {
        animator->Play("Spin");
        ASSERT_TRUE(sound->InterruptableAudioSource) << i;
        EXPECT_TRUE(sound->InterruptableAudioSource->isPlaying());
        animator->Play("Idle");
        EXPECT_FALSE(sound->InterruptableAudioSource);
        Frames(1);
    }
    EXPECT_EQ(m->InterruptableAudioSourcePool.size(), 10u);
}

TEST_F(AudioManagerTest, AudibleSfxPlaysItsClipsAfterTheirDelaysOnItsOwnSource) {
    StartManager();
    auto* go = GameObject::Create("Sfx");
    auto* own = go->AddComponent<AudioSource>();
    // Keeps the source quiet until the effect component starts it, so the checks see only that
    // component's plays.
    own->playOnAwake = false;
    auto* sfx = go->AddComponent<AudibleSFX>();
    sfx->EffectsToPlay = {ClipOf(0.05f), ClipOf(0.05f)};
    sfx->Delays = {0.2f, 0.3f};
    sfx->AudioSourceToUse = own;
    Frames(1);
    EXPECT_FALSE(own->isPlaying());
    RunFor(0.25);
    EXPECT_TRUE(own->isPlaying());
    engine::AudioRecorder rec;
    // 4410 frames are 0.1 s, twice the clip's length, so the source has fallen silent before the
    // second clip is checked.
    rec.Record(4410);  // the first clip plays out
    EXPECT_FALSE(own->isPlaying());
    RunFor(0.3);
    EXPECT_TRUE(own->isPlaying());
}

TEST_F(AudioManagerTest, RunicSoundsAreLoadedOnFirstUseAndKept) {
    auto* m = StartManager();
    EXPECT_FALSE(m->RunicAdd);
    AudioSource* next = m->AudioSourcePool.front().get();
    AudioManager::PlayRunicAdd();
    ASSERT_TRUE(m->RunicAdd);
    EXPECT_EQ(m->RunicAdd->name, "Audio/PrestigeAndRunic/RunicPopupAdd");
    EXPECT_EQ(next->clip(), m->RunicAdd);
    // Kept to compare after the second call, which must reuse this clip and not load another.
    auto kept = m->RunicAdd;
    AudioManager::PlayRunicAdd();
    EXPECT_EQ(m->RunicAdd, kept);

    next = m->AudioSourcePool.front().get();
    AudioManager::PlayRunicRemove();
    ASSERT_EQ(m->RunicRemove.size(), 3u);
    // The file names count from 1 while the vector counts from 0, so index 1 holds the name ending
    // in 2.
    EXPECT_EQ(m->RunicRemove[1]->name, "Audio/PrestigeAndRunic/RunicRemove2");
    EXPECT_NE(std::find(m->RunicRemove.begin(), m->RunicRemove.end(), next->clip()), m->RunicRemove.end());
}

TEST_F(AudioManagerTest, OceanStateSetsTheVolumeAndUnderwaterFiltersOfASourceAtActivation) {
    auto* m = StartManager();
    // Only the flag is set and no event is raised, so the volume and filters below must come from
    // the source reading it on being taken.
    OceanEffectScript::IsEnabled = true;
    AudioSource* source = m->AudioSourcePool.front().get();
    AudioManager::Play(ClipOf(0.05f));
    auto* script = source->GetComponent<AudioPoolChildScript>();
    EXPECT_EQ(source->volume(), script->OceanVolume);
    EXPECT_TRUE(script->ChildAudioLowPassFilterEnabled && script->ChildAudioDistortFilterEnabled);
    // Called directly, this undoes the effect on a single source: volume back to 1 and both
    // filters off, even with the static flag still on.
    script->ShouldEnableOceanAudioFilters(false);
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_FALSE(script->ChildAudioLowPassFilterEnabled || script->ChildAudioDistortFilterEnabled);
}

} // namespace
