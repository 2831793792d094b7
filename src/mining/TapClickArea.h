#pragma once
// The screen region over the block that takes the player's taps: each press inside it is one tap
// (GameData::touchPick). Holding a press to repeat the tap comes with the break components.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class TapClickArea : public engine::Component {
public:
    static inline engine::SingleInstance<TapClickArea> s_instance;
    static inline bool CurrentlyTapped = false;

    // Screen pixels, origin top-left: the block's square, followed every frame.
    engine::Rect area;

    // Where the block stands on a screen of that size.
    static engine::Rect BlockRect(int screenWidth, int screenHeight);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
