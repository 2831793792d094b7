/*
 * Simulates raindrop layers and an underwater look, and passes their values to materials and a
 * draw list. Enabling either effect adds a draw layer that calls its RenderImage while it is
 * active, and disabling removes it. Rain moves its layers in Update and RenderImage only reads
 * them; the underwater look works its bubbles out from the clock while drawing.
 */
#include "fx/CameraImageEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Material.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "fx/EffectArt.h"

namespace {

constexpr const char* kRainShader = "RainEffectShader";
constexpr const char* kRainNormals = "NormRain";

// The veil's place: the whole screen, the HUD and the screens drawn over it.
engine::Rect FullScreen() { return {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)}; }

engine::Color32 ToBytes(engine::Color c) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255 since the cast cuts
    // 255.5 down. Clamping first keeps the cast within a byte.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

template <class T>
int AddDrawLayer(T* self, int order) {
    // The callback asks the handle at each draw, so a destroyed component is skipped, as is a
    // disabled one.
    engine::Handle<T> handle(self);
    return engine::Graphics::AddLayer(order, [handle](engine::DrawList& list) {
        if (T* effect = handle.get(); effect && effect->isActiveAndEnabled()) effect->RenderImage(&list);
    });
}

} // namespace

void RainEffect::OnEnable() {
    if (!engine::SystemInfo::supportsImageEffects()) {
        set_enabled(false);
        return;
    }
    if (!NormalMap) NormalMap = engine::Resources::Load<engine::Texture2D>(kRainNormals);
    mat = std::make_shared<engine::Material>();
    mat->name = kRainShader;
    mat->SetTexture("_NormalTex", NormalMap ? NormalMap->name : std::string(kRainNormals));
    Overlay = std::make_shared<engine::Texture2D>(1, 1);
    Overlay->name = "RainOverlay";
    mat->SetTexture("_OverlayTex", Overlay->name);
    for (NormData& layer : normals) {
        layer = NormData{};
        // Each layer starts at intensity 0 with its own wait of up to IntervalMax, so nothing
        // shows at first and the layers do not all restart together.
        layer.timeLeft = random_.Range(0, IntervalMax);
    }
    layer_ = AddDrawLayer(this, kLayerOrder);
}

void RainEffect::OnDisable() {
    engine::Graphics::RemoveLayer(layer_);
    layer_ = -1;
}

void RainEffect::Restart(NormData& layer) {
    layer.t = 0;
    layer.intensity = Intensity;
    layer.timeLeft = random_.Range(IntervalMin, IntervalMax);
    layer.acceleration = random_.Range(AccelerationMin, AccelerationMax);
    layer.valx = random_.Range(0, 1);
    layer.c = layer.valy = random_.Range(0, 1);
    layer.fadeSpeed = random_.Range(FadeSpeedMin, FadeSpeedMax);
}

void RainEffect::Update() {
    if (IntervalMin > IntervalMax) std::swap(IntervalMin, IntervalMax);
    if (AccelerationMin > AccelerationMax) std::swap(AccelerationMin, AccelerationMax);
    if (FadeSpeedMin > FadeSpeedMax) std::swap(FadeSpeedMin, FadeSpeedMax);
    const float dt = engine::Time::deltaTime;
    for (NormData& layer : normals) {
        layer.t += dt;
        layer.timeLeft -= dt;
        // The height comes from the starting height c and the elapsed time, not from the last
        // height, so the frame rate does not change the path. At acceleration 0.2 and no initial
        // velocity, one second moves it 0.01.
        layer.valy = layer.c + 0.5f * layer.t * layer.t * layer.acceleration * 0.1f + InitialVelocity * layer.t;
        layer.intensity = std::max(0.0f, layer.intensity - 0.5f * layer.t * layer.fadeSpeed * 0.1f);
        if (layer.timeLeft <= 0) Restart(layer);
    }
}

