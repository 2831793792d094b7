#pragma once
// The Bone power: the scene goes dark with a howl, every tap and swing slashes, and each has a
// small chance to raise the wolf companion, a chance that shrinks as the wolf grows.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Template;
} // namespace engine

class BonePickaxePower : public engine::Component {
public:
    static constexpr const char* kWolfPicture = "Textures/Items/Companions/Wolf";
    static constexpr float kSlashLifetime = 1.0f;

    std::vector<std::shared_ptr<engine::AudioClip>> slashEffects;
    std::shared_ptr<engine::Template> slashEffectPrefab;
    std::shared_ptr<engine::AudioClip> wolfHowl;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);
    void CheckPickEvent(double picks, const std::string& picksText, bool critical, double blockDamage);
    void SlashEffect(double picks, const std::string& picksText, bool critical, double blockDamage);
    void InitEffect();
    void EndEffect();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ListenToHits(void (BonePickaxePower::*handler)(double, const std::string&, bool, double), bool on);
};
