#pragma once
// A hologram look over a sprite: while enabled, the renderer on its object shows, its opacity the
// effect's alpha (0 not shown, 1 fully shown); disabled, the renderer is off.
#include "engine/Object.h"

class HologramEffect : public engine::Component {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float value);

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Apply(bool shown);
    float alpha_ = 0;
};
