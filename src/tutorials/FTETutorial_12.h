#pragma once
// The furnace pointer, after the explore biomes tutorial: a player who has never crafted is shown
// the inventory button; when the inventory comes on top, by any route, it switches to the furnace
// tab and completes, and the quest chest tutorial follows. A player who has crafted completes it
// on the first frame.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine
class UIFTEFinger;

class FTETutorial_12 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_12";
    static constexpr int32_t kFurnaceTab = 3;

#define TW_FTE12_STATE_MEMBERS(X) X(Init, 0) X(Wait, 1) X(PointAtBackpack, 2) X(WaitForMenu, 3)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE12_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<UIFTEFinger> finger;
    engine::Handle<engine::RectTransform> parent;

    TutState state = TutState::Init;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }

    void CompleteTutorial();
    bool TakesTaps() const override { return false; }
    // Opens the inventory from the HUD button the finger shows.
    void FollowAlong() override;

    void Update() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    engine::Routine MoveFingerToBackpackAfterFrame();
};
