#pragma once
// The music visualiser: 150 bars that jump with the spectrum of the track it plays (the left
// channel drives the bass half, the right the treble half), the bars' colour cycling every 3 s,
// particles sprayed on the beat, and a beat clock of its own from a tempo in beats per minute
// that breaks one block on each beat (unless its owner breaks on its beats itself). It may also
// steer and orbit the main camera. The bars are copies of a template tagged "SoundBar", laid out in
// the visualiser's own space and drawn in a band over the mining field. Settings come with the
// scene; the defaults are the scene's usual ones.
//
// Sections: settings and state, lifecycle, layout, frame, beat clock, tap tempo.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSpectrum.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class DrawList;
class ParticleEmitter;
class Template;
} // namespace engine

#define TW_RHYTHM_BARS_FORM_MEMBERS(X) X(Line, 0) X(Circle, 1) X(ExpansibleCircle, 2)
#define TW_RHYTHM_SCALE_MEMBERS(X) X(x25, 0) X(x50, 1) X(Normal, 2) X(x150, 3) X(x200, 4)
#define TW_RHYTHM_CHANNELS_MEMBERS(X) X(n512, 0) X(n1024, 1) X(n2048, 2) X(n4096, 3) X(n8192, 4)

class RhythmVisualizator : public engine::Component {
public:
    TW_NESTED_ENUM(BarsForm, int32_t, TW_RHYTHM_BARS_FORM_MEMBERS)
    TW_NESTED_ENUM(RhythmScale, int32_t, TW_RHYTHM_SCALE_MEMBERS)
    TW_NESTED_ENUM(Channels, int32_t, TW_RHYTHM_CHANNELS_MEMBERS)

    static constexpr int32_t kBarCount = 150;
    static constexpr const char* kBarTag = "SoundBar";
    static constexpr const char* kNoTemplateWarning = "Please assign Sound Bar Prefab to the script";
    static constexpr const char* kNoTagWarning =
        "Please add the tag SoundBar in the editor. Edit > Project Settings > Tags and Layers > Tags > and create it, "
        "then assign that tag to the SoundBarPrefab";
    static constexpr float kColorSeconds = 3.0f;
    static constexpr int kLayerOrder = 140;  // over the field, under the particles and the screens

    // ---- settings ----
    std::shared_ptr<engine::Template> soundBarPrefab;
    engine::Handle<engine::AudioSource> audioSource;  // its own when empty
    engine::Handle<engine::AudioSource> metronomeTick;
    std::shared_ptr<engine::AudioClip> audioClipToPlay;
    bool cameraControl = true;
    bool rotateCamera = false;
    float velocity = 15, distance = 40, fieldOfView = 60, length = 25;
    BarsForm form = BarsForm::Line;
    bool rhythmParticles = true;
    int32_t amountToEmit = 100;
    RhythmScale rhythmScale = RhythmScale::Normal;
    float rhythmSensibility = 4;
    float BPM = 88;
    float offsetMS = 200;
    float bassSensibility = 40, bassHeight = 1.5f, bassHorizontalScale = 1, bassOffset = 0;
    float trebleSensibility = 80, trebleHeight = 1.35f, trebleHorizontalScale = 3, trebleOffset = 67;
    float globalScale = 3;
    float smoothVelocity = 10;
    Channels channels = Channels::n4096;
    engine::FFTWindow method = engine::FFTWindow::Blackman;
    bool particles = true;
    float minParticleSensibility = 1.5f;
    bool changeColor = true;
    engine::Color color1{1, 0.92f, 0.016f, 1}, color2{0, 0, 1, 1}, color3{1, 0, 0, 1}, color4{1, 0.56f, 0, 1};
    // Off for an owner that breaks a block on each of its own beats, so no beat breaks twice.
    bool breakBlocksOnBeat = true;
    // Where the bars are drawn, in screen pixels (top-left origin); empty: a band over the lower
    // part of the mining field.
    engine::Rect drawArea;

    // ---- state ----
    std::vector<engine::Handle<engine::GameObject>> soundBars;
    int32_t numberOfBars = 0;
    engine::Handle<engine::ParticleEmitter> rhythmParticleSystem;
    int32_t channelValue = 4096;
    float sca = 1, escRhythm = 1;
    float waitRhythm = 0, waitRhythm2 = 0;
    float nextBPMTime = 0;
    int32_t actualBPM = 0;
    float lastOffsetMS = 0;
    bool MsUpdated = false, initiated = false, rhythm = true, ready = false, songEnded = true, hasCreatedSoundBars = false;
    int32_t halfBarsValue = kBarCount / 2;
    int32_t posColor = 0;
    float timeChange = kColorSeconds;
    engine::Color newColor;
    std::array<float, 3> taps{};
    int32_t tap = 1;
    float average = 0, lastBPM = 0, newBPM = 0;
    engine::Handle<engine::GameObject> mainCameraReference;

    // ---- operations for scene buttons ----
    void TapBPM();
    void ReturnScale();
    void UpdateChannels();
    void NextColor();
    // Takes the current BPM into the beat clock.
    void MSDelay();

    // Its local x beside the mining field (the tap area's first corner, ten times over, and 44).
    void PlaceBesideField();
    // The track's time, its loops counted: what the beat clock runs on.
    double TrackTime() const { return trackTime_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CreateSoundBars();
    void LayOut();
    void UpdateBars(float dt);
    void UpdateHalf(const std::vector<float>& spectrum, int32_t first, float sensibility, float offset, float horizontal,
                    float height, bool setsReady, float dt);
    void UpdateColor(float dt);
    void BeatClock();
    void FollowTrackTime();
    void Draw(engine::DrawList& list) const;
    engine::Rect Area() const;

    // Each bar's sparks, found once when the bars are made.
    std::vector<engine::Handle<engine::ParticleEmitter>> barSparks_;
    std::vector<float> samples_, left_, right_;
    double trackTime_ = 0;
    float lastClipTime_ = 0;
    double lastTapTime_ = -1;
    int32_t tempos_ = 0;
    int layer_ = 0;
};
