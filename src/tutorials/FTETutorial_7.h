#pragma once
// The chest store tutorial, after the pick store tutorial: the free chest is made ready and every
// chest timer loses a day, the finger shows the HUD chest button and, inside the chest tab, the
// free chest. Once a chest is opened it shows the runic store button; the next tap opens the store
// on its runic tab with the special offer on top, and the skill tutorial follows. A player past the
// first biome completes it at once.
#include <cstdint>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine
class UIFTEFinger;

class FTETutorial_7 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_7";
    static constexpr int32_t kRunicStoreTab = 2;
    static constexpr float kTapGuardSeconds = 0.5f;

#define TW_FTE7_STATE_MEMBERS(X) X(Init, 0) X(Wait, 1) X(ChestOpening, 2) X(ChestOpened, 3)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE7_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<UIFTEFinger> finger;
    engine::Handle<engine::RectTransform> parent;

    float timeStarted = 0;  // game time the finger reached the runic store button
    TutState state = TutState::Init;
    // The free chest made ready and the day taken off the timers: once per game (saved), however
    // often the tutorial is made again before it completes.
    static inline bool DayTaken = false;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }
    // The chest store tutorial shown now, or none (the chest tab tells it where the free chest is).
    static FTETutorial_7* Shown() { return ShownAs<FTETutorial_7>(); }

    void OnOpenChestMenu(engine::RectTransform* freeChestButton);
    void OnCloseChestMenu();
    void OpenedFreeChest();
    void ScreenClick() override;
    bool TakesTaps() const override;
    void CompleteTutorial();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);
};
