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

    // Where the block stands in a band of the screen: its square with room below for its
    // name-and-health line and `inventoryLines` inventory lines, the group centred in the band.
    static engine::Rect BlockRect(engine::Rect band, int inventoryLines);
    // Where the block stands now: in the HUD's free band, with the lines the biome in play needs.
    static engine::Rect BlockRect();
    // The inventory lines the field shows for the biome in play (four kinds to a line).
    static int InventoryLines();
    static constexpr int kKindsPerLine = 4;
    // The lines below the block: a gap, the name-and-health line, then the inventory lines.
    static constexpr float kGap = 8, kNameLine = 28, kInventoryLine = 22;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
