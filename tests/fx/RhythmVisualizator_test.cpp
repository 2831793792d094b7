// The rhythm visualiser: bars made only where they are drawn, the missing-tag warning, bars that
// jump with a loud track's spectrum and sink no lower than 0.11, the colour's 3-s cycle, and the
// beat clock's interval (which only a track that was not yet playing starts).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "fx/RhythmVisualizator.h"
#include "support/EngineTest.h"

namespace {

// Feeds the visualiser a made-up track and follows it from the clip through the mixer to the
// height of the bars, which is read as their y scale. Bars, track and warnings come as soon as the
// object is switched on, so the settings go in while it is still inactive. Tests that need the
// sound heard move time with Play, which mixes the audio for a frame before running it; the colour
// test uses RunFor, as its cycle depends on time alone.
class RhythmVisualizatorTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Bars are made at this level; at level 0 there would be none, and the tests that measure
        // them would have nothing to read.
        engine::QualitySettings::SetQualityLevel(2);
    }
    static std::shared_ptr<engine::Template> Bar(bool tagged) {
        auto t = std::make_shared<engine::Template>();
        // The lambda runs after Bar has returned, so it must hold its own copy of tagged; a
        // reference would point to a parameter that is gone.
        t->build = [tagged](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Bar", parent);
            if (tagged) go->tag = RhythmVisualizator::kBarTag;
            go->AddComponent<engine::Renderer>()->drawShape = false;
            return go;
        };
        return t;
    }
    // A second of a 60 Hz sine at full scale on both channels, or of silence.
    static std::shared_ptr<engine::AudioClip> Tone(float amplitude) {
        constexpr int kRate = 44100;
        // Two floats for each moment, left and then right, side by side: 44100 * 2 = 88200 for the
        // second of sound.
        std::vector<float> samples(kRate * 2);
        for (int i = 0; i < kRate; ++i)
            samples[2 * i] = samples[2 * i + 1] = amplitude * std::sin(2 * 3.14159265f * 60 * i / kRate);
        return engine::AudioClip::Create("tone", 2, kRate, std::move(samples));
    }
    RhythmVisualizator* Visualiser(bool tagged = true, std::shared_ptr<engine::AudioClip> clip = Tone(1)) {
        engine::GameObject* go = engine::GameObject::Create("Visualiser");
        // Kept inactive while it is filled in, so that switching it on finds the bar template and
        // the clip; otherwise it would start without them and turn itself off, as the bare one in
        // the warning test does.
        go->SetActive(false);
        auto* v = go->AddComponent<RhythmVisualizator>();
        v->soundBarPrefab = Bar(tagged);
        v->audioClipToPlay = std::move(clip);
        v->cameraControl = false;
        v->breakBlocksOnBeat = false;
        go->SetActive(true);
        return v;
    }
    // Frames with the sound mixed as a device would mix it.
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            // Mixing comes first, so the frame that follows has fresh sound to read. At an output
            // rate of 44100 this is 735 sample frames for each 1/60 s.
            recorder.Record(engine::AudioMixer::outputSampleRate() / 60);
            Frames(1);
        }
    }
    float Tallest(const RhythmVisualizator* v) const {
        // With no bars this gives 0, and Lowest gives 1e9; neither can pass for the floor of 0.11.
        float h = 0;
        for (const auto& bar : v->soundBars) h = std::max(h, bar->transform()->localScale.y);
        return h;
    }
    float Lowest(const RhythmVisualizator* v) const {
        float h = 1e9f;
        for (const auto& bar : v->soundBars) h = std::min(h, bar->transform()->localScale.y);
        return h;
    }
    engine::AudioRecorder recorder;
};

TEST_F(RhythmVisualizatorTest, AtQualityZeroNoBarsAreMadeButTheTrackPlays) {
    engine::QualitySettings::SetQualityLevel(0);
    RhythmVisualizator* v = Visualiser();
    EXPECT_FALSE(v->hasCreatedSoundBars);
    EXPECT_TRUE(v->soundBars.empty());
    ASSERT_TRUE(v->audioSource);
    EXPECT_TRUE(v->audioSource->isPlaying());
}

