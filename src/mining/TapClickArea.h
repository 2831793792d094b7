#pragma once
// The screen region over the block that takes the player's taps. A press inside it is one tap
// (GameData::touchPick) at once; holding it repeats the tap every GameBalance AutoPickTime
// seconds. Only a release sets the wait before the next repeat, so the first hold after the area
// is made repeats from its first frame, and the tap's own 50 ms guard limits what is accepted.
// Pausing or resuming the application ends a hold.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class TapClickArea : public engine::Component {
public:
    static inline engine::SingleInstance<TapClickArea> s_instance;
    // A press is being held (there is one tap area).
    static inline bool CurrentlyTapped = false;

    // Screen pixels, origin top-left: the block's square, followed every frame.
    engine::Rect area;
    // Seconds left until the next repeated tap of a hold.
    float m_timeSinceLastAutoPick = 0.0f;

    static TapClickArea* Instance() { return s_instance.get(); }
    // The tap area's rectangle (screen pixels, origin top-left); where the block stands now while
    // no tap area stands. Spawners place their objects relative to it.
    static engine::Rect rectTransform();

    // Where the block stands in a band of the screen: its square with room below for its
    // name-and-health line and `inventoryLines` inventory lines (their heights times `lineScale`),
    // the group centred in the band.
    static engine::Rect BlockRect(engine::Rect band, int inventoryLines, float lineScale = 1);
    // Where the block stands now: in the HUD's free band, with the lines the biome in play needs.
    static engine::Rect BlockRect();
    // The inventory lines the field shows for the biome in play (four kinds to a line).
    static int InventoryLines();
    static constexpr int kKindsPerLine = 4;
    // The lines below the block: a gap, the name-and-health line, then the inventory lines, at
    // the phone's size; other windows scale them (and their letters) by LineScale.
    static constexpr float kGap = 8, kNameLine = 28, kInventoryLine = 22;
    // The interface's scale (the main canvas's), so the block's words keep their size beside the
    // HUD's at every window size; never below kMinLineScale, where they would stop reading. 1
    // without a canvas.
    static float LineScale();
    static constexpr float kMinLineScale = 0.7f;
    // The tunnel's wall is laid in tiles of a block's quarter; its opening is the block and a tile
    // on each side, so it is this many blocks wide.
    static constexpr float kTilesPerBlock = 4;
    static constexpr float kOpeningPerBlock = 1 + 2 / kTilesPerBlock;

    // The press of the area, and its release.
    void OnTap();
    void OffTap();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};
