/*
 * Turns the playing track's output into bar heights, colours and beats. Enabling starts the track,
 * creates the bars once and registers a draw layer; each Update then advances the track clock,
 * reshapes the bars from the two channels' spectra and, unless songEnded is set, runs the beat
 * clock. Bar transforms and renderers hold the visible state, which Draw later projects into a
 * screen band. The bass half arms the ready flag that the beat clock spends on a particle burst.
 */
#include "fx/RhythmVisualizator.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Render.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "mining/BlockLevelManager.h"
#include "mining/TapClickArea.h"

using engine::Vector3;

// ---- lifecycle ----

namespace {

// Once, when the bars are made: the scene's objects that carry the tag.
std::vector<engine::GameObject*> TaggedRhythmVisualizator(const std::string& tag) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true))
        if (t->gameObject()->CompareTag(tag)) found.push_back(t->gameObject());
    return found;
}

// The world x of the tap area's first corner (bottom left) on the field's plane.
float TapAreaCornerX() {
    const engine::CameraView view = engine::CameraView::MainOrDefault();
    const engine::Rect area = TapClickArea::rectTransform();
    const float screenH = static_cast<float>(engine::Screen::height);
    // The area's y counts from the top and the conversion wants it from the bottom, hence the
    // flip. The depth is the camera's distance from the plane z = 0.
    return view.ScreenToWorldPoint({area.x, screenH - area.yMax(), std::fabs(view.position.z)}).x;
}

// The turn that looks from `from` toward `to`.
engine::Quaternion LookFrom(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
    // Negated because a positive pitch looks down. From (0, 11, -55) to the origin, d is (0, -11,
    // 55), which gives yaw 0 and pitch about 11.3 degrees.
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
    return engine::Quaternion::Euler(pitch, yaw, 0);
}

engine::Renderer* BarRenderer(const engine::Handle<engine::GameObject>& bar) {
    return bar ? bar->GetComponent<engine::Renderer>() : nullptr;
}

} // namespace

void RhythmVisualizator::PlaceBesideField() {
    transform()->localPosition.x = std::fabs(TapAreaCornerX()) * 10.0f + 44.0f;
}

void RhythmVisualizator::OnEnable() {
    if (engine::Camera* main = engine::Camera::main()) mainCameraReference = main->gameObject();
    rhythmParticleSystem = gameObject()->GetComponentInChildren<engine::ParticleEmitter>(true);
    PlaceBesideField();
    if (!soundBarPrefab) {
        engine::Debug::LogWarning(kNoTemplateWarning);
        set_enabled(false);
        return;
    }
    halfBarsValue = kBarCount / 2;
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    if (engine::AudioSource* source = audioSource.get()) {
        source->KeepOutput(true);
        source->set_clip(audioClipToPlay);
        source->set_loop(true);
        source->Play();
        trackTime_ = 0;
        lastClipTime_ = 0;
    }
    // At the lowest quality no bars are made, and those made earlier are switched off; the choice
    // is taken again at each enabling.
    const bool drawn = engine::QualitySettings::GetQualityLevel() > 0;
    if (!hasCreatedSoundBars && drawn) CreateSoundBars();
    if (!isActiveAndEnabled()) return;  // the bars' tag was missing
    for (const auto& bar : soundBars)
        if (bar) bar->SetActive(drawn);
    // The layer's callback holds a handle instead of this, so a call after the component is gone
    // draws nothing.
    engine::Handle<RhythmVisualizator> self(this);
    layer_ = engine::Graphics::AddLayer(kLayerOrder, [self](engine::DrawList& list) {
        if (const RhythmVisualizator* v = self.get()) v->Draw(list);
    });
}

void RhythmVisualizator::OnDisable() {
    engine::Graphics::RemoveLayer(layer_);
    layer_ = 0;
    if (engine::AudioSource* source = audioSource.get()) {
        source->Stop();
        source->KeepOutput(false);
    }
}

