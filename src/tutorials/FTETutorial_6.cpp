/*
 * Runs the pick sink lesson as a state machine polled by Update: Init fades a hint in, Wait
 * measures progress toward the target, and PickStoreUnlocked lets calls from the sink's tab steer
 * the finger. A chest event then ends the lesson. Pointing goes through PointAtSink, which hands
 * over a way to find the anchor and not the anchor itself, so the finger can follow when the
 * landscape and upright tabs swap.
 */
#include "tutorials/FTETutorial_6.h"

#include "chests/ChestController.h"
#include "core/SceneController.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataPicks.h"
#include "store/PickSyncController.h"
#include "store/UIBlockSyncTab.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UIFTEFinger.h"

using namespace engine;

namespace {
constexpr float kTextIn = 0.5f, kTextHold = 4.0f, kFingerDelay = 0.5f;
constexpr float kFTETutorial6HandOverSeconds = 5.0f;

double Target() { return GameBalance::gameBalance->tutPickCountOpenStore; }
} // namespace

UIBlockSyncTab* FTETutorial_6::Tab() { return UIBlockSyncTab::GetInstance(Landscape()); }

// Counts picks in hand alone, while the bar in Update adds those already put into the sink.
bool FTETutorial_6::CanOpenPickSink() { return GameData::currentPicks >= Target(); }

void FTETutorial_6::Awake() {
    sinkTab = Tab();
    const Action opened(this, &FTETutorial_6::OpenedFreeChest);
    // Removing first keeps a single subscription if Awake runs again; a doubled one would call
    // OpenedFreeChest twice for one chest.
    ChestController::OnChestOpenEvent.Remove(opened);
    ChestController::OnChestOpenEvent.Add(opened);
}

void FTETutorial_6::OnDestroy() {
    ChestController::OnChestOpenEvent.Remove(Action(this, &FTETutorial_6::OpenedFreeChest));
    // The caption belongs to the tab, which can outlive this tutorial, so it has to be emptied by
    // hand.
    if (UIBlockSyncTab* tab = Tab())
        if (engine::Text* line = tab->FTEText.get()) line->text.clear();
    FTETutorialBase::OnDestroy();
}

void FTETutorial_6::Update() {
    if (!SceneController::IsMainScene()) return;
    // Looked up anew because the tab depends on the current orientation.
    sinkTab = Tab();
    switch (state) {
    case TutState::Init: {
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE6_pickstore)) {
            state = TutState::Wait;
            KillTutorial();
            return;
        }
        if (TopBiomeIndex() >= 1) CompleteTutorial();
        // The callback holds its own copy of the handle and not this, so it can test whether the
        // caption still exists when the fade ends. The hint takes 0.5 s to appear, holds for 4 s
        // and fades over 0.5 s, about 5 s in all.
        Handle<CanvasGroup> text = Text;
        if (CanvasGroup* t = Text.get())
            m_CanvasTween = Tween::Alpha(t->gameObject(), 1, kTextIn)
                                .setOnComplete([text] {
                                    if (text) AlphaTweenCanvas(text.get(), 0, kTextIn, kTextHold);
                                })
                                .id();
        if (sinkTab) sinkTab->FadeInElement();
        state = TutState::Wait;
        break;
    }
    case TutState::Wait:
    case TutState::GearAvailable: {
        // The picks held and those already turned into the sink's chest progress.
        const double progress = GameData::currentPicks + PickSyncController::pickSyncBlocks * PickSyncController::GetBlockCost();
        // Redraws on a change alone. With a target of 50, 20 picks held and 2 blocks at a cost of
        // 10, progress is 40 and the fill 0.8.
        if (progress != lastPickCount) {
            if (sinkTab) sinkTab->SetFTEFill(static_cast<float>(progress / Target()), Target());
            lastPickCount = progress;
        }
        if (progress >= Target()) {
            if (sinkTab) {
                sinkTab->PlayFTEDoneAnimation();
                PointAtSink(&UIBlockSyncTab::fingerAnchor, FingerAnimation::SlideInFromBelow);
            }
            // Stops a fade-in still under way, which would otherwise raise the caption again after
            // its alpha is set to 0.
            CancelTween(m_CanvasTween);
            if (Text) Text->alpha = 0;
            state = TutState::PickStoreUnlocked;
        }
        break;
    }
    default:
        break;
    }
    // On the sink's handle wherever the strips put it (a fight's box pushes it down), on the tab of
    // the layout shown.
    KeepPointing(finger.get(), true);
    HideBehindScreens(rootCG.get());
}

void FTETutorial_6::PickSinkButtonPressed(bool open, bool canAffordChest) {
    if (state != TutState::PickStoreUnlocked || !sinkTab) return;
    if (!open) {
        PointLater(&UIBlockSyncTab::fingerAnchor, FingerAnimation::SlideInFromBelow);
        return;
    }
    PointLater(canAffordChest ? &UIBlockSyncTab::fingerAnchorButton : &UIBlockSyncTab::fingerAnchorBlockRow, FingerAnimation::FadeIn);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_OpenPickSink, {});
}

void FTETutorial_6::OnSelectBlock() {
    if (sinkTab) PointAtSink(&UIBlockSyncTab::fingerAnchorBuyButton, FingerAnimation::FadeIn);
}

void FTETutorial_6::PointAtSink(Anchor anchor, FingerAnimation ani) {
    PointAt(
        finger.get(),
        [anchor]() -> RectTransform* {
            UIBlockSyncTab* tab = Tab();
            return tab ? (tab->*anchor).get() : nullptr;
        },
        ani);
}

void FTETutorial_6::PointLater(Anchor anchor, FingerAnimation ani) { StartCoroutine(DelayThenPointFingerAt(anchor, ani)); }

Routine FTETutorial_6::DelayThenPointFingerAt(Anchor anchor, FingerAnimation ani) {
    // Stops first, or KeepPointing in Update would hold the finger on the old anchor during the
    // half second of waiting.
    StopPointing(finger.get());
    co_await WaitForSeconds{kFingerDelay};
    PointAtSink(anchor, ani);
}

void FTETutorial_6::OpenedFreeChest() {
    if (state != TutState::PickStoreUnlocked) return;
    // Taken before CompleteTutorial, which kills this tutorial, so the menu can be closed without
    // reading a member afterwards.
    UIBlockSyncTab* tab = sinkTab.get();
    CompleteTutorial();
    if (tab) tab->CloseMenu();
}

void FTETutorial_6::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE6_pickstore);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_CompletePickSink, {});
    // The next tutorial is arranged, 5 s ahead, before KillTutorial ends this one.
    HandOver(TutorialType::FTE7_cheststore, kFTETutorial6HandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_6::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_6>();
    tut->parent = RectOf(root);
    tut->rootCG = root->AddComponent<CanvasGroup>();
    tut->Text = Caption(root->transform(), "Text", "TUTORIAL/FTE6_HINT", 28, {0, -262}, 2);
    tut->finger = SharedFinger(root->transform());
    return root;
}
