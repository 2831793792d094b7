/*
 * Answers whether the network can be reached, either with a fixed no or from the stored setting,
 * which counts as 1 when absent and as reachable for any value but 0.
 */
#include "platform/Reachability.h"

#include "engine/PlayerPrefs.h"

namespace platform {

namespace {

class Unreachable final : public Reachability {
public:
    bool IsReachable() const override { return false; }
};

class FromSetting final : public Reachability {
public:
    bool IsReachable() const override { return engine::PlayerPrefs::GetInt("NetworkReachable", 1) != 0; }
};

} // namespace

Reachability& Reachability::Offline() {
    static Unreachable offline;
    return offline;
}

std::unique_ptr<Reachability> LocalReachability() { return std::make_unique<FromSetting>(); }

} // namespace platform
