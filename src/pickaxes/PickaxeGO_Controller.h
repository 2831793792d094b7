#pragma once
// Which pickaxe model stands beside the block, and how one model replaces another: equipping
// (with or without the switch spin), the swaps that end an unlock and a switch spin, and the shake
// input's constants, which the root object sets per platform when it wakes.
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "pickaxes/Pickaxe.h"

class PickaxeGO_Controller {
public:
    static inline float AccelFilterValue = 0.1f;
    static inline float AccelImpactMin = 1.5f;
    // Set while a model swap, upgrade spin or prestige spin runs; the power meter drops its
    // requests meanwhile.
    static inline bool isSwitchingPickaxe = false;
    // Raised after each model swap, once the new model is in the scene.
    static inline engine::Event<> PickaxeChange;
    static inline engine::Handle<engine::GameObject> prevPickaxeGameObject;

    static constexpr const char* kModelPathPrefix = "Model/Pickaxes/";
    static constexpr const char* kUpgradeEffectPath = "Prefabs/PickaxeUpgradeEffect";

    // Equips a pickaxe the player owns: with withAnimation the model in the scene spins out (with
    // the switch sound after withSFX) and the new one spins in; without it the model is swapped
    // at once. firstRun swaps the model in even when the pickaxe is the one equipped. Every
    // accepted call raises PickaxeController::PickaxeSwitched (with an animation, before the swap).
    static void setActivePickaxe(Pickaxe requestedPick, bool withAnimation, bool firstRun, bool withSFX);
    // Equips the pickaxe in the catalogue and puts its model in place of the old one at the given
    // Euler angles; nothing happens when the catalogue refuses it.
    static void pickaxeGameObjectSwap(Pickaxe newPickaxe, engine::Vector3 initalEulerAngles);
    static void pickaxeUpgradeSwitch(Pickaxe newPick);
    static void animateToPickaxeFromSwitch(Pickaxe newPick);

    // The model template's path for a pickaxe.
    static std::string ModelPath(Pickaxe p);
    // The effects the spins call on: the upgrade's hologram and the unlock's stars.
    static void ShowUpgradeEffect();
    static void ShowUnlockStars();

    static void ResetForTests();
};
