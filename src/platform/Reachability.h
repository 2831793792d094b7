#pragma once
// Whether the device has a network connection now, as the features that buy, watch videos or open
// the offerwall ask before they try. Offline (none installed) the network is never reachable.
#include <memory>

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;

    static Reachability& Offline();
};

// The network of this machine as the player sets it: reachable unless the stored setting
// "NetworkReachable" is 0, read at every question (so a player can try the game's offline paths).
std::unique_ptr<Reachability> LocalReachability();

} // namespace platform
