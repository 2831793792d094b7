#pragma once
// Scene components that change how a material or a sprite looks: a texture swapped for a moment,
// a scrolling texture, sprite cycles, a colour or a number drifting through a range, an opacity
// pulse. The ones that change a material others share put its first value back when destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Material;
class SpriteRenderer;
}
class MaterialColorHelper;

// Scrolls a material's main texture by OffsetRate every frame (per frame, not per second).
class MaterialOffsetHelper : public engine::Component {
public:
    engine::Vector2 OffsetRate;
    std::shared_ptr<engine::Material> MaterialToUse;

    void Update() override;
};

class MaterialTextureHelper : public engine::Component {
public:
    enum class Mode { SharedMaterial = 0, InstanceMaterial = 1 };

    Mode CurrentMode = Mode::SharedMaterial;
    engine::Handle<MaterialColorHelper> MaterialColorHelperInstance;
    std::shared_ptr<engine::Material> MaterialToChangeTexture;
    float DelayInSeconds = 0;
    float HitWaitForSeconds = 0.1f;
    bool isChanging = false;
    std::vector<std::string> TexturesToUse;
    std::string originalTextureToUseEditor;

    void Start() override;
    void OnDestroy() override;

    // Shows the texture for good, ending a timed change that runs.
    void ChangeTextureOfMaterial(const std::string& texture);
    void ChangeTextureOfMaterialRandom();
    void ChangeTextureOfMaterialForDefinedSeconds(const std::string& texture);
    void ChangeTextureOfMaterialForFrame(const std::string& texture);
    // A random texture for DelayInSeconds (the argument is what templates pass; the delay rules).
    void ChangeTextureOfMaterialForSecondsRandom(float seconds);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Material* Target();
    const std::string& RandomTexture();
    engine::Routine ShowFor(std::string texture, float seconds);
};

// A short colour flash on a sprite, one at a time.
class SpriteColorHelper : public engine::Component {
public:
    engine::Color NewColor = engine::Color::Clear();
    engine::Color DefaultColor = engine::Color::Clear();
    engine::Handle<engine::SpriteRenderer> SpriteRendererToChange;
    float HitWaitForSeconds = 0.05f;
    bool isChanging = false;

    void ChangeColorForFrame();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Flash();
};

// Steps a sprite renderer and an image through SpriteArray every RateOfCycle seconds; with both
// set they take consecutive sprites.
class SpriteCycleHelper : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> SpriteRendererToUse;
    engine::Handle<engine::Image> ImageToUse;
    std::vector<std::string> SpriteArray;
    float RateOfCycle = 0;
    float nextActionTime = 0;
    int arrayPosition = 0;

    void Update() override;

private:
    const std::string& NextSprite();
};

// A sprite animation at FramesPerSecond (with ShouldContinuouslyCycle), or stepped by animation
// events through IncrementSprite.
class SpriteRendererCycleHelper : public engine::Component {
public:
    std::vector<std::string> SpriteArray;
    engine::Handle<engine::SpriteRenderer> SpriteRendererToUse;
    bool ShouldCycle = false;
    bool ShouldContinuouslyCycle = false;
    float FramesPerSecond = 0;
    int currentIndex = 0;
    float secsPerFrame = 0;
    float nextFrameTime = 0;

    void Start() override;
    void Update() override;
    void IncrementSprite();

private:
    bool _playing = false;
};

// Blends a material's colour property through ColorsToTweenThrough, ColorChangeRate seconds per
// colour, round and round.
class ColorOverTimeMaterial : public engine::Component {
public:
    std::vector<engine::Color> ColorsToTweenThrough;
    std::shared_ptr<engine::Material> MaterialInstance;
    float ColorChangeRate = 2;
    std::string MaterialColorString;
    int currentIndex = 0;
    int nextIndex = 0;
    float timer = 0;
    engine::Color initialColor;

    void Start() override;
    void Update() override;
    void OnDestroy() override { ResetColorMaterial(); }
    void ResetColorMaterial();
};

// Runs a material's number property back and forth between MaterialMinMax's two ends.
class ValueOverTimeMaterial : public engine::Component {
public:
    std::shared_ptr<engine::Material> MaterialToModify;
    std::string MaterialPropertyString;
    float MaterialPropertyRateOfChange = 0;  // share of the way per second
    engine::Vector2 MaterialMinMax;          // from, to
    float initialFloat = 0;
    float t = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// Pulses its object's opacity to 0.6 and back every second, without end.
class FadeSpriteHelper : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