void RhythmVisualizator::CreateSoundBars() {
    for (int32_t k = 0; k < kBarCount; ++k) {
        engine::GameObject* bar = engine::Object::Instantiate(*soundBarPrefab, transform());
        if (!bar) continue;
        bar->transform()->localPosition = {};
        bar->transform()->localRotation = {};
    }
    // Set before the tag search, so a failed search does not lead to another 150 copies at the
    // next enabling.
    hasCreatedSoundBars = true;
    soundBars.clear();
    // The bars come from a tag search of the scene, not from the copies just made, so their order
    // is the search's order and any other object with the tag joins them.
    for (engine::GameObject* go : TaggedRhythmVisualizator(kBarTag)) soundBars.emplace_back(go);
    numberOfBars = static_cast<int32_t>(soundBars.size());
    barSparks_.clear();
    // Kept parallel to soundBars, with an empty handle for a bar without sparks, because
    // UpdateHalf and UpdateColor use one index for both lists.
    for (const auto& bar : soundBars) barSparks_.emplace_back(bar->GetComponentInChildren<engine::ParticleEmitter>(true));
    if (soundBars.empty()) {
        engine::Debug::LogWarning(kNoTagWarning);
        set_enabled(false);
        return;
    }
    LayOut();
    MSDelay();
    engine::AudioSource* source = audioSource.get();
    if (source && !source->isPlaying()) {
        if (engine::ParticleEmitter* p = rhythmParticleSystem.get()) p->emit = true;
        source->Play();
        rhythm = true;
        songEnded = false;
    }
}

// ---- layout ----

void RhythmVisualizator::ReturnScale() {
    static constexpr float kScales[] = {0.25f, 0.5f, 1.0f, 1.5f, 2.0f};
    // BeatClock divides the beat's length by this: at 88 BPM a beat lasts 0.682 s, and x50
    // stretches it to 1.364 s.
    sca = kScales[std::clamp(engine::EnumToInt(rhythmScale), 0, 4)];
    escRhythm = sca;
}

void RhythmVisualizator::UpdateChannels() {
    static constexpr int32_t kBins[] = {512, 1024, 2048, 4096, 8192};
    channelValue = kBins[std::clamp(engine::EnumToInt(channels), 0, 4)];
}

// The bars sit in the visualiser's own space, so a scene may scale or move the whole show.
void RhythmVisualizator::LayOut() {
    ReturnScale();
    const float n = static_cast<float>(soundBars.size());
    for (size_t k = 0; k < soundBars.size(); ++k) {
        engine::GameObject* bar = soundBars[k].get();
        if (!bar) continue;
        engine::Transform* t = bar->transform();
        if (form == BarsForm::Line) {
            // With length 25 the row starts at -125 and steps by 1.67, so bar 75 stands at 0 and
            // bar 149 at 123.3.
            t->localPosition = {-5 * length + static_cast<float>(k) * length / 15, 0, 0};
            t->localRotation = {};
            continue;
        }
        // Bar k takes k/n of a full turn: bar 0 stands at -x, and a quarter of the way round the
        // ring is at -z.
        const float theta = 2 * engine::Mathf::PI * static_cast<float>(k) / n;
        t->localPosition = Vector3{-std::cos(theta), 0, -std::sin(theta)} * length;
        t->localRotation = LookFrom(t->localPosition, {});
        // Tips the bar about its own x axis, so the y axis that carries its height points away
        // from the centre.
        if (form == BarsForm::ExpansibleCircle) t->localRotation = t->localRotation * engine::Quaternion::Euler(-90, 0, 0);
    }
    UpdateChannels();
    engine::GameObject* camera = mainCameraReference.get();
    if (!cameraControl || !camera) return;
    if (auto* c = camera->GetComponent<engine::Camera>()) c->fieldOfView = fieldOfView;
    const Vector3 p = transform()->position();
    engine::Transform* ct = camera->transform();
    if (form == BarsForm::Line) {
        ct->set_position({p.x, p.y, p.z - (distance + 70)});
        ct->localRotation = LookFrom(ct->position(), p);
        // Raised only after aiming, so the view stays level and the row appears below its middle.
        ct->set_position(ct->position() + Vector3{0, 5, 0});
    } else {
        // The circle is seen from behind and slightly above; the expansible one from straight
        // overhead, as its bars grow outward in the plane.
        ct->set_position(form == BarsForm::Circle ? Vector3{p.x, p.y + 11, p.z - (distance + 15)}
                                                  : Vector3{p.x, p.y + distance + 25, p.z});
        ct->localRotation = LookFrom(ct->position(), p);
    }
}

