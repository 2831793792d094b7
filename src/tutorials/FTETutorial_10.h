#pragma once
// The boss tutorial, after the ability tutorial: the discovery panel (which carries the boss
// quest) comes on with the boss count started over, the finger shows its open arrow, then the boss
// bar once the first boss is ready, and a tap summons it. While a menu or popup stands in front of
// the game the finger and its tap catcher wait hidden, and the menu's taps are its own. When that fight ends, won or lost, the
// tutorial completes and the pick store tutorial follows. Until it is done, the boss side counts
// the small tutorial quota.
//
// A fight asked for another way before this tutorial (a rush, a summon from the quest row past the
// first biome, the test menu) is held by it: it says what a boss fight is, and a tap starts that
// fight; its end completes the tutorial as above, and the first unfinished tutorial follows.
#include <cstdint>
#include <functional>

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
    // A held fight's words stay at least this long before a tap starts it.
    static constexpr float kReadSeconds = 1.0f;

#define TW_FTE10_STATE_MEMBERS(X) \
    X(Init, 0) X(Wait, 1) X(WaitForDiscTab, 2) X(WaitForTap, 3) X(WaitForBoss, 4) X(WaitForButtonPress, 5) \
        X(WaitForFightStart, 6)
    TW_NESTED_ENUM(TutState, int32_t, TW_FTE10_STATE_MEMBERS)

    // ---- given with the template ----
    engine::Handle<UIFTEFinger> finger;
    engine::Handle<engine::CanvasGroup> TextCG;
    engine::Handle<engine::CanvasGroup> FightTextCG;  // the words before a held fight

    TutState state = TutState::Init;
    float m_tinyDelay = 0;  // game time of the finger's last move
    bool bossReadyFired = false;

    // The fight this tutorial holds until the player taps; none on the summoning road.
    std::function<void()> heldFight;

    static bool CreateTutorial(bool force) { return Show(kTemplateName, force); }
    // Shows the tutorial (forced) holding the fight; false when it cannot be shown.
    static bool CreateWithFight(std::function<void()> fight);
    static bool IsShown() { return Shown() != nullptr; }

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
    void HoldTheFight();
    void StartTheHeldFight();
    static void SubscribeToTheFightsEnd();
    bool heldAFight_ = false;  // came for a held fight: hands over to the first unfinished tutorial
    int backKey_ = -1;         // the back key's entry while a held fight waits: back lets it go
    void ReleaseBackKey();
    void PointAtBossBar();
    void PointAtOpenArrow();

    void ClickBlocker(bool up);
    bool Guarded() const;
    static void Unsubscribe();
};
