/*
 * Puts the equipped pickaxe's model into the scene and starts its switch and unlock animations.
 * Each swap goes through pickaxeGameObjectSwap, which equips first, then replaces the old model
 * and raises PickaxeChange. An animated switch has two halves: setActivePickaxe spins the shown
 * model out, and animateToPickaxeFromSwitch swaps and spins the new one in.
 */
#include "pickaxes/PickaxeGO_Controller.h"

#include <string>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "fx/ParticleQualityGates.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeScript.h"

namespace {

constexpr float kSwitchSoundDelay = 0.4f;
// Degrees about z: 315 is the same pose as -45, and 180 is a half turn.
constexpr engine::Vector3 kUnlockInAngles{0, 0, 315};
constexpr engine::Vector3 kSwitchInAngles{0, 0, 180};

engine::GameObject* Instantiate(const std::string& path) {
    auto tpl = engine::Resources::Load<engine::Template>(path);
    return tpl && tpl->build ? engine::Object::Instantiate(*tpl) : nullptr;
}

} // namespace

std::string PickaxeGO_Controller::ModelPath(Pickaxe p) {
    // Built from the enumerator's name, so Wood ends in "WoodPickaxe"; renaming an enumerator
    // changes the path looked up.
    return std::string(kModelPathPrefix) + std::string(engine::EnumName(p)) + "Pickaxe";
}

void PickaxeGO_Controller::setActivePickaxe(Pickaxe requestedPick, bool withAnimation, bool firstRun, bool withSFX) {
    if (PickaxeController::IsLocked(requestedPick)) return;
    // firstRun lets the pickaxe that is already active through, since being equipped does not mean
    // a model exists yet.
    if (requestedPick != PickaxeController::ActivePickaxe || firstRun) {
        PickaxeScript* shown = PickaxeScript::Instance.get();
        if (withAnimation && shown) {
            if (withSFX) AudioManager::Play(ResourceManager::AudioLabel::SwitchPick, kSwitchSoundDelay);
            shown->SwitchSpinOut(requestedPick);
        } else {
            // With no model to spin (before the main scene has one) the pickaxe is still equipped.
            if (withAnimation && withSFX) AudioManager::Play(ResourceManager::AudioLabel::SwitchPick, kSwitchSoundDelay);
            pickaxeGameObjectSwap(requestedPick, {0, 0, 0});
            // The swap leaves the new model with stopAccel set; no spin-in follows on this path,
            // so it is released here.
            if (PickaxeScript* model = PickaxeScript::Instance.get()) model->stopAccel = false;
        }
    }
    // Sent even when the requested pickaxe was already active, but not for a locked one.
    PickaxeController::SignalPickaxeSwitchEvent();
}

void PickaxeGO_Controller::pickaxeGameObjectSwap(Pickaxe newPickaxe, engine::Vector3 initalEulerAngles) {
    // Equipping comes before any destruction, so a refused pickaxe leaves the old model standing.
    if (!PickaxeController::setActivePickaxe(newPickaxe)) return;
    isSwitchingPickaxe = true;
    if (engine::GameObject* old = prevPickaxeGameObject.get()) engine::Object::Destroy(old);
    const std::string path = ModelPath(newPickaxe);
    engine::GameObject* model = Instantiate(path);
    if (!model) {
        // The pickaxe stays equipped without a model, and PickaxeChange still goes out.
        engine::Debug::LogError("PickaxeGO_Controller: no model at " + path);
    } else {
        if (auto* script = model->GetComponent<PickaxeScript>()) script->stopAccel = true;
        prevPickaxeGameObject = model;
        model->transform()->localRotation =
            engine::Quaternion::Euler(initalEulerAngles.x, initalEulerAngles.y, initalEulerAngles.z);
        model->set_name("Pickaxe");
        PickaxeScript::PickaxeInScene = model;
    }
    // Raised while isSwitchingPickaxe is still true, so handlers run as part of the switch.
    PickaxeChange.Invoke();
    isSwitchingPickaxe = false;
}

void PickaxeGO_Controller::pickaxeUpgradeSwitch(Pickaxe newPick) {
    pickaxeGameObjectSwap(newPick, kUnlockInAngles);
    // Instance is read after the swap, because the script held before it may belong to the
    // destroyed model.
    if (PickaxeScript* model = PickaxeScript::Instance.get()) model->UnlockSpinIn();
}

void PickaxeGO_Controller::animateToPickaxeFromSwitch(Pickaxe newPick) {
    pickaxeGameObjectSwap(newPick, kSwitchInAngles);
    if (PickaxeScript* model = PickaxeScript::Instance.get()) model->SwitchSpinIn();
}

void PickaxeGO_Controller::ShowUpgradeEffect() { Instantiate(kUpgradeEffectPath); }

void PickaxeGO_Controller::ShowUnlockStars() {
    if (ParticleSystemManager* particles = ParticleSystemManager::Instance()) particles->OnPickaxeUnlock();
}

void PickaxeGO_Controller::ResetForTests() {
    AccelFilterValue = 0.1f;
    AccelImpactMin = 1.5f;
    isSwitchingPickaxe = false;
    PickaxeChange.Clear();
    prevPickaxeGameObject = nullptr;
}