void RhythmVisualizator::MSDelay() {
    // Makes the next beat apply offsetMS again; later beats add only the plain interval.
    MsUpdated = false;
    if (!initiated) initiated = true;
    else rhythm = false;
    // Seconds per beat, 0.682 at 88 BPM. BPM must be above zero here, or the next beat time has no
    // finite value.
    waitRhythm = 60.0f / BPM;
    waitRhythm2 = BPM / 60.0f;
    offsetMS = std::fabs(offsetMS);
}

void RhythmVisualizator::NextColor() {
    timeChange = kColorSeconds;
    posColor = (posColor + 1) % 4;
}

// ---- frame ----

void RhythmVisualizator::Update() {
    // Comes first because BeatClock compares this frame's track time with the next beat.
    FollowTrackTime();
    if (hasCreatedSoundBars && !soundBars.empty()) UpdateBars(engine::Time::deltaTime);
    if (!songEnded) BeatClock();
}

void RhythmVisualizator::UpdateBars(float dt) {
    engine::AudioSource* source = audioSource.get();
    const size_t bins = static_cast<size_t>(channelValue);
    // The spectrum is computed from twice as many samples as it has bins: 8192 samples for 4096
    // bins.
    samples_.resize(bins * 2);
    left_.resize(bins);
    right_.resize(bins);
    if (source) {
        source->GetOutputData(samples_, 0);
        engine::AudioSpectrum::Compute(samples_, left_, method);
        source->GetOutputData(samples_, 1);
        engine::AudioSpectrum::Compute(samples_, right_, method);
    }
    if (engine::ParticleEmitter* p = rhythmParticleSystem.get())
        p->emit = source && source->isPlaying() && rhythmParticles;
    UpdateHalf(left_, 0, bassSensibility, bassOffset, bassHorizontalScale, bassHeight, true, dt);
    UpdateHalf(right_, halfBarsValue, trebleSensibility, trebleOffset, trebleHorizontalScale, trebleHeight, false, dt);
    if (changeColor) UpdateColor(dt);
    engine::GameObject* camera = mainCameraReference.get();
    if (cameraControl && rotateCamera && camera) {
        // Orbits the visualiser about the world's up axis.
        const Vector3 p = transform()->position();
        const engine::Quaternion turn = engine::Quaternion::Euler(0, -velocity * dt, 0);
        engine::Transform* ct = camera->transform();
        // The same turn is applied to the offset from the centre and to the view, so the camera
        // keeps facing the visualiser as it circles. At velocity 15 one orbit takes 24 s.
        ct->set_position(p + turn.Rotate(ct->position() - p));
        ct->localRotation = turn * ct->localRotation;
    }
}

