/*
 * Plays generated clips through AudioSource and AudioMixer and checks the mixed samples by number.
 * The recorder pulls a given count of output frames from the mixer and appends them as interleaved
 * stereo, so frame n of a recording starts 2n samples after the index that Record returned. In
 * these tests a playhead moves because frames are mixed, not because time passes. The last test
 * leaves the recorder out and mixes on a second thread while sources are created and destroyed.
 */
#include <atomic>
#include <cmath>
#include <set>
#include <thread>

#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioMixer;
using engine::AudioRecorder;
using engine::AudioSource;
using engine::GameObject;

namespace {

// A clip holding one value in every sample, so that what the mixer produces is easy to predict.
std::shared_ptr<AudioClip> Flat(float value, int frames, int rate = 44100, int channels = 1) {
    // A frame holds one sample per channel, so 1000 frames in 2 channels take 2000 values.
    return AudioClip::Create("flat", channels, rate, std::vector<float>(static_cast<size_t>(frames * channels), value));
}

// Sample i of a ramp clip is i / 1000.
std::shared_ptr<AudioClip> Ramp(int frames, int rate = 44100) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
    return AudioClip::Create("ramp", 1, rate, std::move(s));
}

// The mixer is static and outlives a test, so it is reset on both sides: before, to start
// MixedFrames and the playing sources afresh, and after, to leave nothing behind for the next
// test. Its reset sits inside the engine's own set-up and tear-down.
class AudioTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioMixer::ResetForTests();
    }
    void TearDown() override {
        AudioMixer::ResetForTests();
        EngineTest::TearDown();
    }
    AudioSource* NewSource(std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::Create("Source")->AddComponent<AudioSource>();
        // Keeps the source silent until a test calls Play or PlayOneShot; the activation test
        // turns the flag back on to check the automatic start.
        s->playOnAwake = false;
        s->set_clip(std::move(clip));
        return s;
    }
    AudioRecorder rec;
};

TEST_F(AudioTest, PlaceholderClipsAreDeterministicAudibleAndDistinctPerName) {
    auto a = AudioClip::Placeholder("Audio/gui/click");
    auto again = AudioClip::Placeholder("Audio/gui/click");
    EXPECT_EQ(a->samples, again->samples);
    EXPECT_EQ(a->name, "Audio/gui/click");

    std::set<std::vector<float>> seen;
    for (const char* name : {"Audio/gui/click", "Audio/gui/clicksmall", "Audio/gui/snap", "Audio/gui/hurt",
                             "Audio/chest/chestopen", "Audio/Blocks/CritHit1", "Audio/Blocks/CritHit2",
                             "Audio/Blocks/CritHit3", "Audio/Furnace/ding", "Audio/Furnace/flick"}) {
        auto clip = AudioClip::Placeholder(name);
        EXPECT_GE(clip->length(), 0.079f) << name;
        EXPECT_LE(clip->length(), 0.601f) << name;
        // The peak bounds say that a placeholder can be heard, above 0.05, and stays within full
        // scale, at most 1.
        float peak = 0;
        for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // The set holds the sample data of the earlier names, so insert reports false when two
        // names give identical sound.
        EXPECT_TRUE(seen.insert(clip->samples).second) << name << " sounds like another clip";
    }
}

TEST_F(AudioTest, EveryPathUnderAudioResolvesToItsPlaceholderOnce) {
    AudioClip::RegisterPlaceholderLoader();
    auto clip = engine::Resources::Load<AudioClip>("Audio/Pickaxe/upgrade");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, AudioClip::Placeholder("Audio/Pickaxe/upgrade")->samples);
    // The second load must return the same object, not an equal copy, and the lookup count stays
    // at 1 across both loads.
    EXPECT_EQ(engine::Resources::Load<AudioClip>("Audio/Pickaxe/upgrade"), clip);
    EXPECT_EQ(engine::Resources::LookupCount("Audio/Pickaxe/upgrade"), 1);
    // The bare prefix names no clip, and a path outside Audio/ is not for this loader, so both
    // come back empty.
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Audio/"));
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Textures/GUI/whiteborder80"));
}

