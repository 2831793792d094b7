#pragma once
// The Doodad of Discovery: holds the picture and sound the discovery feature shows when it
// summons a discovery creature while the machine stands (its level is 1 or more).
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class DaringDoodadDiscoveryScript : public engine::Component {
public:
    std::string DaringDoodadSprite;
    std::shared_ptr<engine::AudioClip> OnEffectStart;
    static inline engine::SingleInstance<DaringDoodadDiscoveryScript> s_instance;
    static DaringDoodadDiscoveryScript* Instance() { return s_instance.get(); }

    static void ShowEffect();
    void Awake() override { s_instance.ClaimLast(this); }
    void OnDestroy() override { s_instance.Release(this); }

protected:
    bool WantsUpdate() const override { return false; }
};
