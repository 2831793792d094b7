#pragma once
// The equipped pickaxe's model beside the block: one per model object, made by
// PickaxeGO_Controller at every equip. It swings at the block, tilts and strikes with the device's
// accelerometer, plays the spins of a switch, an unlock, an upgrade and a prestige (blocking the
// screen's input meanwhile), and shows the pickaxe's level texture on its material.
// Main thread only; spins are tweens and routines of this component, so they end with the model.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "pickaxes/Pickaxe.h"

namespace engine {
class Renderer;
}

class PickaxeScript : public engine::Component {
public:
    // The model made last (set when it is created) and the object in the scene.
    static inline engine::SingleInstance<PickaxeScript> Instance;
    static inline engine::Handle<engine::GameObject> PickaxeInScene;
    // While false neither the accelerometer nor SwingPickaxe moves the model.
    static inline bool ShouldTrackSwinging = true;
    static constexpr int64_t PickSpeedLimit = 150;  // ms between two shake strikes
    static constexpr float swingSpan = 45.0f;        // degrees of tilt at a full reading
    static constexpr const char* kFreezeSource = "PickaxeScriptFreeze";

    // Set in the model's layout.
    bool disableMaterialUpgrading = false;
    bool EnableZeroGravity = false;
    float maxAngleSwing = 30.0f;
    float minAngleSwing = 0.0f;
    float timeToSwingAnimate = 0.1f;

    engine::Stopwatch updateStopwatch;
    engine::Vector3 currentRotation;
    bool stopAccel = false;
    engine::Vector3 lastAccel;
    Pickaxe pickaxeInstance = Pickaxe::Wood;
    std::vector<engine::Handle<engine::Renderer>> pickaxeRenders;
    engine::Handle<engine::Renderer> pickaxeGraphicRenderer;         // a MeshRenderer
    engine::Handle<engine::Renderer> pickaxeGraphicSkinnedRenderer;  // a SkinnedMeshRenderer
    engine::Handle<engine::Renderer> currentRenderer;
    bool specialSwinging = false;
    int swingingInLeanTweenId = -1;
    int swingingOutLeanTweenId = -1;
    engine::Event<> TextureUpdateEvent;
    std::function<void()> prestigeCallback;

    PickaxeScript();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One swing at the block; the callback runs at the swing's far end.
    void SwingPickaxe(std::function<void()> callback);
    void SwingPickaxeAsync();

    // Spins: the old model's spin-out ends with the swap, the new model's spin-in with the
    // screen's input given back.
    void SwitchSpinOut(Pickaxe newPick);
    void SwitchSpinIn();
    void UnlockSpinOut(Pickaxe newPick);
    void UnlockSpinIn();
    void UpgradeSpin();
    void PrestigeSpin(std::function<void()> callback);
    void PrestigePearlStart();

    void UpdatePickaxeLevelTexture();
    void UpdateRenderer();

    void FreezeGUI();
    void UnFreezeGUI();
    void UpdateRotation(float x, float y, float z);
    void RotateToPercent(float percent);
    void FullRotate(float percent);
    void MovePickaxeToDestination(float position, float time);
    void HidePickaxe();
    void ShowPickaxe();

    // The accelerometer readings of this frame, in order.
    void HandleAccelData();
    engine::Vector3 HighPassFilter(engine::Vector3 raw);

    // The same calls on the model in the scene, when there is one (callers that may run before
    // the main scene or between models).
    static void UpdateLevelTextureInScene();
    static void UpgradeSpinInScene();
    static void UnlockSpinOutInScene(Pickaxe newPick);

    static void ResetForTests();

private:
    void UpdatePickaxeGraphic();
    void OnPickaxeSwitched();
    engine::Routine SwitchRoutine(Pickaxe newPick);
    engine::Routine UnlockRoutine(Pickaxe newPick);
    engine::Routine DelayedUnfreeze(float seconds);
    engine::Routine SwingRoutine();
    bool frozen_ = false;
};