TEST_F(AudioTest, PlayingSourceIsMixedIntoEveryChannelAndItsTimeFollowsTheMixedFrames) {
    auto* s = NewSource(Flat(0.5f, 100));
    EXPECT_FALSE(s->isPlaying());
    // Recording before Play gives silence, but these 10 frames still count in the mixer's total.
    rec.Record(10);
    EXPECT_EQ(rec.Peak(), 0.0f);

    s->Play();
    EXPECT_TRUE(s->isPlaying());
    size_t from = rec.Record(60);
    for (size_t i = from; i < rec.samples.size(); ++i) ASSERT_FLOAT_EQ(rec.samples[i], 0.5f) << i;
    EXPECT_FLOAT_EQ(s->time(), 60.0f / 44100.0f);

    // The clip ends within the next buffer: the rest of it is silent and the source stops.
    from = rec.Record(60);
    // Of the clip's 100 frames 60 are used up, so 40 remain: frame 39 of this buffer is the last
    // one heard, read here in its second channel, and frame 40 is the first silent one.
    EXPECT_FLOAT_EQ(rec.samples[from + 2 * 39 + 1], 0.5f);
    EXPECT_EQ(rec.samples[from + 2 * 40], 0.0f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    // 10 + 60 + 60 frames: the mixer counts what it puts out, silent or not.
    EXPECT_EQ(AudioMixer::MixedFrames(), 130);
}

TEST_F(AudioTest, PitchSampleRateAndLoopSetHowFastAndHowLongTheClipPlays) {
    struct Case {
        const char* what;
        int clipRate;
        float pitch;
        float listenerPitch;
        // Clip rate / 44100 × pitch × listener pitch; for "both" that is 0.5 × 2 × 2 = 2.
        double framesPerOutputFrame;
    };
    for (const Case& c : {Case{"plain", 44100, 1, 1, 1}, Case{"pitch 2", 44100, 2, 1, 2},
                          Case{"listener pitch 0.5", 44100, 1, 0.5f, 0.5}, Case{"half-rate clip", 22050, 1, 1, 0.5},
                          Case{"both", 22050, 2, 2, 2}}) {
        AudioListener::pitch = c.listenerPitch;
        auto* s = NewSource(Ramp(10000, c.clipRate));
        s->set_pitch(c.pitch);
        s->Play();
        // Empties the recorder so that the fixed index 20 below is frame 10 of this case, first
        // channel.
        rec.Clear();
        rec.Record(100);
        // time() is in seconds of the clip, so frames are divided by the clip's own rate: the
        // half-rate clip advances 50 frames in 100 output frames, and 50 / 22050 is about 2.27 ms.
        EXPECT_NEAR(s->time(), 100 * c.framesPerOutputFrame / c.clipRate, 1e-6) << c.what;
        // Frame 10 of the output sits at clip frame 10 × rate, linearly interpolated.
        EXPECT_NEAR(rec.samples[20], 10 * c.framesPerOutputFrame / 1000.0, 1e-5) << c.what;
        // The ramp is far from its end and would be mixed into the next case's samples if its
        // source stayed.
        engine::Object::DestroyImmediate(s->gameObject());
    }

    // The listener's pitch is static and still 2 from the last case; the loop check needs one clip
    // frame per output frame.
    AudioListener::pitch = 1.0f;
    auto* looping = NewSource(Flat(0.25f, 30));
    looping->set_loop(true);
    looping->Play();
    rec.Clear();
    rec.Record(100);
    EXPECT_TRUE(looping->isPlaying());
    // The last sample of 100 frames lies in the fourth pass over the 30-frame clip: three passes
    // take 90, which leaves the playhead at frame 10.
    EXPECT_FLOAT_EQ(rec.samples[199], 0.25f);
    EXPECT_NEAR(looping->time(), 10.0 / 44100.0, 1e-7);
}

TEST_F(AudioTest, SourceAndMasterVolumesScaleAndTheSumIsLimited) {
    auto* a = NewSource(Flat(0.6f, 1000));
    auto* b = NewSource(Flat(0.6f, 1000));
    a->set_volume(0.5f);
    a->Play();
    rec.Record(1);
    // 0.6 × 0.5 from the source's own volume.
    EXPECT_FLOAT_EQ(rec.samples[0], 0.3f);

    b->Play();
    size_t from = rec.Record(1);
    // The sources add up: 0.3 + 0.6.
    EXPECT_FLOAT_EQ(rec.samples[from], 0.9f);

    AudioListener::volume = 0.5f;
    from = rec.Record(1);
    // The listener's volume scales the sum: 0.9 × 0.5.
    EXPECT_FLOAT_EQ(rec.samples[from], 0.45f);

    AudioListener::volume = 1.0f;
    a->set_volume(3.0f);  // clamped to 1
    EXPECT_EQ(a->volume(), 1.0f);
    from = rec.Record(1);
    // Both sources now give 0.6, and their sum of 1.2 is held at 1.
    EXPECT_EQ(rec.samples[from], 1.0f);
}

TEST_F(AudioTest, OneShotsOverlayWithoutTouchingTheClipAndStopEndsThem) {
    auto* s = NewSource(Flat(0.1f, 1000));
    s->PlayOneShot(Flat(0.2f, 10), 0.5f);
    s->PlayOneShot(Flat(0.2f, 20));
    // One-shots alone make the source count as playing; its own clip has not been started, which
    // is why time() stays 0 below.
    EXPECT_TRUE(s->isPlaying());
    rec.Record(15);
    EXPECT_FLOAT_EQ(rec.samples[0], 0.3f);   // 0.1 + 0.2
    // Index 24 is frame 12, past the first one-shot's 10 frames and within the second's 20.
    EXPECT_FLOAT_EQ(rec.samples[24], 0.2f);  // the first one has ended
    EXPECT_EQ(s->time(), 0.0f);
    // Brings the total to 25 frames, past the end of both one-shots.
    rec.Record(10);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->PlayOneShot(Flat(0.2f, 1000));
    // Stop has to silence the clip and the one-shot together, both of which have most of their
    // 1000 frames left.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    size_t from = rec.Record(10);
    EXPECT_EQ(rec.Peak(from), 0.0f);
}

TEST_F(AudioTest, PauseHoldsThePlayheadAndPlayStartsOver) {
    auto* s = NewSource(Ramp(1000));
    s->Play();
    rec.Record(100);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    size_t from = rec.Record(50);
    EXPECT_EQ(rec.Peak(from), 0.0f);
    // The 50 frames mixed during the pause do not move the playhead.
    EXPECT_NEAR(s->time(), 100.0 / 44100.0, 1e-7);
    s->UnPause();
    from = rec.Record(1);
    // The clip resumes at frame 100, whose ramp value is 100 / 1000.
    EXPECT_NEAR(rec.samples[from], 0.1f, 1e-6);
    s->Play();
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, SourcesOnlyPlayWhileActiveAndPlayOnAwakeStartsThem) {
    auto* s = NewSource(Flat(0.5f, 1000));
    s->gameObject()->SetActive(false);
    s->Play();
    // Play on an inactive object is dropped: the source does not play.
    EXPECT_FALSE(s->isPlaying());

    // Set while the object is inactive, because the flag takes effect when the object becomes
    // active.
    s->playOnAwake = true;
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);  // deactivating stops it
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, FilterProcessesOnlyItsOwnSourcesBuffer) {
    auto* filtered = NewSource(Flat(0.2f, 1000, 44100, 2));
    auto* plain = NewSource(Flat(0.1f, 1000));
    int seenChannels = 0, seenCount = 0;
    filtered->SetFilter([&](float* data, int count, int channels) {
        seenChannels = channels;
        seenCount = count;
        // Negating the buffer tells a filter on one source from a filter on the whole mix, which
        // would turn the plain source's 0.1 negative too.
        for (int i = 0; i < count; ++i) data[i] *= -1.0f;
    });
    filtered->Play();
    plain->Play();
    rec.Record(8);
    EXPECT_EQ(seenChannels, 2);
    // The filter's count is in samples, not frames: 8 frames × 2 channels.
    EXPECT_EQ(seenCount, 16);
    EXPECT_FLOAT_EQ(rec.samples[5], -0.1f);  // -0.2 + 0.1

    filtered->SetFilter(nullptr);
    EXPECT_FALSE(filtered->HasFilter());
    size_t from = rec.Record(1);
    EXPECT_FLOAT_EQ(rec.samples[from], 0.3f);
}

