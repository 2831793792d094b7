#pragma once
// The banner that names the biome: it slides in at the top of the mining view after every biome
// change and, in a biome with day and night, at every turn of the day with the time-of-day
// subtitle; it stays while triggers keep coming, then slides out.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BiomeController.h"

namespace engine {
class CanvasGroup;
class Image;
class Localize;
class RectTransform;
} // namespace engine

struct TwilightData {
    TimeOfDay timeOfDay{};
    std::string iconSprite;
    std::string subtitleKey;
};

class UIBiomeIntro : public engine::Component {
public:
    engine::Handle<engine::Localize> targetText, subtitleText;
    engine::Handle<engine::RectTransform> targetTransform;
    engine::Handle<engine::CanvasGroup> rootCanvasGroup, subtitleCanvasGroup;
    std::vector<engine::Handle<engine::Image>> subtitleImages;
    float animTime = 0.5f;
    float animDist = 20.0f;
    float stallTime = 1.5f;
    std::vector<TwilightData> twilightData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the banner of the main scene.
    static UIBiomeIntro* Create();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBiomeChange();
    void OnDayNightChange();
    void OnLandscapeSwap();
    void SlideInAndPlanOut();
    engine::Routine SlideInAtEndOfFrame();
    engine::Routine SlideOutLater();
    void Slide(float toY, float toAlpha);
    uint64_t m_tweenRoutine = 0;
    uint64_t m_waitTweenOut = 0;
};
