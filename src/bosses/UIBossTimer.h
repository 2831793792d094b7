#pragma once
// The boss HUD widget: the boss's name, its health bar with a damage bar that trails it by 0.6 s,
// the fight clock's bar with the spark riding its edge and a time-loss display, and during a boss
// rush the run's elapsed time. A normal boss makes its own copy under its UIParent; a rush keeps
// one for the whole run.
#include <string>
#include <vector>

#include "bosses/BossType.h"
#include "engine/Math.h"
#include "engine/Object.h"

class BossScript;
namespace engine {
class CanvasGroup;
class Template;
class Image;
class Localize;
class RectTransform;
class Text;
class TweenDescr;
}

class UIBossTimer : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Bosses/UIBossTimer";

    engine::Handle<engine::Image> timerBar, timerBarDamage;
    engine::Handle<engine::Image> healthBar, healthBarDamage;
    engine::Handle<engine::Text> bossName;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    engine::Handle<engine::RectTransform> rootTransform;
    engine::Handle<engine::RectTransform> sparkler;
    bool ShouldShowOnStart = true;
    engine::Handle<engine::Text> bossRushTotalTime;
    // The line along the box's foot that says what to do (the boss's UIBossInstruction fills it).
    engine::Handle<engine::Localize> instruction;

    void InitializeWithBoss(BossScript* obj);
    void Show();
    void Hide(float fadeTime);
    void HideInstant();
    void TweenHealthBar(float targetPercent);
    void TweenTimerBarToValue(float startPercent, float endPercent);

    void OnBossTimer() { UpdateView(); }
    void OnBossHealthDamage();
    void OnBossTimerDamage();
    void BossControllerNew_OnBossStart(BossScript* obj) { InitializeWithBoss(obj); }
    void BossControllerNew_OnBossCompleted(BossType boss, bool success);

    BossScript* CurrentBoss() const { return m_currBoss.get(); }
    bool IsShowingTimeDamage() const { return m_isShowingTimeDamage; }

    // The widget's template, built in code.
    static void RegisterTemplate();
    // A copy of the template filling the parent (null without the template); its object is `made`.
    static UIBossTimer* CreateUnder(const engine::Template& tmpl, engine::Transform* parent, engine::GameObject** made = nullptr);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateView();
    int TweenBarToValue(engine::Image* p_fill, float p_percent, float p_delay);
    engine::TweenDescr& BarTween(engine::Image* p_fill, float p_percent, float p_delay);
    void SubscribeToBoss(bool add);
    void SetTimerFill(float f);

    engine::Handle<BossScript> m_currBoss;
    float m_targetHealthPercent = 0;
    std::vector<int> m_healthTweens, m_timerTweens;
    bool m_isShowingTimeDamage = false;
    uint64_t m_timerDamageResetRoutine = 0;
    int m_deltaTween = 0;
    bool m_isShowing = false;
    int plusTimeTween = -1;
};
