#pragma once
// The pick store tutorial, after the boss tutorial: a bar on the pick sink's tab fills toward a
// pick target; once it is reached the tab opens to the player and the finger leads into it, to a
// block, to the buy button and to the claim button of the sink's chest. Any chest opened from then
// on completes it, and the chest store tutorial follows. A player past the first biome completes
// it at once.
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
class UIBlockSyncTab;
class UIFTEFinger;

class FTETutorial_6 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_6";

#define TW_FTE6_STATE_MEMBERS(X) X(Init, 0) X(Wait, 1) X(GearAvailable, 2) X(PickStoreUnlocked, 3)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE6_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<UIFTEFinger> finger;
    engine::Handle<engine::RectTransform> parent;
    engine::Handle<engine::CanvasGroup> rootCG, Text;

    TutState state = TutState::Init;
    double lastPickCount = 0;  // the progress last drawn on the tab's bar
    engine::Handle<UIBlockSyncTab> sinkTab;
    int m_CanvasTween = -1;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }
    // The tab's handle opens only once the player holds the target.
    static bool CanOpenPickSink();

    // From the pick sink's tab: its handle pressed (open: about to open), a block chosen.
    void PickSinkButtonPressed(bool open, bool canAffordChest);
    void OnSelectBlock();
    void OpenedFreeChest();
    void CompleteTutorial();
    bool TakesTaps() const override { return false; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    // One of the sink tab's finger anchors: the finger points at it on the tab of the layout shown.
    using Anchor = engine::Handle<engine::RectTransform> UIBlockSyncTab::*;
    void PointAtSink(Anchor anchor, FingerAnimation ani);
    engine::Routine DelayThenPointFingerAt(Anchor anchor, FingerAnimation ani);
    void PointLater(Anchor anchor, FingerAnimation ani);
    static UIBlockSyncTab* Tab();
};
