#pragma once
// Reusable scene components that scene designers attach to objects and wire to animation or
// physics events.
#include <string>

#include "engine/Components.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "fx/CameraController.h"

class GenericHelper : public engine::Component {
public:
    engine::Event<> OnStartCallback;
    engine::Event<> OnEnabledCallback;
    engine::Event<> OnGenericEventCallback;
    engine::Event<> OnDisableCallback;
    engine::Event<> OnDestroyCallback;

    void Start() override { OnStartCallback.Invoke(); }
    void OnEnable() override { OnEnabledCallback.Invoke(); }
    void OnDisable() override { OnDisableCallback.Invoke(); }
    void OnDestroy() override { OnDestroyCallback.Invoke(); }

    void OnGenericEvent() { OnGenericEventCallback.Invoke(); }
    // After that many seconds of game time; stops if the object becomes inactive first.
    void OnDelayGenericEvent(float seconds);

protected:
    bool WantsUpdate() const override { return false; }
};

// Drives the main light's intensity from an animated field, and fades it through the master light.
class LightHelper : public engine::Component {
public:
    float PercentLightIntensity = 1.0f;
    bool ShouldUpdateLighting = false;
    float OnPercent = 1.0f;
    float OffPercent = 0.3f;
    // The scene's main light; the resource manager hands it out once it exists.
    static engine::Handle<engine::Light> MainLight;

    void Update() override;
    void SetLightIntensity(float unused);
    void FadeInLightIntensity();
    void FadeOutLightIntensity();
    void FadeInLightIntensityToValue();
    void FadeOutLightIntensityToValue();
};

class TransformHelper : public engine::Component {
public:
    engine::Handle<engine::Transform> TransformInstance;
    engine::Vector3 originalScale = engine::Vector3::One();

    void Start() override;
    void SetScale(float value);
    void ResetScale();

protected:
    bool WantsUpdate() const override { return false; }
};

class CameraHelper : public engine::Component {
public:
    CameraController::CameraType cameraTypeToUse = CameraController::CameraType::Main;
    bool DefaultStateOfCamera = false;

    void Start() override;
    void SetStateOfCamera(bool state);
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class ColliderHelper : public engine::Component {
public:
    engine::Event<const std::string&> OnCollisionWithTag;
    engine::Event<const std::string&> OnTriggerWithTag;
    void OnCollisionEnter(engine::GameObject* other) override;
    void OnTriggerEnter(engine::GameObject* other) override;

protected:
    bool WantsUpdate() const override { return false; }
};

class OnCollisionHelper : public engine::Component {
public:
    engine::Event<> OnCollisionEnterEvent;
    std::string LayerNameToCollide;
    // Layer names by number, as the project's layer settings give them.
    static std::string LayerToName(int layer);
    void OnCollisionEnter(engine::GameObject* other) override;

protected:
    bool WantsUpdate() const override { return false; }
};

class OnTriggerHelper : public engine::Component {
public:
    engine::Event<> OnTriggerEvent;
    void OnTriggerEnter(engine::GameObject* other) override;

protected:
    bool WantsUpdate() const override { return false; }
};
