/*
 * Drives the boss HUD: a health bar and a clock bar, each with a trailing bar that shows what was
 * just lost, plus the boss's name and the rush's total time. InitializeWithBoss moves the event
 * subscriptions from the previous boss to the new one, whose events then drive the bars until the
 * fight is completed. In a rush one widget stays up from boss to boss, so Show does not replay and
 * Hide does nothing. BuildWidget makes the template and fills the handles, and CreateUnder makes a
 * copy stretched over a parent.
 */
#include "bosses/UIBossTimer.h"

#include <cmath>
#include <cstdio>

#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "bosses/BossScript.h"
#include "bosses/UIBossRushScreen.h"
#include "core/CoroutineUtility.h"
#include "engine/Clock.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"

using namespace engine;

namespace {
constexpr float kBarTweenSeconds = 0.3f;
// The trailing health bar waits this long and then takes kBarTweenSeconds, so it meets the real
// value 0.9 s after the hit that set it off.
constexpr float kDamageBarLag = 0.6f;
constexpr float kTimeLossShown = 1.0f;
constexpr float kBossTimerShowSeconds = 1.5f;
} // namespace

// ---- set-up and show ----

void UIBossTimer::Awake() {
    if (!ShouldShowOnStart) HideInstant();
    // Each handler is removed before it is added, so it is held once even if this runs again.
    BossControllerNew::OnBossStart.Remove(Delegate<void(BossScript*)>(this, &UIBossTimer::BossControllerNew_OnBossStart));
    BossControllerNew::OnBossStart.Add(Delegate<void(BossScript*)>(this, &UIBossTimer::BossControllerNew_OnBossStart));
    BossControllerNew::OnBossCompleted.Remove(Delegate<void(BossType, bool)>(this, &UIBossTimer::BossControllerNew_OnBossCompleted));
    BossControllerNew::OnBossCompleted.Add(Delegate<void(BossType, bool)>(this, &UIBossTimer::BossControllerNew_OnBossCompleted));
}

// The controller's events are static and outlive the widget, so its handlers have to come off here
// or they would be called on a destroyed object.
void UIBossTimer::OnDestroy() {
    SubscribeToBoss(false);
    BossControllerNew::OnBossStart.Remove(Delegate<void(BossScript*)>(this, &UIBossTimer::BossControllerNew_OnBossStart));
    BossControllerNew::OnBossCompleted.Remove(Delegate<void(BossType, bool)>(this, &UIBossTimer::BossControllerNew_OnBossCompleted));
    if (plusTimeTween >= 0) Tween::Cancel(plusTimeTween);
}

// Works on whatever boss m_currBoss holds. A change of boss therefore needs a call with false
// before the field is set and one with true after it, as InitializeWithBoss does.
void UIBossTimer::SubscribeToBoss(bool add) {
    BossScript* boss = m_currBoss.get();
    if (!boss) return;
    const Action timer(this, &UIBossTimer::OnBossTimer), health(this, &UIBossTimer::OnBossHealthDamage),
        damage(this, &UIBossTimer::OnBossTimerDamage);
    boss->OnBossTimer.Remove(timer);
    boss->OnBossHealthDamage.Remove(health);
    boss->OnBossTimerDamage.Remove(damage);
    if (!add) return;
    boss->OnBossTimer.Add(timer);
    boss->OnBossHealthDamage.Add(health);
    boss->OnBossTimerDamage.Add(damage);
}

void UIBossTimer::InitializeWithBoss(BossScript* obj) {
    if (ShouldShowOnStart) Show();
    SubscribeToBoss(false);
    m_currBoss = obj;
    if (Text* rush = bossRushTotalTime.get()) rush->set_enabled(BossControllerNew::isBossRush);
    // A null boss leaves the widget detached: the old boss's events are already off, and the bars
    // and the name keep what they last showed.
    if (!obj) return;
    SubscribeToBoss(true);
    // Called by hand because no damage event has come from this boss yet; the bar would otherwise
    // keep the fill left by the one before.
    OnBossHealthDamage();
    if (obj->BossDataObj) {
        if (Text* name = bossName.get()) {
            name->text = obj->BossDataObj->localizedName;
            name->color.a = 1;
        }
    }
}

