#pragma once
// The boss tutorial, after the ability tutorial: the discovery panel (which carries the boss
// quest) comes on with the boss count started over, the finger shows its open arrow, then the boss
// bar once the first boss is ready, and a tap summons it. When that fight ends, won or lost, the
// tutorial completes and the pick store tutorial follows. Until it is done, the boss side counts
// the small tutorial quota.
#include <cstdint>

#include "bosses/BossType.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "tutorials/FTETutorialBase.h"

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine
class UIChestDiscover;
class UIFTEFinger;

class FTETutorial_10 : public FTETutorialBase {
public:
    static constexpr const char* kTemplateName = "FTETutorial_10";
    static constexpr float kTapGuardSeconds = 0.25f;

#define TW_FTE10_STATE_MEMBERS(X) \
    X(Init, 0) X(Wait, 1) X(WaitForDiscTab, 2) X(WaitForTap, 3) X(WaitForBoss, 4) X(WaitForButtonPress, 5)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE10_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<UIFTEFinger> finger;
    engine::Handle<engine::CanvasGroup> TextCG;

    TutState state = TutState::Init;
    float m_tinyDelay = 0;  // game time of the finger's last move
    bool bossReadyFired = false;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }

    void ScreenClick() override;
    bool TakesTaps() const override;
    // Each handles one event, unsubscribes itself and passes it to the tutorial shown.
    static void OnBossReadyWrapper();
    static void OnBossCompleteWrapper(BossType boss, bool success);
    void OnBossReady();
    void OnBossComplete(BossType boss, bool success);
    void CompleteTutorial();
    void KillTutorial() override;

    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate() { FTETutorialBase::RegisterTemplate(kTemplateName, Build); }
    static engine::GameObject* Build(engine::Transform* parent);

private:
    static FTETutorial_10* Shown() { return ShownAs<FTETutorial_10>(); }
    static UIChestDiscover* Panel();
    void WaitForDiscTab();
    void PointAtBossBar(UIChestDiscover& panel);
    void PointAtOpenArrow(UIChestDiscover& panel);
    void ClickBlocker(bool up);
    bool Guarded() const;
    static void Unsubscribe();
};
