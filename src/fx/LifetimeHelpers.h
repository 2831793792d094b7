#pragma once
// Small components that end an object's life on time or make copies for the templates: hide or
// destroy it after a delay (fading a canvas group on the way), switch a renderer on or off after a
// delay, make copies of a template, and roll an animator's integer on entering a state. Delays are
// game seconds; nothing is saved.
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class CanvasGroup;
class Renderer;
class Template;
}

// On entering StateName of the animator (its own object's when not set), sets the integer
// parameter AnimationVariableString to a whole number drawn from Min..Max, both included.
class AnimationStateHelper : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    std::string StateName;
    std::string AnimationVariableString;
    int MinAnimationValue = 0;
    int MaxAnimationValue = 0;

    void Start() override;
    void OnStateEnter(const std::string& state);
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class AutoDestroyObject : public engine::Component {
public:
    float SecondsBeforeDestroying = 0;
    bool FadeCanvasWithDelay = false;
    engine::Handle<engine::CanvasGroup> CGtoFade;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// Hides its object once, SecondsDelayToDisable after it first starts; shown again, it stays.
class AutoDisableObject : public engine::Component {
public:
    float SecondsDelayToDisable = 0;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DisableLater();
};

class DisableObjectHelper : public engine::Component {
public:
    void DisableObject();
    void DisableObjectDelay(float seconds);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DisableAfter(float seconds);
};

class DestroyHelper : public engine::Component {
public:
    void DestroyImmediately();
    void DelayDestroy(float seconds);

protected:
    bool WantsUpdate() const override { return false; }
};

class DelayEnableDisableMeshRenderer : public engine::Component {
public:
    engine::Handle<engine::Renderer> MeshRendererToEnableAfterDelay;
    float DelaySeconds = 0;
    bool ShouldDisable = false;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine SwitchLater();
};

class ObjectSpawnerHelper : public engine::Component {
public:
    std::shared_ptr<engine::Template> ObjectToSpawn;
    engine::Handle<engine::Transform> transformToSpawnUnder;
    engine::Handle<engine::GameObject> ObjectSpawned;

    // A copy where the template puts it, with no parent; not remembered.
    engine::GameObject* SpawnObject(const engine::Template& tmpl);
    // A copy at this object's world position, unturned, with no parent; not remembered.
    engine::GameObject* SpawnObjectAtThisPosition(const engine::Template& tmpl);
    void SpawnObjectAttached();
    void SpawnObjectUnderParent();
    void DestroyObjectAttached();

protected:
    bool WantsUpdate() const override { return false; }
};