void RainEffect::RenderImage(engine::DrawList* list) {
    if (!mat) return;
    if (Overlay) Overlay->pixels[0] = ToBytes(rainColor);
    mat->SetFloat("_Distortion", -Distortion);
    mat->SetFloat("_Relief", reliefEffect);
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    float sx = (1 - Size) * 2.5f, sy = sx;
    if (!FitToScreen) {
        const float mw = NormalMap && NormalMap->width > 0 ? static_cast<float>(NormalMap->width) : 1.0f;
        const float mh = NormalMap && NormalMap->height > 0 ? static_cast<float>(NormalMap->height) : 1.0f;
        // A 256-pixel map on a screen 1024 pixels wide at Size 0.75 gives 4 times 0.25, so 1. An
        // absent map counts as one pixel, which avoids dividing by 0.
        sx = w / mw * (1 - Size);
        sy = h / mh * (1 - Size);
    }
    for (int k = 0; k < typeCount; ++k) {
        const NormData& layer = normals[static_cast<size_t>(k)];
        mat->SetFloat("_Intensity" + std::to_string(k + 1), layer.intensity);
        mat->SetVector("_NormalOffsetScale" + std::to_string(k + 1), {layer.valx, layer.valy, sx, sy});
        // The shader values are set even without a list or for a faded layer; only the streaks are
        // skipped.
        if (!list || layer.intensity <= 0) continue;
        // A handful of drops per layer where its drops are now, in the rain's colour.
        const engine::Color tint{rainColor.r, rainColor.g, rainColor.b, 0.6f * layer.intensity};
        const float drop = std::max(8.0f, h / 60);  // a drop's length grows with the screen
        for (int d = 0; d < 6; ++d) {
            // The wrap keeps drops on the screen: valx 0.9 puts the second drop of the first layer
            // at 1.07, so at 0.07 of the width.
            const float x = std::fmod(layer.valx + 0.17f * static_cast<float>(d) + 0.05f * static_cast<float>(k), 1.0f) * w;
            const float y = std::fmod(layer.valy + 0.23f * static_cast<float>(d), 1.0f) * h;
            list->Sprite({x, y, drop / 4, drop}, EffectArt::kRainDrop, tint);
        }
    }
    mat->SetFloat("_Pass", static_cast<float>(rainType));
}

void UnderwaterCameraEffect::Start() {
    // Its own copy, so values set while drawing leave the scene's template alone.
    if (m_UnderwaterShader) m_UnderwaterMaterial = std::make_shared<engine::Material>(*m_UnderwaterShader);
}

void UnderwaterCameraEffect::OnEnable() { layer_ = AddDrawLayer(this, kLayerOrder); }

void UnderwaterCameraEffect::OnDisable() {
    engine::Graphics::RemoveLayer(layer_);
    layer_ = -1;
}

void UnderwaterCameraEffect::RenderImage(engine::DrawList* list) {
    if (engine::Material* m = m_UnderwaterMaterial.get()) {
        m->SetColor("_DepthColor", m_BlendColor);
        m->SetFloat("_UnderwaterColorFade", m_UnderwaterColorFade);
        // The blur's two passes: across, then down.
        m->SetVector("offsets", {0.1f, 0, 0, 0});
        m->SetVector("offsets", {0, 0.1f, 0, 0});
    }
    if (!list) return;
    list->FillRect(FullScreen(), {m_BlendColor.r, m_BlendColor.g, m_BlendColor.b, 0.25f});
    // Bubbles rising from below the screen, each on its own course and pace, wobbling as they go;
    // their places come from the clock, so nothing is kept or made per frame.
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const float size = std::max(8.0f, w / 24), t = engine::Time::time;
    for (int b = 0; b < kBubbles; ++b) {
        const float k = static_cast<float>(b);
        const float speed = 0.06f + 0.013f * static_cast<float>(b % 5);  // screen heights a second
        // The fraction runs from 0 towards 1 and starts over; 0.37 per bubble spreads the starts,
        // so at time 0 bubble 2 stands at 0.74.
        const float rise = std::fmod(t * speed + 0.37f * k, 1.0f);
        const float lane = std::fmod(0.13f + 0.61f * k, 1.0f);
        const float wobble = 0.012f * std::sin(t * 2.0f + k);
        // Speeds repeat after five bubbles and sizes after four, so no two of the fourteen share
        // both.
        const float s = size * (0.6f + 0.1f * static_cast<float>(b % 4));
        // At rise 0 the top edge is at h, and near 1 it is close to -s, so the jump back happens
        // out of sight.
        list->Sprite({(lane + wobble) * w, (1 - rise) * (h + s) - s, s, s}, EffectArt::kBubble, {1, 1, 1, 0.7f});
    }
}
