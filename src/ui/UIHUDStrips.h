#pragma once
// The strips that the subsystems lay over the mining field (a boss's name and bars, the quests, the
// calls to action, the buffs, the pick sink's handle, the event buttons, the abilities, the chest
// quest) kept apart at every window size. Each strip joins a stack with its rank: the top stack
// hangs under the counters, the bottom one stands on the menu bar. A strip stays where its owner
// puts it until it would lie over a shown strip of lower rank in its stack; then it moves down (top
// stack) or up (bottom stack) just past it. The top stack ends where the bottom one begins (its
// strips and the field's label, not the captions): a strip that would reach down into it is
// drawn smaller until it ends above it, and not at all where that would make it less than half
// its size. A strip drawn above the screens (a caption on the tutorials' layer, a boss's box on
// its canvas) is not drawn while an open menu or popup shows under it, and one under a canvas
// switched off (the quest rows in a fight) takes no room. A column of lines (the calls to action)
// is not drawn smaller: it is told the height it may take and shows the lines that fit there. The
// HUD lays the stacks out once a frame; a strip whose owner moves it again is taken at its new
// place (its size too), and one that is destroyed drops out.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

class UIHUDStrips : public engine::Component {
public:
    enum class Stack : uint8_t { Top, Bottom };
    struct Strip {
        engine::RectTransform* moved = nullptr;      // what moves
        engine::RectTransform* footprint = nullptr;  // what must stay clear of the others (moved when null)
        // The footprint is what it draws (the union of its shown pictures), not its rectangle: a
        // list whose lines come and go.
        bool byContent = false;
        int32_t rank = 0;
        Stack portrait = Stack::Top, landscape = Stack::Top;
        // False: it makes way for strips of lower rank, and for those of its own only where
        // their owners put them apart (the tutorials' captions, which fade into one another
        // where they were put at one place).
        bool apartFromItsRank = true;
        // Drawn above the screens: hidden while an open screen shows under it. It gets a canvas
        // of its own for that (its footprint must have none).
        bool overScreens = false;
        // A column that shows fewer lines where its whole would reach the bottom stack (top stack
        // only): at every layout it is told the height it may take from its top, in its own
        // units, and keeps to it, at its own size. Told again while it shows nothing, so that the
        // lines come back once there is room.
        std::function<void(float room)> fitTo = nullptr;
    };

    // Strips of one rank are laid in the order they joined (captions of the bottom stack, from
    // the lowest up).
    static void Join(const Strip& strip);
    // What others draw there and does not move (the field's label under the block): the strips
    // of higher rank in its stack make way for it. `where` gives it on the screen (top-left
    // origin), empty while it shows nothing; the key takes it back out.
    static void Keep(const void* key, Stack stack, int32_t rank, std::function<engine::Rect()> where);
    static void Release(const void* key);
    // Lays both stacks out now (the HUD does so every frame, after every object's update).
    static void LayOut();
    // Where the strips stood at the last layout (screen pixels, top-left origin): the strips
    // drawn, not the captions, which make way for the others, nor the kept places, which are the
    // field's own. What stands on the field (a mob) keeps clear of them.
    static std::vector<engine::Rect> Drawn();
    // Between two strips, in canvas units.
    static constexpr float kGap = 6;
    // The least share of its size a strip of the top stack is drawn at to end above the bottom
    // stack; below it the strip is not drawn.
    static constexpr float kLeastFit = 0.5f;

    void LateUpdate() override { LayOut(); }
};
