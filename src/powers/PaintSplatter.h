#pragma once
// Paint splats for the Paintbrush: coloured blots placed at world points, drawn over the mining
// field where the main camera sees those points, and gone with this object. It keeps at most
// kMostSplats; a new one past that takes the place of the oldest.
#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class PowerShape;

class PaintSplatter : public engine::Component {
public:
    static constexpr size_t kMostSplats = 120;

    // How a splat looks: its size (block half-widths) and how many blots scatter around its point.
    struct Settings {
        float size = 0.22f;
        int blots = 3;
        float scatter = 0.18f;
    };
    Settings defaultSettings;

    void Spawn(engine::Vector3 worldPoint, const Settings* settings, engine::Color color);
    size_t SplatCount() const { return splats_; }
    // The colour of the splat made last (transparent black before the first).
    engine::Color LastColor() const { return last_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    PowerShape* NextBlot();
    std::vector<engine::Handle<PowerShape>> blots_;
    size_t splats_ = 0;  // splats shown (the oldest give way past kMostSplats)
    size_t next_ = 0;
    engine::Color last_ = engine::Color::Clear();
};