void RhythmVisualizator::UpdateHalf(const std::vector<float>& spectrum, int32_t first, float sensibility, float offset,
                                    float horizontal, float height, bool setsReady, float dt) {
    const engine::AudioSource* source = audioSource.get();
    // The hit threshold follows the volume, so a quieter track needs less to count as a hit; the
    // floor of 0.01 keeps the threshold above zero when muted.
    const float volume = std::clamp(source ? source->volume() : 1.0f, 0.01f, 1.0f);
    const float threshold = minParticleSensibility * volume;
    for (int32_t k = 0; k < halfBarsValue; ++k) {
        const size_t at = static_cast<size_t>(first + k);
        if (at >= soundBars.size()) return;
        engine::GameObject* bar = soundBars[at].get();
        if (!bar) continue;
        // With the defaults bass bar k reads bin k, while treble bar k reads bin 67 + 3k, so its
        // 75 bars reach bin 289. A bin past the spectrum counts as silence.
        const auto bin = static_cast<size_t>(std::max(0.0f, offset + horizontal * static_cast<float>(k)));
        const float a = (bin < spectrum.size() ? spectrum[bin] : 0.0f) * sensibility;
        // Only the bass half passes setsReady; the flag stays up until a beat spends it.
        if (setsReady && a >= rhythmSensibility) ready = true;
        Vector3& scale = bar->transform()->localScale;
        const float h = scale.y;
        float target;
        if (a >= threshold) {
            // For a = 2 in the bass half the goal is 2 * 1.5 * 3 = 9, and at 60 frames a second
            // the bar covers about 36% of the gap per frame. Below the threshold the goal drops
            // the height factor and is halved.
            target = engine::Mathf::Lerp(h, a * height * globalScale, dt * 21.8f);
            if (particles)
                if (engine::ParticleEmitter* p = barSparks_[at].get()) p->Emit(1);
        } else {
            target = engine::Mathf::Lerp(h, a * globalScale * 0.5f, dt * 21.8f);
        }
        // The target is used only when it raises the bar. Otherwise the bar sinks toward 0.1 at
        // smoothVelocity, so it jumps up fast and falls more slowly.
        scale.y = target > h ? target : engine::Mathf::Lerp(h, 0.1f, dt * smoothVelocity);
        // The fall aims at 0.1, just under this floor, so a silent bar settles at exactly 0.11.
        if (scale.y < 0.11f) scale = {1, 0.11f, 1};
    }
}

void RhythmVisualizator::UpdateColor(float dt) {
    timeChange -= dt;
    if (timeChange < 0) NextColor();
    const engine::Color targets[] = {color1, color2, color3, color4};
    const engine::Renderer* first = BarRenderer(soundBars.front());
    // All bars take a colour eased from the first bar's present one, so they stay alike. In 3 s
    // the blend covers about 78% of the way before the next target takes over.
    newColor = engine::Lerp(first ? first->color : color1, targets[posColor], dt * 0.5f);
    // Sparks take the bars' colour and fade to full transparency.
    const std::vector<engine::Color> sparks{newColor, {newColor.r, newColor.g, newColor.b, 0}};
    for (size_t k = 0; k < soundBars.size(); ++k) {
        if (engine::Renderer* r = BarRenderer(soundBars[k])) r->color = newColor;
        if (engine::ParticleEmitter* p = barSparks_[k].get())
            if (auto* a = p->gameObject()->GetComponent<engine::ParticleAnimator>()) a->colorAnimation = sparks;
    }
    if (engine::ParticleEmitter* p = rhythmParticleSystem.get())
        if (auto* a = p->gameObject()->GetComponent<engine::ParticleAnimator>()) a->colorAnimation = sparks;
}

// The bars in their band: a row spread over its width (a ring for the circles), each growing up
// from its place by its height.
void RhythmVisualizator::Draw(engine::DrawList& list) const {
    if (soundBars.empty() || engine::QualitySettings::GetQualityLevel() <= 0) return;
    const engine::Rect band = Area();
    // This is half the row's width, so in a line x = -125 falls on the band's left edge and 0 on
    // its middle. The minimum of 1 prevents a division by zero.
    const float reach = std::max(1.0f, 5 * length);
    // Six units of bar height fill the band; taller bars are cut to its height.
    const float pixelsPerUnit = band.height / 6.0f;
    const float barWidth = std::max(1.0f, band.width / static_cast<float>(kBarCount) - 1);
    for (const auto& bar : soundBars) {
        const engine::GameObject* go = bar.get();
        const engine::Renderer* r = BarRenderer(bar);
        if (!go || !go->activeSelf()) continue;
        const Vector3 at = go->transform()->localPosition;
        const float h = std::min(band.height, go->transform()->localScale.y * pixelsPerUnit);
        float x = band.x + (at.x / reach * 0.5f + 0.5f) * band.width;
        float base = band.yMax();
        if (form != BarsForm::Line) {
            // The ring becomes an ellipse reaching 0.3 of the band's width and height from its
            // centre; bars with greater z are drawn higher.
            x = band.center().x + at.x / std::max(1.0f, length) * band.width * 0.3f;
            base = band.center().y - at.z / std::max(1.0f, length) * band.height * 0.3f;
        }
        list.FillRect({x - barWidth * 0.5f, base - h, barWidth, h}, r ? r->color : newColor);
    }
}