void UIBossTimer::Show() {
    // The second boss of a rush finds the widget already up and must not see it bounce in from
    // nothing again. Outside a rush the flag is not asked, and each call plays the entrance.
    if (BossControllerNew::isBossRush && m_isShowing) return;
    if (CanvasGroup* group = fadeGroup.get()) Tween::Alpha(group->gameObject(), 1.0f, kBossTimerShowSeconds).setEase(Ease::OutCirc);
    if (RectTransform* root = rootTransform.get()) {
        // Set to zero now, so the box is not seen at full size before the tween's first step.
        root->localScale = Vector3::Zero();
        Handle<RectTransform> target(root);
        Tween::Value(gameObject(), 0.0f, 1.0f, kBossTimerShowSeconds).setEase(Ease::OutBounce).setOnUpdate([target](float s) {
            if (RectTransform* rt = target.get()) rt->localScale = {s, s, s};
        });
    }
    m_isShowing = true;
}

void UIBossTimer::Hide(float fadeTime) {
    if (BossControllerNew::isBossRush) return;  // the rush widget stays for the next boss
    if (CanvasGroup* group = fadeGroup.get()) Tween::Alpha(group->gameObject(), 0.0f, fadeTime).setEase(Ease::OutCirc);
}

void UIBossTimer::HideInstant() {
    if (CanvasGroup* group = fadeGroup.get()) group->alpha = 0;
}

void UIBossTimer::BossControllerNew_OnBossCompleted(BossType /*boss*/, bool /*success*/) {
    if (!BossControllerNew::isBossRush) Hide(0.5f);
    // Only the events are dropped. m_currBoss keeps the boss until the next InitializeWithBoss.
    SubscribeToBoss(false);
}

// ---- bars ----

engine::TweenDescr& UIBossTimer::BarTween(Image* p_fill, float p_percent, float p_delay) {
    Handle<Image> fill(p_fill);
    return Tween::Value(gameObject(), p_fill->fillAmount, p_percent, kBarTweenSeconds)
        .setEase(Ease::OutCirc)
        .setDelay(p_delay)
        .setOnUpdate([fill](float v) {
            if (Image* image = fill.get()) image->fillAmount = v;
        });
}

int UIBossTimer::TweenBarToValue(Image* p_fill, float p_percent, float p_delay) {
    return p_fill ? BarTween(p_fill, p_percent, p_delay).id() : -1;
}

void UIBossTimer::OnBossHealthDamage() {
    const BossScript* boss = m_currBoss.get();
    if (!boss) return;
    // The casts keep the fraction: 30 of 40 gives 0.75, where whole-number division would give 0.
    TweenHealthBar(static_cast<float>(boss->CurrentBossHealth) / static_cast<float>(boss->TotalBossHealth));
}

// The front bar follows each hit at once and the trailing bar follows a burst. Say a hit takes
// health from 1.0 to 0.8 and another to 0.6 after 0.2 s. The trailing tween is already waiting, so
// the second hit only moves the front bar and stores 0.6. At 0.9 s the trailing bar reaches 0.8,
// and its completion sends it on to 0.6.
void UIBossTimer::TweenHealthBar(float targetPercent) {
    // The list holds the front bar's tween and the trailing bar's catch-up, but not m_deltaTween,
    // which has to outlast a new hit.
    for (int id : m_healthTweens) Tween::Cancel(id);
    m_healthTweens.clear();
    m_targetHealthPercent = targetPercent;
    const int health = TweenBarToValue(healthBar.get(), targetPercent, 0.0f);
    if (!Tween::IsTweening(m_deltaTween) && healthBarDamage) {
        // After a burst of hits the trailing bar catches up with the latest health.
        Handle<UIBossTimer> self(this);
        m_deltaTween = BarTween(healthBarDamage.get(), targetPercent, kDamageBarLag)
                           .setOnComplete([self] {
                               // Reads the target as it stands at completion, not the one captured
                               // when the tween began; this is what takes in the later hits of a
                               // burst.
                               if (UIBossTimer* w = self.get())
                                   w->m_healthTweens.push_back(
                                       w->TweenBarToValue(w->healthBarDamage.get(), w->m_targetHealthPercent, 0.0f));
                           })
                           .id();
    }
    m_healthTweens.push_back(health);
}

void UIBossTimer::SetTimerFill(float f) {
    if (Image* bar = timerBar.get()) bar->fillAmount = f;
    if (RectTransform* spark = sparkler.get()) {
        // With both anchors at x = f and no offset, the spark sits on the end of the fill whatever
        // the track's width: a fill of 0.25 on the 420-unit track puts it 105 units from the left.
        spark->anchorMin.x = f;
        spark->anchorMax.x = f;
        spark->anchoredPosition = {0, 0};
    }
}

void UIBossTimer::UpdateView() {
    const BossScript* boss = m_currBoss.get();
    if (!boss) return;
    const float f = boss->CurrentBossTimer / boss->TotalBossTimer;
    SetTimerFill(f);
    // While a loss is on show the trailing bar has to stay at its old length. Otherwise this would
    // pull it level with the clock and hide the lost stretch.
    if (!m_isShowingTimeDamage)
        if (Image* damage = timerBarDamage.get()) damage->fillAmount = f;
}

