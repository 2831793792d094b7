#pragma once
// A progress bar: an image filled from 0 to 1 that starts in the midway colour, turns to the full
// colour when full and back to the midway colour when not. The colour is written only when it
// changes between the two, so a screen may tint the bar itself in between.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

class UIBarFill : public engine::Component {
public:
    engine::Handle<engine::Image> barImage;
    bool customColorScheme = false;
    engine::Color midwayColor = engine::Color::White();
    engine::Color fullColor = engine::Color::White();

    // percentFull is held to 0..1.
    void SetBarFillPercent(float percentFull);
    bool IsMarkedFull() const { return colorSetAsFull; }

    // A bar in its colours filling the whole of `track` (a UI object), empty; its image takes no
    // taps, so the track's own button, if any, does.
    static UIBarFill* Create(engine::Transform* track, engine::Color midway, engine::Color full);

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Color Midway() const;
    engine::Color Full() const;
    void StartNotFull();
    bool colorSetAsFull = false;
};
