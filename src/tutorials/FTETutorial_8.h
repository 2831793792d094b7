#pragma once
// The explore biomes tutorial, after the skill tutorial: a hint, then the finger shows the biome
// map button, and shows it again once the player holds the next biome's cost. It ends as soon as
// the second biome is unlocked, by any route; a rating request and the furnace pointer follow.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine
class UIFTEFinger;

class FTETutorial_8 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_8";
    static constexpr float kRatingAfterSeconds = 17.0f, kHandOverSeconds = 30.0f;

#define TW_FTE8_STATE_MEMBERS(X) X(Init, 0) X(Wait, 1) X(DesertUnlocked, 2) X(WaitForPopup, 3)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE8_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<UIFTEFinger> finger;
    engine::Handle<engine::RectTransform> parent;
    engine::Handle<engine::CanvasGroup> Text;

    TutState state = TutState::Init;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }
    static FTETutorial_8* Shown() { return ShownAs<FTETutorial_8>(); }

    // The biome map opened: the finger goes.
    void OnOpenedBiomeMenu();
    void OpenChestWithAbility();
    void CompleteTutorial();
    bool TakesTaps() const override { return false; }

    void Update() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    engine::Routine PointFingerAtMapAfterFrame();
};
