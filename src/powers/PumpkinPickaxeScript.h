#pragma once
// The Pumpkin power: night falls over the field (the scene light down, the moon up, the fog up,
// the moon's and the pickaxe's lights on) and swinging stops while it lasts; during Halloween every
// block broken meanwhile is credited as spooky candy.
#include <functional>

#include "engine/Components.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/Block.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/FieldListener.h"

class PumpkinPickaxeScript : public engine::Component {
public:
    static constexpr float kNightPercent = 0.25f;
    static constexpr float kRate = 1.0f;  // seconds of every light and move

    engine::Handle<engine::Light> moonLight;
    engine::Handle<engine::Light> pickaxeLight;
    engine::Handle<engine::GameObject> moonObject;
    engine::Handle<engine::GameObject> fogObject;
    float fogStartPosition = -3.4f;
    float fogEndPosition = -0.31f;
    float moonStartPosition = 0.0f;
    float moonEndPosition = 3.34f;
    float moonLightMinIntensity = 0.0f;
    float moonLightMaxIntensity = 1.5f;
    float pickaxeLightMinIntensity = 0.0f;
    float pickaxeLightMaxIntensity = 2.0f;
    engine::Vector3 moonPosition{0, 0, -0.6f};
    BlockRef SpookCandyBlock;

    PumpkinPickaxeScript();

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void StartEffect();
    void EndEffect();
    void ResetEffects();
    void TransformBlock();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine fadeLight(engine::Handle<engine::Light> light, float start, float end, float rate);
    engine::Routine moveMoon(float start, float end, float rate);
    engine::Routine moveFog(float start, float end, float rate);
    // t from 0 to 1 over `rate` seconds, one step per frame, the end value applied exactly.
    static engine::Routine Lerp(float start, float end, float rate, std::function<void(float)> apply);
    static void SetLocalY(engine::GameObject* go, float y);
    void RunAll(bool toNight);

    FieldListener<> blockChange_{&BlockLevelManager::BlockChange};
};
