#pragma once
// A price paid in rewarded videos, on its button: it shows the videos still to watch ("n/N"),
// asks for a video of its placement when pressed, counts each video it asked for and completed
// in the player's saved records (so a partly paid price survives a restart), and raises
// OnSuccessAdTotalWatched on the last one, after which the price starts again. Helpers with one
// AdCostId share one record. A helper without an AdCostId logs an error and stays disabled.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "store/AdsController.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

class AdCostHelper : public engine::Component {
public:
    static constexpr const char* kClickBlockSource = "TeamSelect";

    std::string AdCostId;   // keys the saved progress
    int32_t AdCost = 0;     // videos still needed
    int32_t BaseAdCost = 1; // the whole price
    engine::Handle<engine::Text> adCostText;
    AdsController::AdPlacements AdPlacement = AdsController::AdPlacements::FreePicks;
    engine::Event<> OnSuccessAdTotalWatched;

    // A new price, shown at once.
    void SetBaseAdCost(int32_t videos);

    // ---- bound to the button ----
    void WhenAdCostAttempToPurchase();

    // ---- the video ----
    void OnAdSuccess(AdsController::AdPlacements placement);
    void AdCleanup();
    void KillClickBlock();

    // ---- the saved progress ----
    void IncrementAdWatch() { IncrementAdWatch(AdCostId); }
    static void IncrementAdWatch(const std::string& adCostId);
    void UpdateAdCost();

    // A button that pays for `adCostId` with videos of the placement: the helper on it, its label
    // showing the count.
    static AdCostHelper* BuildButton(engine::Transform* parent, const std::string& name, const std::string& adCostId,
                                     int32_t baseAdCost, AdsController::AdPlacements placement);

    void OnEnable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Subscribe(bool on);
    bool blocking_ = false;  // this helper's video holds the click block
};
