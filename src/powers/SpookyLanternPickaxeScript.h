#pragma once
// The Spooky Lantern: each power lights one more lantern and dims the scene; the power after the
// third lantern puts them out, burns green and, as it ends, skips the cooldown. The count of lit
// lanterns lasts as long as the game runs (not saved).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Material;
}
class PowerParticles;
class PowerShape;

class SpookyLanternPickaxeScript : public engine::Component {
public:
    static constexpr int32_t kLanternsBeforeGreen = 3;
    static constexpr float kDimmed = 0.3f;
    static constexpr const char* kCooldownResetTerm = "PICKAXES/PICKAXE_POWER_COOLDOWN_RESET";

    static inline int32_t SpookyLanternCount = 0;

    std::vector<engine::Handle<engine::GameObject>> LanternFires;
    engine::Handle<engine::GameObject> GreenFire;
    engine::Handle<PowerParticles> FireParticleSystem;
    std::shared_ptr<engine::Material> GreenFireMaterial, NormalFireMaterial;
    std::vector<std::string> SideLanternLeft, SideLanternRight;  // one sprite per level step
    engine::Handle<PowerShape> LeftLanternRenderer, RightLanternRenderer;
    std::shared_ptr<engine::AudioClip> LanternSpookAudioClip, LightTorchAudioClip, CooldownRefresh;
    bool shouldResetPickaxePower = false;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void CheckLanternState();
    void ResetLanternState();
    void UpdateLanternTextures();
    void CleanUp();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ResetCooldown();
};
