/*
 * Draws a single shot as a pure function of elapsed time: Awake fixes the start time, seed, place,
 * reach and colours, and Draw works the whole picture out again from them each time it is called.
 * OnEnable hands Draw to the render layers and OnDisable takes it back, so no per-frame update is
 * needed. Draw shows the climbing shell first, then the flash with both rings, then nothing.
 * Random variation comes from hashing the seed with a fixed salt, which keeps sparks steady
 * between frames.
 */
#include "fx/FireworkBurst.h"

#include <cmath>

#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/art/Bitmap.h"
#include "fx/EffectArt.h"
#include "fx/FireworkEffectScript.h"
#include "mining/TapClickArea.h"

namespace {

using engine::Color;

// The shots' pairs of colours: the ring's and the inner ring's.
constexpr uint32_t kPalettes[][2] = {
    {0xFF4A4A, 0xFFD040}, {0x5AA0FF, 0xF4F8FF}, {0x60E070, 0xFFD040}, {0xFF70D0, 0xA878FF}, {0xFFB040, 0xFF5A3A}};
const Color kEmber{1, 0.78f, 0.4f, 1};

float Frac(uint32_t seed, uint32_t salt) { return engine::art::Hash01(seed, salt); }

// How far a spark has spread at s seconds into the burst: fast at first, settling by 0.9 s.
float Spread(float s) {
    // Ease-out curve: at 0.45 s u is 0.5 and the spark is already 0.75 of the way out; from 0.9 s
    // it stays at 1.
    const float u = engine::Mathf::Clamp01(s / 0.9f);
    return u * (2 - u);
}

void Spark(engine::DrawList& list, engine::Vector2 at, float size, Color colour, const char* picture = EffectArt::kSpark) {
    list.Sprite({at.x - size / 2, at.y - size / 2, size, size}, picture, colour);
}

} // namespace

float FireworkBurst::RiseSeconds() { return FireworkEffectScript::kExplosionSoundDelay; }

void FireworkBurst::Awake() {
    start_ = engine::Time::time;
    seed_ = static_cast<uint32_t>(engine::Time::frameCount);
    // The block is measured once, so a shot keeps its place and scale even if the block's
    // rectangle changes while it plays.
    block_ = TapClickArea::BlockRect();
    // With hashes from 0 to 1 the centre lies between 25% and 75% of the block's width, and from
    // 5% of its height above the top edge to 40% below it.
    centre_ = {block_.x + block_.width * (0.25f + 0.5f * Frac(seed_, 1)), block_.y + block_.height * (0.45f * Frac(seed_, 2) - 0.05f)};
    radius_ = block_.width * (0.3f + 0.12f * Frac(seed_, 3));
    const auto& pair = kPalettes[engine::art::Hash(seed_, 4) % (sizeof kPalettes / sizeof kPalettes[0])];
    colours_[0] = engine::art::FromHex(pair[0]);
    colours_[1] = engine::art::FromHex(pair[1]);
}

void FireworkBurst::OnEnable() {
    engine::Handle<FireworkBurst> self(this);
    // The layer's callback holds a handle rather than the raw pointer, so a call after the
    // component is gone draws nothing.
    layer_ = engine::Graphics::AddLayer(kLayerOrder, [self](engine::DrawList& list) {
        if (const FireworkBurst* burst = self.get()) burst->Draw(list);
    });
}

void FireworkBurst::OnDisable() { engine::Graphics::RemoveLayer(layer_); }

void FireworkBurst::Draw(engine::DrawList& list) const {
    const float t = engine::Time::time - start_;
    if (t < 0) return;
    if (t < RiseSeconds()) {
        DrawShell(list, t);
        return;
    }
    // From here time is counted from the burst, not from firing.
    const float b = t - RiseSeconds();
    if (b >= kBurstSeconds) return;
    const float side = block_.width;
    if (b < 0.3f) {
        // Over 0.3 s the flash grows from 0.22 to 0.62 of the block's width while its alpha falls
        // from 1 to 0.
        const float size = side * (0.22f + 0.4f * b / 0.3f);
        Spark(list, centre_, size, engine::art::WithAlpha(engine::art::Mix(Color::White(), colours_[0], 0.25f), 1 - b / 0.3f),
              EffectArt::kFlash);
    }
    const float phase = 6.2831853f * Frac(seed_, 5);
    DrawRing(list, b, kOuterSparks, radius_, colours_[0], phase);
    DrawRing(list, b, kInnerSparks, radius_ * 0.55f, colours_[1], phase + 0.2f);
}

void FireworkBurst::DrawShell(engine::DrawList& list, float t) const {
    const float side = block_.width;
    // The start is at most 15% of the block's width to either side of the centre, so the climb
    // leans a little.
    const engine::Vector2 from{centre_.x + side * (Frac(seed_, 6) - 0.5f) * 0.3f, block_.yMax() + side * 0.1f};
    auto at = [&](float s) {
        const float u = engine::Mathf::Clamp01(s / RiseSeconds());
        const float k = u * (2 - u);  // slowing as it climbs
        return engine::Vector2{from.x + (centre_.x - from.x) * k, from.y + (centre_.y - from.y) * k};
    };
    // Embers are earlier positions of the shell, 0.05 s apart, drawn oldest and faintest first so
    // the white head ends on top. Just after firing their times are negative and clamp to the
    // starting point, so the trail grows out of it.
    for (int j = 4; j >= 1; --j)
        Spark(list, at(t - 0.05f * static_cast<float>(j)), side * (0.045f - 0.006f * static_cast<float>(j)),
              engine::art::WithAlpha(kEmber, 0.9f - 0.18f * static_cast<float>(j)));
    Spark(list, at(t), side * 0.05f, Color::White());
}

void FireworkBurst::DrawRing(engine::DrawList& list, float b, int count, float reach, Color colour, float phase) const {
    const float side = block_.width;
    // Full light until 0.8 s, then out by the end; the last part twinkles.
    const float fade = b < 0.8f ? 1 : 1 - (b - 0.8f) / (kBurstSeconds - 0.8f);
    // Changes every third frame, which holds each twinkle pattern long enough to be seen.
    const auto frame = static_cast<uint32_t>(engine::Time::frameCount / 3);
    for (int i = 0; i < count; ++i) {
        const float a = phase + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const engine::Vector2 dir{std::cos(a), std::sin(a)};
        // Salts from 10 up stay clear of 1 to 6, used for the shot as a whole; each spark reaches
        // 0.9 to 1.1 of the ring's radius.
        const float own = reach * (0.9f + 0.2f * Frac(seed_, 10 + static_cast<uint32_t>(i)));
        // After 0.9 s roughly three sparks in ten are skipped, head and streak together, with a
        // new choice whenever frame changes.
        if (b > 0.9f && Frac(frame, static_cast<uint32_t>(i) + seed_) < 0.3f) continue;
        // The head and two fading copies a moment behind it: the spark's streak.
        for (int j = 2; j >= 0; --j) {
            const float s = std::max(0.0f, b - 0.05f * static_cast<float>(j));
            // The fall grows with the square of time, as under gravity: 0.14 of the block's width
            // after one second. Screen y runs downwards, so it is added.
            const float droop = side * 0.14f * s * s;
            const engine::Vector2 p{centre_.x + dir.x * own * Spread(s), centre_.y + dir.y * own * Spread(s) + droop};
            Color c = j == 0 ? engine::art::Mix(colour, Color::White(), 0.2f) : colour;
            c.a = fade * (1 - 0.35f * static_cast<float>(j));
            Spark(list, p, side * (0.065f - 0.014f * static_cast<float>(j)), c);
        }
    }
}
