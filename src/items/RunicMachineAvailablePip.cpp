/*
 * Sets the pip's picture from three tests joined by &&, so a later test runs only when the earlier
 * ones hold; the result stays until the next call, as nothing here polls.
 */
#include "items/RunicMachineAvailablePip.h"

#include "engine/ui/Image.h"
#include "items/UIRunicMachineTab.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "store/AdsController.h"

void RunicMachineAvailablePip::CheckForEnable() {
    engine::Image* pip = runicImagePip.get();
    if (!pip || !UIRunicMachineTab::CheckForRunicMachineEnabled()) return;
    const bool available = platform::Service<platform::Reachability>::Get().IsReachable() &&
                           AdsController::IsAdReady(AdsController::AdPlacements::RunicMachine) &&
                           UIRunicMachineTab::IsMachineAvailable();
    pip->sprite = available ? availSprite : unavailSprite;
}
