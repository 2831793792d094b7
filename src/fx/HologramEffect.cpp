/*
 * Alpha and visibility go to the MeshRenderer together, so an alpha set while the effect is
 * disabled is stored without showing the renderer.
 */
#include "fx/HologramEffect.h"

#include <algorithm>

#include "engine/Renderer.h"

using namespace engine;

void HologramEffect::set_alpha(float value) {
    alpha_ = std::clamp(value, 0.0f, 1.0f);
    Apply(isActiveAndEnabled());
}

void HologramEffect::OnEnable() { Apply(true); }
void HologramEffect::OnDisable() { Apply(false); }

void HologramEffect::Apply(bool shown) {
    Renderer* r = gameObject()->GetComponent<MeshRenderer>();
    if (!r) return;
    r->color.a = alpha_;
    r->set_enabled(shown);
}
