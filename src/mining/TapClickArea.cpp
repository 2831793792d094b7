#include "mining/TapClickArea.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Input.h"
#include "state/GameData.h"

engine::Rect TapClickArea::BlockRect(int screenWidth, int screenHeight) {
    const float side = 0.55f * static_cast<float>(std::min(screenWidth, screenHeight));
    return {(static_cast<float>(screenWidth) - side) / 2, static_cast<float>(screenHeight) * 0.5f - side / 2, side, side};
}

void TapClickArea::Awake() {
    s_instance.ClaimLast(this);
    area = BlockRect(engine::Screen::width, engine::Screen::height);
}

void TapClickArea::OnDestroy() {
    s_instance.Release(this);
    CurrentlyTapped = false;
}

void TapClickArea::Update() {
    // The window may have been resized: the area follows the block's square.
    area = BlockRect(engine::Screen::width, engine::Screen::height);
    for (const engine::PointerEvent& e : engine::Input::PointerEvents()) {
        if (e.button != 0) continue;
        // Input has its origin at the bottom left, the area at the top left.
        const float x = e.position.x, y = static_cast<float>(engine::Screen::height) - e.position.y;
        const bool inside = x >= area.x && x < area.xMax() && y >= area.y && y < area.yMax();
        if (e.kind == engine::PointerEvent::Kind::Down && inside) {
            CurrentlyTapped = true;
            GameData::touchPick();
        } else if (e.kind == engine::PointerEvent::Kind::Up) {
            CurrentlyTapped = false;
        }
    }
}
