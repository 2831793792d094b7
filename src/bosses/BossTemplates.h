#pragma once
// The bosses' object templates, built in code: the boss's picture over the mining field on its tap
// area (a collider whose clicks hit the boss), the boss's own canvas for its
// HUD widget, and the wiring of the fight's events. Registered at "Bosses/<BossType>", the paths
// the boss data names. Meatloaf and Chronos carry their own behaviours, the bosses with games of
// their own add their pieces through their builders (BossTemplateParts.h); every other boss is the
// plain fight (one tap, one hit).
#include "bosses/BossType.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

class BossTemplates {
public:
    static constexpr const char* kPathPrefix = "Bosses/";
    static constexpr int kCanvasSortingOrder = 10;  // over the main canvas and its click blocker

    static void Register();
};

// The boss canvas's full-screen catcher. The fight blocks the screens' input, and a tap that a UI
// element takes never reaches a collider, so the catcher hands each press on to the collider
// under it, as a tap on the field would reach it.
class BossTapArea : public engine::Component, public engine::IPointerHandler {
public:
    bool HandlesPointer(engine::PointerEventKind kind) const override { return kind == engine::PointerEventKind::Down; }
    void OnPointerDown(engine::PointerEventData& data) override;

protected:
    bool WantsUpdate() const override { return false; }
};
