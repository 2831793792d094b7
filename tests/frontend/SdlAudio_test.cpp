#include "frontend/SdlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/AudioMixer.h"
#include "support/EngineTest.h"

namespace {

class SdlAudioTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AudioMixer::ResetForTests();
    }
    void TearDown() override {
        engine::AudioMixer::ResetForTests();
        EngineTest::TearDown();
    }
};

// With the dummy driver the device exists without a sound card.
TEST_F(SdlAudioTest, OpenedDevicePullsFromTheMixerUntilClosed) {
    frontend::SdlAudioOutput audio;
    ASSERT_TRUE(audio.Open(48000, 2, 512)) << audio.LastError();
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_EQ(engine::AudioMixer::outputSampleRate(), audio.sampleRate());
    EXPECT_EQ(engine::AudioMixer::outputChannels(), audio.channels());

    // The device thread pulls at its own pace; wait for its first buffers, with a generous limit.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::AudioMixer::MixedFrames() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_GT(engine::AudioMixer::MixedFrames(), 0);

    audio.Close();
    EXPECT_FALSE(audio.IsOpen());
    const auto afterClose = engine::AudioMixer::MixedFrames();
    audio.Close();  // harmless twice
    EXPECT_EQ(engine::AudioMixer::MixedFrames(), afterClose);
}

} // namespace