void UIBossTimer::OnBossTimerDamage() {
    const BossScript* boss = m_currBoss.get();
    if (!boss) return;
    const float f = boss->CurrentBossTimer / boss->TotalBossTimer;
    // A widget without a trailing clock bar flashes the clock red for 0.3 s instead. The template
    // below does have one.
    if (!timerBarDamage) {
        if (Image* bar = timerBar.get()) {
            bar->color = Color::Red();
            Handle<Image> flash(bar);
            StartCoroutine(CoroutineUtility::SimpleTimer(kBarTweenSeconds, [flash] {
                if (Image* image = flash.get()) image->color = Color::White();
            }));
        }
        return;
    }
    for (int id : m_timerTweens) Tween::Cancel(id);
    m_timerTweens.clear();
    // Set before the tweens, so that UpdateView leaves the trailing bar alone from here on.
    m_isShowingTimeDamage = true;
    m_timerTweens.push_back(TweenBarToValue(timerBar.get(), f, 0.0f));
    // The clock drops at once while this bar waits a second, so the lost time stands out between
    // the two before the gap closes.
    m_timerTweens.push_back(TweenBarToValue(timerBarDamage.get(), f, kTimeLossShown));
    // A second loss starts the wait afresh. The first one's timer would otherwise end the showing
    // early, while the new loss was still on display.
    if (m_timerDamageResetRoutine) StopCoroutine(m_timerDamageResetRoutine);
    Handle<UIBossTimer> self(this);
    m_timerDamageResetRoutine = StartCoroutine(CoroutineUtility::SimpleTimer(kTimeLossShown, [self] {
        if (UIBossTimer* w = self.get()) {
            w->m_isShowingTimeDamage = false;
            w->m_timerDamageResetRoutine = 0;
        }
    }));
}

// Slides the clock over one second, with a green flash that fades to white. A slide still running
// is cancelled first, since two would write the same fill by turns.
void UIBossTimer::TweenTimerBarToValue(float startPercent, float endPercent) {
    if (plusTimeTween >= 0) Tween::Cancel(plusTimeTween);
    Handle<UIBossTimer> self(this);
    plusTimeTween = Tween::Value(gameObject(), startPercent, endPercent, 1.0f)
                        .setOnUpdate([self](float f) {
                            // Goes through SetTimerFill rather than BarTween, so the spark travels
                            // with the end of the bar.
                            if (UIBossTimer* w = self.get()) w->SetTimerFill(f);
                        })
                        .id();
    if (Image* bar = timerBar.get()) {
        bar->color = Color::Green();
        Tween::ColorTo(bar->gameObject(), Color::White(), 1.0f);
    }
}

// The total is worked out afresh from the rush's start time each frame and not added up, so it
// cannot drift with the frame rate.
void UIBossTimer::Update() {
    if (!BossControllerNew::isBossRush) return;
    Text* total = bossRushTotalTime.get();
    if (!total) return;
    const TimeSpan run = Clock::UtcNow() - BossControllerNew::BossRushStartDateTime;
    // Kept in 64 bits until it is clamped below: 32 bits hold about 24.8 days of milliseconds, and
    // a plain cast beyond that could turn negative.
    const int64_t ms = run.Ticks() / TimeSpan::TicksPerMillisecond;
    // The rush screen's own form, so the two read alike.
    total->text = UIBossRushScreen::TranslateSecondsToTimeString(engine::legacy::SaturateToInt32(ms));
}

// ---- template ----

namespace {

// Makes a bar that covers its whole track. Its length comes from fillAmount and not from its size,
// and that works only with the Filled type set here.
Image* Bar(Transform* parent, const char* name, Color color) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    RectOf(go)->SetAnchors({0, 0}, {1, 1});
    auto* image = go->GetComponent<Image>();
    image->color = color;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->raycastTarget = false;
    return image;
}

