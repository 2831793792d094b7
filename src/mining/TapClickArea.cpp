#include "mining/TapClickArea.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/Time.h"
#include "mining/BiomeController.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "ui/PopupViewController.h"
#include "ui/UIHUDController.h"
#include "ui/UIMainCanvas.h"

engine::Rect TapClickArea::BlockRect(engine::Rect band, int inventoryLines, float lineScale) {
    const float gap = kGap * lineScale;
    const float lines = gap + (kNameLine + kInventoryLine * static_cast<float>(std::max(0, inventoryLines))) * lineScale;
    // As large as the band leaves room for beside its lines, never more than a comfortable share
    // of the screen, and never so small that it cannot be hit. The tunnel's opening around it fits
    // the band's width: in a landscape window not much wider than tall (5:4) it ran under the
    // menus' column and off the window's right edge.
    const float preferred = 0.55f * std::min(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
    const float side = std::max(32.0f, std::min({preferred, band.height - lines - 2 * gap, band.width / kOpeningPerBlock}));
    const float top = band.y + std::max(0.0f, (band.height - side - lines) / 2);
    return {band.x + (band.width - side) / 2, top, side, side};
}

int TapClickArea::InventoryLines() {
    const auto kinds = static_cast<int>(BiomeController::CurrentBiome().currentBlocks.size());
    return (kinds + kKindsPerLine - 1) / kKindsPerLine;
}

engine::Rect TapClickArea::BlockRect() { return BlockRect(UIHUDController::FieldBand(), InventoryLines(), LineScale()); }

float TapClickArea::LineScale() {
    const UIMainCanvas* main = UIMainCanvas::instance.get();
    const engine::CanvasScaler* scaler = main ? main->scaler.get() : nullptr;
    return scaler && scaler->enabled() ? std::max(kMinLineScale, scaler->ComputeScaleFactor()) : 1.0f;
}

engine::Rect TapClickArea::rectTransform() {
    if (TapClickArea* tap = Instance()) return tap->area;
    return BlockRect();
}

void TapClickArea::Awake() {
    s_instance.ClaimLast(this);
    area = BlockRect();
}

void TapClickArea::OnDestroy() {
    s_instance.Release(this);
    CurrentlyTapped = false;
}

void TapClickArea::OnTap() {
    CurrentlyTapped = true;
    GameData::touchPick();
}

void TapClickArea::OffTap() {
    CurrentlyTapped = false;
    m_timeSinceLastAutoPick = GameBalance::gameBalance->AutoPickTime;
}

void TapClickArea::OnApplicationPause(bool) { OffTap(); }

namespace {
bool LegacyPopupShown() {
    const PopupViewController* popups = PopupViewController::Find();
    return popups && popups->PopupActive();
}
} // namespace

void TapClickArea::Update() {
    // The window may have been resized: the area follows the block's square.
    area = BlockRect();
    for (const engine::PointerEvent& e : engine::Input::PointerEvents()) {
        if (e.button != 0) continue;
        // Input has its origin at the bottom left, the area at the top left.
        const float x = e.position.x, y = static_cast<float>(engine::Screen::height) - e.position.y;
        const bool inside = x >= area.x && x < area.xMax() && y >= area.y && y < area.yMax();
        // A press that lands on a screen element over the block (a menu, a popup) is that
        // element's, not a tap on the block; while a legacy popup is shown every press is its.
        if (e.kind == engine::PointerEvent::Kind::Down && inside && !engine::EventSystem::RaycastTop(e.position) &&
            !LegacyPopupShown()) {
            OnTap();
        } else if (e.kind == engine::PointerEvent::Kind::Up && CurrentlyTapped) {
            // A release ends the hold wherever it happens.
            OffTap();
        }
    }
    if (!CurrentlyTapped) return;
    if (m_timeSinceLastAutoPick > 0) {
        m_timeSinceLastAutoPick -= engine::Time::deltaTime;
    } else {
        GameData::touchPick();
        m_timeSinceLastAutoPick = GameBalance::gameBalance->AutoPickTime;
    }
}
