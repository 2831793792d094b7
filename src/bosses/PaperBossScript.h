#pragma once
// The Paper boss: the player draws the shapes on its cards. The fight lays out cards with
// patterns drawn from a pool (taken patterns are gone for the rest of the fight), gives exactly
// those patterns to the recognizer and reveals the cards one by one. Three pencil strokes count
// the tries. A player with more than three wins over Paper gets the advanced pool, five cards
// and 50 health. The template binds what a recognised or failed drawing does.
#include <cstdint>
#include <memory>
#include <vector>

#include "bosses/BossScript.h"
#include "bosses/GestureRecognizer.h"

namespace engine {
class GridLayoutGroup;
class Image;
} // namespace engine

// Draws its pattern as a trail of dots over its rectangle.
class GesturePatternView : public engine::Component {
public:
    std::shared_ptr<GesturePattern> pattern;
    static constexpr int kDots = 16;

    void SetPattern(std::shared_ptr<GesturePattern> p);

protected:
    bool WantsUpdate() const override { return false; }
};

class PaperBossScript : public BossScript {
public:
    std::vector<std::shared_ptr<GesturePattern>> BeginnerGesturePatterns, AdvancedGesturePatterns;
    int32_t AdvancedLevelRequirementBossKills = 3;
    int32_t BeginnerSlots = 3, AdvancedSlots = 5;
    engine::Handle<engine::Transform> ChildGestureViewRoot;
    std::shared_ptr<engine::Template> ChildGestureViewPrefab;
    engine::Handle<engine::GridLayoutGroup> GridLayoutGroup;
    std::vector<engine::Handle<engine::GameObject>> CurrentGesturesSpawned;
    std::vector<engine::Handle<engine::Image>> PencilStrokes;
    engine::SceneEvent<> OnGestureSpawnComplete;
    engine::Handle<GestureRecognizer> RecognizerInstance;
    int32_t StrokesRemain = 3;

    void SpawnGestures();
    bool IsAdvancedMode() const;
    // One try gone; nothing once none is left.
    void StrikeOnePencilStroke();
    void RestoreAllStrokeImages();

private:
    engine::Routine CardRoutine();
};