// The device thread mixes while the main thread plays, changes and destroys sources.
TEST_F(AudioTest, MixingOnAnotherThreadWhileSourcesComeAndGo) {
    std::atomic<bool> stop{false};
    // The buffer belongs to this thread, and the loop mixes without a break so that its calls fall
    // at varying points of the main thread's work.
    std::thread device([&] {
        std::vector<float> buffer(256 * 2);
        while (!stop) AudioMixer::Mix(buffer.data(), 256);
    });
    while (AudioMixer::MixedFrames() == 0) std::this_thread::yield();
    auto clip = Flat(0.1f, 50);
    // Loop, pitch and pause vary by 2 and 3, so the combinations repeat after 6 rounds. No sample
    // is compared; the test is about both threads getting through.
    for (int round = 0; round < 200; ++round) {
        auto* s = NewSource(clip);
        s->set_loop(round % 2 == 0);
        s->set_pitch(1.0f + static_cast<float>(round % 3));
        s->Play();
        s->PlayOneShot(clip);
        s->SetFilter([](float* data, int count, int) { data[count - 1] *= 0.5f; });
        if (round % 3 == 0) s->Pause();
        // The source goes while its clip, one-shot and filter may still be in use by the mixing
        // thread.
        engine::Object::DestroyImmediate(s->gameObject());
        Frames(1);
    }
    stop = true;
    device.join();
    EXPECT_GT(AudioMixer::MixedFrames(), 0);
}

} // namespace
