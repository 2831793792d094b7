/*
 * Tints the whole screen while the component is enabled, more heavily along the edges. Enabling
 * registers a draw layer and disabling removes it. Each draw takes the strength from the property
 * map again, so a changed property shows at the next draw.
 */
#include "engine/ScreenOverlay.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Render.h"

namespace engine {

float ScreenOverlay::GetFloat(const std::string& name) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? 0 : it->second;
}

float ScreenOverlay::strength() const { return Mathf::Clamp01(GetFloat(strengthProperty)); }

void ScreenOverlay::OnEnable() {
    // The layer's function holds a handle, not a bare pointer, so it draws nothing once the
    // overlay is gone.
    Handle<ScreenOverlay> self(this);
    layer_ = Graphics::AddLayer(kLayerOrder, [self](DrawList& list) {
        if (ScreenOverlay* o = self.get()) o->Draw(list);
    });
}

void ScreenOverlay::OnDisable() { Graphics::RemoveLayer(layer_); }

void ScreenOverlay::Draw(DrawList& list) const {
    const float s = strength();
    if (s <= 0 || tint.a <= 0) return;
    const auto w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    Color c = tint;
    c.a = tint.a * s * 0.5f;
    list.FillRect({0, 0, w, h}, c);
    // A band creeping in from the edges as the strength grows.
    const float band = std::min(w, h) * 0.12f * s;
    c.a = tint.a * s * 0.5f;
    list.FillRect({0, 0, w, band}, c);
    list.FillRect({0, h - band, w, band}, c);
    // The side bands stop short of the corners, which the top and bottom bands have already
    // covered; overlapping them would tint the corners twice.
    list.FillRect({0, band, band, h - 2 * band}, c);
    list.FillRect({w - band, band, band, h - 2 * band}, c);
}

} // namespace engine
