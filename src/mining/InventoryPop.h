#pragma once
// The item-flight feedback on the main scene's "GUI" object: icons that fly from where something
// was won into one of the HUD's six buttons and pop there. Until the flight is built, a flight is
// only noted; the resource manager finds the component by its class name, as it will find the
// real one.
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

class InventoryPop : public engine::Component {
public:
    // The HUD buttons an icon can fly to, by slot.
    static constexpr int32_t BUTTONINDEX_INVENTORY = 0;
    static constexpr int32_t BUTTONINDEX_STORE = 1;
    static constexpr int32_t BUTTONINDEX_EQUIP = 2;
    static constexpr int32_t BUTTONINDEX_CHEST = 3;
    static constexpr int32_t BUTTONINDEX_MAP = 4;
    static constexpr int32_t BUTTONINDEX_RUNIC = 5;

    // Flies the sprite from origin (x, y, width, height; world coordinates with useWorld, else an
    // anchored position) into the button of that slot over `speed` seconds after `delay`.
    void TweenIntoPopCanvas(const std::string& image, engine::Rect origin, float speed, float delay, engine::Ease easing,
                            bool useWorld, int32_t buttonIndex);

protected:
    bool WantsUpdate() const override { return false; }
};
