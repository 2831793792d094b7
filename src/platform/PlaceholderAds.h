#pragma once
// Rewarded videos on this machine: a placeholder screen over the game, on its own canvas above
// every other, with three buttons: "Watch to the end" pays and closes, "Close" closes without
// paying, "Fail" fails. The offerwall is a screen of three placeholder tasks (5, 10 and 25
// credits), each paid as it is pressed, and "Close". The network keeps the player's running total
// of credits (in `<data>/offerwall.json` when given a data folder, so a credit earned before a
// restart is still reported after it) and reports what is new when the offerwall closes; the next
// credit check reports the same total once more, as a network may. A second request while a
// screen is up fails at once; the screen is kept across scene loads until it is answered.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/RewardedAds.h"

namespace platform {

// The credits of the offerwall's placeholder tasks, in their order on its screen.
inline constexpr int32_t kPlaceholderOfferwallTasks[] = {5, 10, 25};

std::unique_ptr<RewardedAds> PlaceholderAds();
std::unique_ptr<RewardedAds> PlaceholderAds(const std::string& dataFolder);

} // namespace platform