TEST_F(RhythmVisualizatorTest, BarsWithoutTheTagSwitchItOffWithTheSecondWarning) {
    // Clears what was logged before, so the warnings found below come from this test.
    engine::Debug::ClearCaptured();
    RhythmVisualizator* v = Visualiser(false);
    EXPECT_FALSE(v->enabled());
    EXPECT_TRUE(engine::Debug::Contains(RhythmVisualizator::kNoTagWarning));
    // This one sits on an active object and has no template at all, which is a case apart from
    // bars without the tag and has its own warning.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<RhythmVisualizator>();
    EXPECT_FALSE(bare->enabled());
    EXPECT_TRUE(engine::Debug::Contains(RhythmVisualizator::kNoTemplateWarning));
}

TEST_F(RhythmVisualizatorTest, BarsJumpWithTheSpectrumAndSinkSmoothlyNoLowerThanTheirFloor) {
    RhythmVisualizator* v = Visualiser();
    ASSERT_EQ(v->soundBars.size(), static_cast<size_t>(RhythmVisualizator::kBarCount));
    EXPECT_TRUE(v->songEnded) << "the track was playing when the bars were made: no beats";
    Play(0.5);
    const float loud = Tallest(v);
    EXPECT_GT(loud, 1.0f) << "a loud bass tone lifts the bass bars";
    EXPECT_FLOAT_EQ(Lowest(v), 0.11f) << "the treble bars, far from 60 Hz, rest on their floor";
    v->audioSource->set_volume(0);
    // About six frames after the sound is cut: long enough for the tallest bar to come down, too
    // short for it to reach the floor.
    Play(0.1);
    const float falling = Tallest(v);
    EXPECT_LT(falling, loud);
    EXPECT_GT(falling, 0.11f) << "it sinks, it does not drop";
    Play(2.0);
    EXPECT_FLOAT_EQ(Tallest(v), 0.11f);
}

TEST_F(RhythmVisualizatorTest, TheColourMovesOnEveryThreeSeconds) {
    // A silent track shows that the colour moves by time and not by the sound.
    RhythmVisualizator* v = Visualiser(true, Tone(0));
    std::vector<int32_t> seen{v->posColor};
    RunFor(0.5, 0.1);  // between the changes, which come at the first frame past each 3 s
    // The samples fall near 3.5, 6.5, 9.5 and 12.5 s, half a second after a change; the fourth
    // shows the wrap from 3 to 0.
    for (int i = 0; i < 4; ++i) {
        RunFor(3.0, 0.1);
        seen.push_back(v->posColor);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 3, 0})) << "yellow, blue, red, orange, yellow";
}

TEST_F(RhythmVisualizatorTest, TheBeatClockTicksAtTheTempoAndTheScaleDividesIt) {
    struct Case {
        const char* name;
        RhythmVisualizator::RhythmScale scale;
        float interval;
    };
    // At 88 beats a minute the interval is 60 / 88 = 0.682 s; x200 halves it to 0.341 s.
    const Case cases[] = {{"Normal", RhythmVisualizator::RhythmScale::Normal, 60.0f / 88},
                          {"x200", RhythmVisualizator::RhythmScale::x200, 30.0f / 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGame();
        // Set again because FreshGame has begun a new game since SetUp chose the level.
        engine::QualitySettings::SetQualityLevel(2);
        RhythmVisualizator* v = Visualiser(true, Tone(0));
        v->rhythmScale = c.scale;
        // The object is already switched on, so a new scale in the field has to be turned into the
        // interval by this call.
        v->ReturnScale();
        v->songEnded = false;  // as a track started by the bars' making runs it
        Play(0.05);
        ASSERT_EQ(v->actualBPM, 1) << "the first beat comes at once";
        const float afterFirst = v->nextBPMTime;
        EXPECT_NEAR(afterFirst, c.interval + 0.2f, 0.001f) << "the first interval carries the offset";
        // The 0.05 s already played is taken off, so play ends two and a half intervals after the
        // second beat. For Normal the beats come at 0, 0.882, 1.564 and 2.245 s and the end is
        // near 2.59 s, before the fifth at 2.927 s.
        Play(afterFirst + 2.5 * c.interval - 0.05);
        EXPECT_EQ(v->actualBPM, 4);
        // The next time grows by the interval from the planned beat, not from the frame that
        // noticed it. Counted from the frame, it could slip by up to 0.017 s a beat, far more than
        // the 0.001 allowed.
        EXPECT_NEAR(v->nextBPMTime - afterFirst, 3 * c.interval, 0.001f);
    }
}

} // namespace