engine::Rect RhythmVisualizator::Area() const {
    if (drawArea.width > 0 && drawArea.height > 0) return drawArea;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return {0, h * 0.5f, w, h * 0.25f};
}

// ---- beat clock ----

// A looping track's playhead starts again at each loop; the clock counts on.
void RhythmVisualizator::FollowTrackTime() {
    const engine::AudioSource* source = audioSource.get();
    if (!source) return;
    const float now = source->time();
    // A playhead that moved back is taken as a loop. With a 120 s clip, going from 119.9 to 0.05
    // adds 0.15 s.
    if (now < lastClipTime_) {
        const auto clip = source->clip();
        trackTime_ += clip ? clip->length() - lastClipTime_ + now : now;
    } else {
        trackTime_ += now - lastClipTime_;
    }
    lastClipTime_ = now;
}

void RhythmVisualizator::BeatClock() {
    // At most one beat falls per frame. The next time is added to the previous one instead of to
    // the current time, so late frames do not accumulate as drift.
    if (trackTime_ < nextBPMTime) return;
    ++actualBPM;
    const engine::AudioSource* source = audioSource.get();
    const float pitch = source && source->pitch() > 0 ? source->pitch() : 1.0f;
    const float w = waitRhythm / pitch / sca;
    if (!MsUpdated) {
        // Only the change in offset is added: 200 ms first shifts the beats by 0.2 s, and a later
        // 300 ms shifts them by another 0.1 s.
        nextBPMTime += w + offsetMS / 1000.0f - lastOffsetMS;
        lastOffsetMS = offsetMS / 1000.0f;
        MsUpdated = true;
    } else {
        nextBPMTime += w;
    }
    if (engine::AudioSource* tick = metronomeTick.get()) tick->Play();
    rhythm = true;
    if (rhythmParticles && ready) {
        if (engine::ParticleEmitter* p = rhythmParticleSystem.get()) p->Emit(amountToEmit);
        ready = false;
    }
    if (breakBlocksOnBeat) BlockLevelManager::BreakBlocks(1, 0.0f, false, "", false);
}

// ---- tap tempo ----

void RhythmVisualizator::TapBPM() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // A negative time means no tap yet. The 2 s limit means tempos under 30 BPM cannot be tapped.
    if (lastTapTime_ < 0 || now - lastTapTime_ > 2.0) {
        // A pause starts the timing over.
        BPM = 0;
        tempos_ = 0;
        lastTapTime_ = now;
        return;
    }
    // Taps 0.5 s apart give 120.
    const float tempo = static_cast<float>(60.0 / (now - lastTapTime_));
    lastTapTime_ = now;
    taps[static_cast<size_t>(tempos_)] = tempo;
    tap = ++tempos_;
    // Three intervals are needed, so the first result takes four taps and each later one three
    // more. Tempos of 120, 120 and 125 average 121.67, which becomes 122.
    if (tempos_ < 3) return;
    average = (taps[0] + taps[1] + taps[2]) / 3.0f;
    lastBPM = BPM;
    newBPM = engine::Mathf::Round(average);
    // The beat clock keeps its old interval until MSDelay takes this value in.
    BPM = newBPM;
    // Also keeps the index within the three slots of taps.
    tempos_ = 0;
    tap = 1;
}
