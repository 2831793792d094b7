/*
 * Forwards two static hit events to one scene event and drops their arguments; removal works by
 * building an equal delegate from the same object and method.
 */
#include "pickaxes/TouchPickHelper.h"
#include "state/GameDataPicks.h"


namespace {
using HitListener = engine::Delegate<void(double, const std::string&, bool, double)>;
}

void TouchPickHelper::StartListening() {
    StopListening();  // listening twice would run the actions twice a hit
    GameData::TouchPickEvent.Add(HitListener(this, &TouchPickHelper::OnHit));
    GameData::SwingPickEvent.Add(HitListener(this, &TouchPickHelper::OnHit));
}

void TouchPickHelper::StopListening() {
    GameData::TouchPickEvent.Remove(HitListener(this, &TouchPickHelper::OnHit));
    GameData::SwingPickEvent.Remove(HitListener(this, &TouchPickHelper::OnHit));
}

// The static events outlive this component, so it must leave them here.
void TouchPickHelper::OnDestroy() { StopListening(); }

void TouchPickHelper::OnHit(double, const std::string&, bool, double) { OnTouchSwingHit.Invoke(); }
