#pragma once
// When a discovery may happen: after enough blocks counted since the last one, or after the
// waiting time (shortened by the Daring Doodad of Discovery), each further break has a 1 in 99
// chance to call a Discovery mob onto the field; tapping it to death opens the discovery wheel.
// The count and the last discovery's server time are saved with the player state. Main thread.
#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "mining/BlockIndex.h"

class DiscoveryController : public engine::Component {
public:
    static inline engine::SingleInstance<DiscoveryController> Instance;
    static inline int32_t discoveryBlockProgress = 0;
    static inline engine::DateTime discoveryLastProcTime{};

    // The waiting time in seconds after a discovery.
    static double GetPassiveResetCalculatedTime();
    // A Discovery mob was killed and paid: the wheel opens.
    static void OnPlayerDiscovery();
    void OpenPopup();
    void DiscoveryController_instance_OnBlockBreak(BlockIndex block);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void ResetForTests() {
        discoveryBlockProgress = 0;
        discoveryLastProcTime = {};
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Handle<engine::Component> field_;
};
