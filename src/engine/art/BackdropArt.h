#pragma once
// Backdrops of the placeholder art: a portrait picture behind the mining field, a vertical
// gradient of the sky with a far and a near skyline over a dark ground, in a place's colours. The
// lower part (under the near skyline) stays dark, so light text reads over it. Pure functions of
// their look: safe on any thread.
#include <cstdint>
#include <memory>

#include "engine/Enum.h"
#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace engine::art {

#define TW_SKYLINE_MEMBERS(X)                                                                                    \
    X(Hills, 0) X(Dunes, 1) X(Peaks, 2) X(Caverns, 3) X(Spires, 4) X(Mesas, 5) X(Trees, 6) X(Waves, 7) X(Craters, 8) \
        X(Pillars, 9) X(Ruins, 10) X(Clouds, 11) X(Shelves, 12) X(Rainbow, 13)
TW_ENUM(Skyline, int32_t, TW_SKYLINE_MEMBERS)

struct BackdropLook {
    Color top, horizon;  // the sky, from the top of the picture down to the skyline
    Color far, near;     // the two skylines
    Color ground;        // the bottom edge
    Skyline skyline = Skyline::Hills;
    bool stars = false;  // a night or space sky
    bool sun = false;
    uint32_t seed = 0;
};

constexpr int kBackdropWidth = 135;
constexpr int kBackdropHeight = 240;
// Where the near skyline's foot lies, as a share of the height: below it is ground.
constexpr float kBackdropGroundLine = 0.7f;

std::shared_ptr<Texture2D> PaintBackdrop(const BackdropLook& look);

} // namespace engine::art
