#pragma once
// The device's network for tests: reachable as `reachable` says.
#include <memory>

#include "platform/Reachability.h"
#include "platform/Service.h"

namespace tw::test {

class FakeReachability : public platform::Reachability {
public:
    bool reachable = true;

    static FakeReachability& Install() {
        return platform::Service<platform::Reachability>::Install(std::make_unique<FakeReachability>());
    }
    bool IsReachable() const override { return reachable; }
};

} // namespace tw::test
