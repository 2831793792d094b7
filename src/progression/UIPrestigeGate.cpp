/*
 * Turns prestige progress into one of two events, checked at the start and on each biome change
 * until destroyed.
 */
#include "progression/UIPrestigeGate.h"

#include "mining/BiomeController.h"
#include "mining/UIBiomeButton.h"
#include "progression/PrestigeController.h"

using engine::Action;

void UIPrestigeGate::Start() {
    BiomeController::BiomeChange.Remove(Action(this, &UIPrestigeGate::CheckGate));
    BiomeController::BiomeChange.Add(Action(this, &UIPrestigeGate::CheckGate));
    CheckGate();
}

void UIPrestigeGate::OnDestroy() { BiomeController::BiomeChange.Remove(Action(this, &UIPrestigeGate::CheckGate)); }

void UIPrestigeGate::CheckGate() {
    // One condition is enough, and each counts only with its flag set. With the default fields,
    // level 0 disables and level 1 enables.
    const bool enable = (PrestigeController::Level >= prestigeLevelGate && showWhenUnlocked) ||
                        (UIBiomeButton::IsUnlocked(Biomes::TheEnd) && showOnAvailable) ||
                        (showWhenPrestigePossible && PrestigeController::CanPrestige());
    engine::BaseEventData data;
    data.selectedObject = gameObject();
    (enable ? OnPrestigeEnable : OnPrestigeDisable).Invoke(data);
}
