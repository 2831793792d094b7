#pragma once
// Rewarded videos on this machine: a placeholder screen over the game, on its own canvas above
// every other, with three buttons: "Watch to the end" pays and closes, "Close" closes without
// paying, "Fail" fails. The offerwall screen credits 10 or closes. A second request while a
// screen is up fails at once; the screen is kept across scene loads until it is answered.
#include <memory>

#include "platform/RewardedAds.h"

namespace platform {

std::unique_ptr<RewardedAds> PlaceholderAds();

} // namespace platform
