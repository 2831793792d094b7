#pragma once
// The runic machine's pip: bright while a video can be watched there now (network, a video ready,
// views left today), dim otherwise; left as the template has it until the machine is open to the
// player. It looks when it is enabled; screens that stay enabled while hidden call CheckForEnable.
#include <string>

#include "engine/Object.h"

namespace engine {
class Image;
}

class RunicMachineAvailablePip : public engine::Component {
public:
    engine::Handle<engine::Image> runicImagePip;
    std::string availSprite, unavailSprite;

    void CheckForEnable();
    void OnEnable() override { CheckForEnable(); }

protected:
    bool WantsUpdate() const override { return false; }
};
