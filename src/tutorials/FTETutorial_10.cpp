#include "tutorials/FTETutorial_10.h"

#include <algorithm>

#include "bosses/BossControllerNew.h"
#include "chests/ui/UIChestDiscover.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/BackKey.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/Analytics.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UIFTEFinger.h"
#include "tutorials/UITutorialManager.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {
constexpr float kTextFade = 0.8f, kTextSeconds = 5.0f;
constexpr float kReadyAfterTap = 0.5f;
constexpr float kCompleteAfterBoss = 5.0f, kHandOverSeconds = 10.0f;
} // namespace

UIChestDiscover* FTETutorial_10::Panel() { return UIChestDiscover::GetInstance(Landscape()); }

bool FTETutorial_10::CreateWithFight(std::function<void()> fight) {
    if (!Show(kTemplateName, true)) return false;
    FTETutorial_10* tut = Shown();
    if (!tut) return false;
    tut->heldFight = std::move(fight);
    return true;
}

bool FTETutorial_10::TakesTaps() const {
    const UIFTEFinger* f = finger.get();
    return f && f->ClickBlockerRoot && f->ClickBlockerRoot->activeInHierarchy();
}

bool FTETutorial_10::Guarded() const { return Time::time - m_tinyDelay <= kTapGuardSeconds; }

void FTETutorial_10::ClickBlocker(bool up) {
    UIFTEFinger* f = finger.get();
    if (!f) return;
    if (up) {
        // The catcher lies on the finger's object, which waits hidden until it is first pointed;
        // put up for the catcher alone, the hand stays unseen (a pointing shows it again). One
        // pointing at what a menu covers waits hidden with the finger.
        if (!f->gameObject()->activeSelf() && !Pointing()) {
            f->gameObject()->SetActive(true);
            if (f->FingerImg) f->FingerImg->color.a = 0;
            if (f->BlinkImg) f->BlinkImg->color.a = 0;
        }
        f->SetupClickBlocker(Action(this, &FTETutorial_10::ScreenClick));
    } else {
        f->DisableClickBlocker();
    }
}

// ---- frame steps ----

void FTETutorial_10::Update() {
    if (!SceneController::IsMainScene()) return;
    // The finger and its tap catcher wait while a menu or popup stands in front of what it shows.
    KeepPointing(finger.get(), !MenuInFront());
    switch (state) {
    case TutState::Init: {
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss)) {
            state = TutState::Wait;
            KillTutorial();
            return;
        }
        if (!TextCG) return;
        if (heldFight) {
            HoldTheFight();
            return;
        }
        AlphaTweenCanvas(TextCG.get(), 1, kTextFade);
        Handle<CanvasGroup> text = TextCG;
        if (GameLogic* root = GameLogic::Instance())
            root->StartCoroutineWithDelay(
                [text] {
                    if (text) AlphaTweenCanvas(text.get(), 0, kTextFade);
                },
                kTextSeconds);
        UIChestDiscover::EnableChestDiscovery();
        BossControllerNew::Reset();
        state = TutState::Wait;
        AdvanceAfterDelay(state, TutState::WaitForDiscTab, 1, std::optional<TutState>());
        break;
    }
    case TutState::WaitForDiscTab:
        WaitForDiscTab();
        break;
    default:
        break;
    }
}

void FTETutorial_10::WaitForDiscTab() {
    // A fight begun another way in the meantime: no pointing over it, its end completes this.
    if (BossControllerNew::BossActive) {
        state = TutState::Wait;
        SubscribeToTheFightsEnd();
        return;
    }
    if (UIChestDiscover* panel = Panel()) {
        if (panel->m_shown) {
            ClickBlocker(false);
            StopPointing(finger.get());
            state = TutState::WaitForBoss;
        } else {
            PointAtOpenArrow();
        }
        if (auto* canvas = panel->GetComponent<Canvas>()) canvas->set_enabled(true);
    } else {
        ClickBlocker(true);
        state = TutState::WaitForTap;
    }
    m_tinyDelay = Time::time;
    const Action ready(&FTETutorial_10::OnBossReadyWrapper);
    BossControllerNew::OnBossReady.Remove(ready);
    BossControllerNew::OnBossReady.Add(ready);
    SubscribeToTheFightsEnd();
}

