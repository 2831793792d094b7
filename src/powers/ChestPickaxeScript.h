#pragma once
// The Chest pickaxe, on every hit whether its power runs or not: one tap or swing in a hundred
// makes the next broken block yield one more. ChestPickaxe is the model's look: its chest shows
// the pickaxe's level and now and then snaps shut.
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "powers/FieldListener.h"

class PickaxeScript;
namespace engine {
class Animation;
class Material;
} // namespace engine

class ChestPickaxeScript : public engine::Component {
public:
    static constexpr double kBonusChance = 0.01;

    void RollForSingleBlockDouble(double picks, const std::string& picksText, bool critical, double blockDamage);
    void CheckBlockBreakEvent();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    FieldListener<> blockChange_{&BlockLevelManager::BlockChange};
};

class ChestPickaxe : public engine::Component {
public:
    static constexpr float kEverySeconds = 20.0f, kCloseWait = 5.0f;
    static constexpr double kCloseChance = 0.3;
    static constexpr const char* kLevelTexturePath = "Model/Chests/large/pickaxe_levels/pickaxe_chest_";
    static constexpr const char* kCloseClip = "ChestClose";
    static constexpr const char* kMainTexture = "_MainTex";

    std::shared_ptr<engine::Material> chestTexure, handleTexture;
    engine::Handle<PickaxeScript> pScript;
    engine::Handle<engine::Animation> chestAnimations;

    // The level tier's chest picture and the handle's model image; a missing picture leaves the
    // chest as it was.
    void SetChestPickaxeTexture();
    void AnimateOpenCloseChest();
    // The chest texture's path for a level tier.
    static std::string LevelTexturePath(int32_t tier);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine BeginAnimation();
    engine::Routine Every(float first, float period);
};