GameObject* BuildWidget(Transform* parent) {
    GameObject* root = ScreenTemplates::Panel(parent, "UIBossTimer", 0, 0, 0, 0, false);
    RectOf(root)->SetAnchors({0, 0}, {1, 1});
    auto* widget = root->AddComponent<UIBossTimer>();
    widget->fadeGroup = root->AddComponent<CanvasGroup>();
    // The widget is stretched over its parent, so it must let taps through to the field.
    widget->fadeGroup->blocksRaycasts = false;

    // Under the picks counter, across the top of the field.
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, -186, 460, 146);
    RectTransform* br = RectOf(box);
    br->SetAnchors({0.5f, 1}, {0.5f, 1});
    br->pivot = {0.5f, 1};
    box->GetComponent<Image>()->color = {0.08f, 0.05f, 0.1f, 0.8f};
    box->GetComponent<Image>()->raycastTarget = false;
    widget->rootTransform = br;
    // First of the strips under the counters: the others make way for the fight. Its canvas draws
    // over the main one, so a menu opened during the fight hides it.
    UIHUDStrips::Join({.moved = br, .rank = 0, .overScreens = true});

    GameObject* name = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(box->transform(), "BossName", "", 30));
    RectTransform* nr = RectOf(name);
    nr->SetAnchors({0, 1}, {1, 1});
    nr->pivot = {0.5f, 1};
    nr->sizeDelta = {-20, 40};
    nr->anchoredPosition = {0, -4};
    widget->bossName = name->GetComponent<Text>();
    widget->bossName->color = {1, 0.85f, 0.4f, 1};

    // A track hangs from the top of the box, y giving its top and h its height. Health covers 48
    // to 74 and Clock 84 to 102 of the box's 146 units, which leaves 110 to 140 for the
    // instruction line.
    auto track = [&](const char* trackName, float y, float h) {
        GameObject* t = ScreenTemplates::Panel(box->transform(), trackName, 0, y, 420, h);
        RectTransform* tr = RectOf(t);
        tr->SetAnchors({0.5f, 1}, {0.5f, 1});
        tr->pivot = {0.5f, 1};
        t->GetComponent<Image>()->color = {0.2f, 0.2f, 0.22f, 1};
        t->GetComponent<Image>()->raycastTarget = false;
        return t->transform();
    };
    Transform* health = track("Health", -48, 26);
    // The trailing bar is made before the fill in both tracks, so the fill is drawn over it and
    // only the lost stretch shows.
    widget->healthBarDamage = Bar(health, "HealthDamage", {1, 0.95f, 0.7f, 1});
    widget->healthBar = Bar(health, "HealthFill", {0.85f, 0.15f, 0.15f, 1});
    Transform* clock = track("Clock", -84, 18);
    widget->timerBarDamage = Bar(clock, "ClockDamage", {0.9f, 0.3f, 0.2f, 1});
    widget->timerBar = Bar(clock, "ClockFill", Color::White());
    GameObject* spark = ScreenTemplates::Panel(clock, "Sparkler", 0, 0, 10, 28);
    RectTransform* sr = RectOf(spark);
    // Starts at the right end, where a full clock ends. SetTimerFill moves the x anchors only, so
    // the spark stays at mid-height.
    sr->SetAnchors({1, 0.5f}, {1, 0.5f});
    spark->GetComponent<Image>()->color = {1, 0.9f, 0.3f, 1};
    spark->GetComponent<Image>()->raycastTarget = false;
    widget->sparkler = sr;

    // What to do, under the bars: it reads as part of the boss's HUD and moves with it.
    GameObject* line = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(box->transform(), "Instruction", "", 22), 13);
    RectTransform* lr = RectOf(line);
    lr->SetAnchors({0, 0}, {1, 0});
    lr->pivot = {0.5f, 0};
    lr->sizeDelta = {-20, 30};
    lr->anchoredPosition = {0, 6};
    line->GetComponent<Text>()->color = {1, 0.97f, 0.88f, 1};
    widget->instruction = line->GetComponent<Localize>();

    GameObject* rush = ScreenTemplates::Label(box->transform(), "BossRushTotalTime", "", 20);
    RectTransform* rr = RectOf(rush);
    rr->SetAnchors({1, 1}, {1, 1});
    rr->pivot = {1, 1};
    rr->sizeDelta = {120, 30};
    rr->anchoredPosition = {-8, -6};
    widget->bossRushTotalTime = rush->GetComponent<Text>();
    // Off until InitializeWithBoss finds that a rush is on.
    widget->bossRushTotalTime->set_enabled(false);
    return root;
}

} // namespace

void UIBossTimer::RegisterTemplate() { Resources::RegisterTemplate(kTemplatePath, BuildWidget); }

UIBossTimer* UIBossTimer::CreateUnder(const Template& tmpl, Transform* parent, GameObject** made) {
    GameObject* copy = Object::Instantiate(tmpl, parent);
    // Written before the null test, so the caller's pointer is set even when no copy could be
    // made.
    if (made) *made = copy;
    if (!copy) return nullptr;
    if (RectTransform* rt = RectOf(copy)) {
        // The copy is stretched over its new parent with no margins and at normal scale, whatever
        // values the template carried.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_offsetMin({0, 0});
        rt->set_offsetMax({0, 0});
        rt->localScale = {1, 1, 1};
    }
    return copy->GetComponent<UIBossTimer>();
}