void FTETutorial_10::SubscribeToTheFightsEnd() {
    const Delegate<void(BossType, bool)> complete(&FTETutorial_10::OnBossCompleteWrapper);
    BossControllerNew::OnBossCompleted.Remove(complete);
    BossControllerNew::OnBossCompleted.Add(complete);
}

// ---- a held fight ----

// The boss progress is the player's own here (they asked for a fight): nothing is reset, and the
// discovery panel stays as it is.
void FTETutorial_10::HoldTheFight() {
    heldAFight_ = true;
    AlphaTweenCanvas(FightTextCG.get(), 1, kTextFade);
    SubscribeToTheFightsEnd();
    ClickBlocker(true);
    m_tinyDelay = Time::time;
    state = TutState::WaitForFightStart;
    // Back lets the fight go unfought: nothing was spent, and the next one asked for waits here again.
    Handle<FTETutorial_10> self(this);
    backKey_ = BackKey::Opened([self] {
        if (!self) return;
        self->backKey_ = -1;
        self->KillTutorial();
    });
}

void FTETutorial_10::ReleaseBackKey() {
    if (backKey_ < 0) return;
    BackKey::Closed(backKey_);
    backKey_ = -1;
}

void FTETutorial_10::StartTheHeldFight() {
    ReleaseBackKey();
    ClickBlocker(false);
    AlphaTweenCanvas(FightTextCG.get(), 0, kTextFade / 2);
    state = TutState::Wait;
    std::function<void()> fight = std::move(heldFight);
    heldFight = nullptr;
    // Shown, this tutorial leads: the fight is not held again.
    if (fight && !BossControllerNew::BossActive) fight();
    // Refused after all (a rush whose wait began meanwhile): nothing was spent, and the next fight
    // asked for is held again.
    if (!BossControllerNew::BossActive) KillTutorial();
}

// On the quest panel of the layout shown: one stands in each.
void FTETutorial_10::PointAtOpenArrow() {
    PointAt(
        finger.get(),
        []() -> RectTransform* {
            UIChestDiscover* panel = Panel();
            return panel && panel->spinArrow ? RectOf(panel->spinArrow.get()) : nullptr;
        },
        FingerAnimation::FadeIn);
    KeepPointing(finger.get(), !MenuInFront());
    ClickBlocker(true);
    state = TutState::WaitForTap;
}

void FTETutorial_10::PointAtBossBar() {
    PointAt(
        finger.get(),
        []() -> RectTransform* {
            UIChestDiscover* panel = Panel();
            return panel && panel->bossProgressBar ? RectOf(panel->bossProgressBar->gameObject()) : nullptr;
        },
        FingerAnimation::FadeIn);
    KeepPointing(finger.get(), !MenuInFront());
    state = TutState::WaitForButtonPress;
    m_tinyDelay = Time::time;
}

// ---- taps ----

void FTETutorial_10::ScreenClick() {
    switch (state) {
    case TutState::WaitForTap: {
        if (Guarded()) return;
        UIChestDiscover* panel = Panel();
        if (panel) panel->Show();
        if (Prestiged() || TopBiomeIndex() > 0) {
            CompleteTutorial();
            return;
        }
        ClickBlocker(false);
        StopPointing(finger.get());
        state = TutState::WaitForBoss;
        // The panel counts as slid in only once its slide is over; asked earlier, the finger
        // would go back to the arrow of an open panel.
        if (bossReadyFired) ActionAfterDelay([this] { OnBossReady(); }, std::max(kReadyAfterTap, panel ? panel->tweenTime : 0.0f));
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_OpenBossQuest, {});
        break;
    }
    case TutState::WaitForButtonPress:
        if (Guarded()) return;
        BossControllerNew::SummonBoss();
        StopPointing(finger.get());
        break;
    case TutState::WaitForBoss:
        if (UIChestDiscover* panel = Panel(); panel && panel->bossProgressBar) PointAtBossBar();
        break;
    case TutState::WaitForFightStart:
        if (Time::time - m_tinyDelay > kReadSeconds) StartTheHeldFight();
        break;
    default:
        break;
    }
}

