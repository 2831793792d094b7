/*
 * While enabled, a layer registered with Graphics calls Draw, which works out place and alpha
 * afresh from the block's rectangle and the time since OnEnable, so enabling again restarts the
 * fade.
 */
#include "fx/BlockGlow.h"

#include <cmath>

#include "engine/Render.h"
#include "engine/Time.h"
#include "mining/TapClickArea.h"

void BlockGlow::OnEnable() {
    start_ = engine::Time::time;
    // The layer captures a handle, so a callback that finds the glow gone draws nothing.
    engine::Handle<BlockGlow> self(this);
    layer_ = engine::Graphics::AddLayer(kLayerOrder, [self](engine::DrawList& list) {
        if (const BlockGlow* glow = self.get()) glow->Draw(list);
    });
}

void BlockGlow::OnDisable() { engine::Graphics::RemoveLayer(layer_); }

engine::Rect BlockGlow::ScreenRect() const {
    const engine::Rect block = TapClickArea::rectTransform();
    const float w = block.width * spread, h = block.height * spread;
    return {block.center().x - w / 2, block.center().y - h / 2, w, h};
}

void BlockGlow::Draw(engine::DrawList& list) const {
    if (sprite.empty()) return;
    const float t = engine::Time::time - start_;
    const float in = fadeInSeconds > 0 ? engine::Mathf::Clamp01(t / fadeInSeconds) : 1.0f;
    // Swings from 0 to 1 and back; with the defaults, at 2.4 seconds it is 1 and alpha drops to
    // 0.75.
    const float breath = breathSeconds > 0 ? 0.5f - 0.5f * std::cos(6.2831853f * t / breathSeconds) : 0.0f;
    engine::Color c = color;
    c.a *= in * (1 - breathDepth * breath);
    if (c.a > 0) list.Sprite(ScreenRect(), sprite, c);
}