// ---- the boss side ----

void FTETutorial_10::OnBossReadyWrapper() {
    BossControllerNew::OnBossReady.Remove(Action(&FTETutorial_10::OnBossReadyWrapper));
    if (FTETutorial_10* tut = Shown()) tut->OnBossReady();
}

void FTETutorial_10::OnBossCompleteWrapper(BossType boss, bool success) {
    BossControllerNew::OnBossCompleted.Remove(Delegate<void(BossType, bool)>(&FTETutorial_10::OnBossCompleteWrapper));
    if (FTETutorial_10* tut = Shown()) tut->OnBossComplete(boss, success);
}

void FTETutorial_10::OnBossReady() {
    bossReadyFired = true;
    UIChestDiscover* panel = Panel();
    if (state != TutState::WaitForBoss || !panel) return;
    if (panel->m_shown) {
        if (!panel->bossProgressBar) return;
        PointAtBossBar();
        ActionAfterDelay([this] { ClickBlocker(true); }, 1);
    } else {
        PointAtOpenArrow();
        m_tinyDelay = Time::time;
    }
}

void FTETutorial_10::OnBossComplete(BossType, bool) {
    StopPointing(finger.get());
    // Through the game root: the tutorial waits for nothing else, and the delay must not be cut
    // short by a forced show in between.
    if (GameLogic* root = GameLogic::Instance()) {
        Handle<FTETutorial_10> self(this);
        root->StartCoroutineWithDelay(
            [self] {
                if (self) self->CompleteTutorial();
            },
            kCompleteAfterBoss);
    }
    if (UIChestDiscover* panel = Panel()) panel->Hide();
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_BossComplete, {});
}

// ---- completion ----

void FTETutorial_10::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE10_boss);
    // A held fight may have come before the tutorials ahead of this one: they come back first.
    if (heldAFight_) {
        if (GameLogic* root = GameLogic::Instance())
            root->StartCoroutineWithDelay([] { TutorialController::CheckForIncompleteFTE(); }, kHandOverSeconds);
    } else {
        HandOver(TutorialType::FTE6_pickstore, kHandOverSeconds);
    }
    KillTutorial();
}

void FTETutorial_10::Unsubscribe() {
    BossControllerNew::OnBossReady.Remove(Action(&FTETutorial_10::OnBossReadyWrapper));
    BossControllerNew::OnBossCompleted.Remove(Delegate<void(BossType, bool)>(&FTETutorial_10::OnBossCompleteWrapper));
}

void FTETutorial_10::KillTutorial() {
    Unsubscribe();
    FTETutorialBase::KillTutorial();
}

void FTETutorial_10::OnDestroy() {
    ReleaseBackKey();
    Unsubscribe();
    FTETutorialBase::OnDestroy();
}

// ---- the template ----

namespace {
// The words before a held fight, on a box of the boss HUD's colour over the middle of the field.
CanvasGroup* FightWords(Transform* parent) {
    GameObject* box = ScreenTemplates::Panel(parent, "FightTextCG", 0, 0, 0, 0);
    ScreenTemplates::Place(box, {0.5f, 0.5f}, {0, 40}, {460, 150});
    auto* back = box->GetComponent<Image>();
    back->color = {0.08f, 0.05f, 0.1f, 0.88f};
    back->raycastTarget = false;
    GameObject* text = ScreenTemplates::Label(box->transform(), "Text", "TUTORIAL/FTE10_FIGHT", 26);
    RectOf(text)->SetAnchors({0, 0}, {1, 1});
    RectOf(text)->sizeDelta = {-24, -16};
    return tutorial_template::Hidden(box);
}
} // namespace

GameObject* FTETutorial_10::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_10>();
    tut->TextCG = Caption(root->transform(), "TextCG", "TUTORIAL/FTE10_INTRO", 28, {0, -262}, 2);
    tut->FightTextCG = FightWords(root->transform());
    tut->finger = SharedFinger(root->transform());
    return root;
}
