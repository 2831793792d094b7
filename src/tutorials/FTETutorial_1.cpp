/*
 * Runs the swing tutorial as a state machine on tutState, and doubles as the start-up step that
 * decides whether this tutorial runs at all. Taps in ScreenClick, broken blocks in BlockBreakEvent
 * and the per-frame polling in Update move the state, with timed moves going through
 * StateChangeAfter. The full run goes 0, 1, 2, 3, 4, 10, 13, 11, with -1 as a pause between some
 * steps. The steps share currentTween, which tracks the latest delayed caption fade so that the
 * next step can cancel it. Build makes the object tree and the finger clips that Begin and the
 * later steps drive.
 */
#include "tutorials/FTETutorial_1.h"

#include <algorithm>
#include <memory>

#include "core/SceneController.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mining/BlockLevelManager.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "state/GameDataSession.h"
#include "tutorials/TutorialArt.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UITutorialManager.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UITextInfoModal.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;
using Bits = UIHUDController::MenuButtonDisabledState;

// ---- creation and the bootstrap ----

namespace {

// A popup on screen or waiting to show. The tutorial's dim stands over every screen, so a message
// at the start of play (the save the game went back to, saves set aside) is answered first.
bool PopupBeforeFirstTutorial() {
    const UIScreenManager* screens = UIScreenManager::Instance.get();
    // With no screen manager nothing can be waiting for an answer, so the tutorial is not held
    // back.
    if (!screens) return false;
    if (screens->QueuedModalCount() > 0) return true;
    const auto& shown = screens->ActiveScreens();
    return std::any_of(shown.begin(), shown.end(), [](const auto& s) { return s && s->IsModal(); });
}

} // namespace

bool FTETutorial_1::CreateTutorial() {
    UITutorialManager* manager = UITutorialManager::Instance();
    return manager && manager->ShowTutorial(kTemplateName, false);
}

void FTETutorial_1::Update() {
    if (!SceneController::IsMainScene()) return;
    // While loopCheck is set no state is processed. Each frame tests again until the save has
    // loaded and, if this tutorial is to run, the last popup is gone.
    if (loopCheck) {
        if (!GameData::loadSucceeded) return;
        const bool runs = !GameData::loadExceptionOccured && TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing);
        if (runs && PopupBeforeFirstTutorial()) return;
        loopCheck = false;
        if (runs) {
            Begin();
        } else {
            // A later tutorial made here is forced and takes this one's place.
            TutorialController::CheckForIncompleteFTE();
            // The return below ends this frame, so state 12 removes the object on the next Update
            // in the main scene.
            tutState = 12;
        }
        return;
    }
    switch (tutState) {
    case 4:
        // The first frame in state 4 only records the lifetime count, so swings made before this
        // step don't pass it. With 12 recorded, a later reading of 13 counts as the swing.
        if (truePickHolder < 0) {
            truePickHolder = RecordsController::GetDoubleRecord(Record::LifetimeTrueSwings);
        } else if (RecordsController::GetDoubleRecord(Record::LifetimeTrueSwings) > truePickHolder) {
            didSwing = true;
            Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_TrueSwing, {});
            tutState = 10;
        }
        break;
    case 10:
        // Leaving state 10 before the call makes completion run once; otherwise each frame until
        // the delayed move to 11 would complete the tutorial again.
        tutState = 13;
        CompleteTutorial();
        break;
    case 11:
        tutState = -1;
        HandOver(TutorialType::FTE2_buy, 0);
        KillTutorial();
        break;
    case 12:
        tutState = -1;
        KillTutorial();
        break;
    default:
        break;
    }
}

void FTETutorial_1::Begin() {
    if (BackgroundFade) BackgroundFade->SetActive(true);
    if (screenBlocker) screenBlocker->SetActive(true);
    if (UIHUDController* hud = Hud()) hud->SetButtonStatus(Bits::All);
    AlphaTweenCanvas(BackgroundFadeGroup.get(), 0.5f, 0.1f);
    AlphaTweenCanvas(TitleText.get(), 1, 0.5f);
    AlphaTweenCanvas(TapFingerGroup.get(), 1, 1.5f);
    // This fade starts late, so its tween is kept in currentTween: a quick first tap must be able
    // to cancel it, or the caption could fade in after it was dismissed.
    AlphaTweenCanvas(BottomText.get(), 1, 1, currentTween, 0.5f);
    if (TapFingerAni) TapFingerAni->Play(kTapBlockClip);
}

// ---- taps and breaks ----

void FTETutorial_1::ScreenClick() {
    switch (tutState) {
    case 0:
        TapHit();
        CancelTween(currentTween);
        AlphaTweenCanvas(TitleText.get(), 0, 1);
        AlphaTweenCanvas(BottomText.get(), 0, 1);
        AlphaTweenCanvas(BackgroundFadeGroup.get(), 0, 1);
        AlphaTweenCanvas(KeepClickingText.get(), 1, 1, currentTween, 0.5f);
        if (TapFingerAni) TapFingerAni->CrossFade(kMoveDownClip, 0.3f);
        BlockLevelManager::AddBlocksToStack(BlockIndex::Dirt, kDirtOnStack);
        WatchBlockBreaks(true);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_FirstClick, {});
        tutState = 1;
        break;
    case 2:
        CancelTween(currentTween);
        AlphaTweenCanvas(NiceCheckInvText.get(), 0, 1);
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
            screens->Show(ScreenNames::InventoryMenu);
            if (UIScreenManager::UIScreen* inventory = screens->LoadedScreen(ScreenNames::InventoryMenu))
                if (auto* tabs = inventory->GetComponent<UITabbedWindow>()) tabs->ShowTabIndex(0);
        }
        if (TapFingerAni) {
            TapFingerAni->Stop();
            TapFingerAni->Play(kToBlocksClip);
        }
        // Taps fall through to the default case during this second, so a double tap can't close
        // the inventory as soon as it opens.
        tutState = -1;
        StateChangeAfter(3, 1);
        AlphaTweenCanvas(DismissHelper.get(), 1, 1, currentTween, 5);
        break;
    case 3:
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
        // The dismiss hint waits 5 seconds. A player who taps sooner cancels it before it appears,
        // which is why the fade-out below first checks that it is visible.
        CancelTween(currentTween);
        if (Visible(DismissHelper.get())) AlphaTweenCanvas(DismissHelper.get(), 0, 0.5f);
        AlphaTweenCanvas(DeviceSwingImg.get(), 1, 1);
        AlphaTweenCanvas(DeviceSwingText.get(), 1, 1);
        tutState = 4;
        // The count from the first digging step is already 2 or more. Without this reset a single
        // block would end the swing step.
        blocksBroken = 0;
        // A swing, two broken blocks or this 10-second timer each lead to state 10. The timer
        // carries 4 as its state check because one of the others may have moved the tutorial on
        // first.
        StateChangeAfter(10, kSwingWaitSeconds, 4);
        break;
    // In these states the tap still goes to TapHit, as the first tap does. States 2 and 3 spend it
    // on the inventory instead, and -1 and 12 ignore it.
    case 1:
    case 4:
    case 10:
    case 11:
    case 13:
        TapHit();
        break;
    default:
        break;
    }
}

void FTETutorial_1::BlockBreakEvent(BlockIndex) {
    if (blocksBroken == 0) Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_FirstBlock, {});
    ++blocksBroken;
    // Breaks are counted in every state but act only in 1 and 4. A third block during the pause
    // after state 1 finds -1 and changes nothing.
    if (blocksBroken < 2) return;
    if (tutState == 1) {
        tutState = -1;
        if (UIHUDController* hud = Hud()) hud->ClearButtonState(Bits::Inventory);
        if (TapFingerAni) TapFingerAni->CrossFade(GUIextensions::IsLandscape ? kToInvLandscapeClip : kToInvClip, 0.3f);
        CancelTween(currentTween);
        AlphaTweenCanvas(KeepClickingText.get(), 0, 1);
        AlphaTweenCanvas(NiceCheckInvText.get(), 1, 1, currentTween, 0.5f);
        StateChangeAfter(2, 1);
    } else if (tutState == 4) {
        // didSwing stays false on this road, so the closing skips the praise.
        tutState = 10;
    }
}

// Callers set tutState to -1 first when taps and breaks must do nothing during the wait. States 4
// and 13 stay in place instead: 4 must keep polling for a swing, and 13 still lets taps through to
// TapHit.
void FTETutorial_1::StateChangeAfter(int32_t state, float seconds, std::optional<int32_t> stateCheck) {
    AdvanceAfterDelay(tutState, state, seconds, stateCheck);
}

// ---- completion ----

void FTETutorial_1::CompleteTutorial() {
    if (Visible(DeviceSwingImg.get())) {
        AlphaTweenCanvas(DeviceSwingImg.get(), 0, 0.5f);
        AlphaTweenCanvas(DeviceSwingText.get(), 0, 0.5f);
    }
    float delay = 1;
    if (didSwing) {
        if (CanvasGroup* praise = NiceSwing.get()) {
            // The callback runs after the fade and may outlive the praise text, so it holds a
            // Handle and tests it rather than keeping the raw pointer.
            Handle<CanvasGroup> held = praise;
            Tween::Alpha(praise->gameObject(), 1, 0.5f).setOnComplete([held] {
                if (held) AlphaTweenCanvas(held.get(), 0, 0.5f, 1);
            });
        }
        // Leaves the praise time to fade in and out before state 11 removes the tutorial; without
        // a swing, 1 second is enough.
        delay = 3;
    }
    UITextInfoModal::CreateModal(kClosingToast, 0.25f, false);
    // Marked before the closing delay, so completion doesn't depend on the player staying until
    // state 11.
    TutorialController::MarkTutorialComplete(TutorialType::FTE1_swing);
    StateChangeAfter(11, delay);
}

// ---- the template ----

namespace {

// Where the finger goes in its clips, and how it presses.
enum class Path { TapBlock, MoveDown, ToInventory, ToBlocks };

struct FingerClip {
    const char* name;
    Path path;
    float seconds;
    WrapMode wrap;
};
// Each length must match the timings in the sample function in Build: MoveDown is 0.4 + 0.8 = 1.2,
// ToInventory 0.9 + 0.9 = 1.8, and ToBlocks 0.6 + 0.6 + 0.6 + 0.5 = 2.3. The last plays once
// because it ends with the finger faded out.
constexpr FingerClip kFingerClips[] = {
    {FTETutorial_1::kTapBlockClip, Path::TapBlock, 1.0f, WrapMode::Loop},
    {FTETutorial_1::kMoveDownClip, Path::MoveDown, 1.2f, WrapMode::Loop},
    {FTETutorial_1::kToInvClip, Path::ToInventory, 1.8f, WrapMode::Loop},
    {FTETutorial_1::kToInvLandscapeClip, Path::ToInventory, 1.8f, WrapMode::Loop},
    {FTETutorial_1::kToBlocksClip, Path::ToBlocks, 2.3f, WrapMode::Once},
};
// The inventory's first rows, as shares of the screen (top-left origin).
constexpr Vector2 kBlocksOnScreen{0.14f, 0.4f};

} // namespace

GameObject* FTETutorial_1::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_1>();

    GameObject* fade = Shade(root->transform(), "BackgroundFade", {0, 0, 0, 0.85f});
    tut->BackgroundFade = fade;
    tut->BackgroundFadeGroup = fade->GetComponent<CanvasGroup>();
    // Stays off until Begin, so the screen isn't dimmed while the save loads or when this object
    // only starts another tutorial.
    fade->SetActive(false);

    // The texts sit in the band under the block, clear of the top row and the block's lines.
    tut->TitleText = Caption(root->transform(), "TitleText", "TUTORIAL/FTE1_TITLE", 36, {0, -232});
    tut->BottomText = Caption(root->transform(), "BottomText", "TUTORIAL/FTE1_TAP", 28, {0, -292});
    tut->KeepClickingText = Caption(root->transform(), "KeepClickingText", "TUTORIAL/FTE1_KEEPTAPPING", 34, {0, -245});
    tut->NiceCheckInvText = Caption(root->transform(), "NiceCheckInvText", "TUTORIAL/FTE1_CHECKINV", 28, {0, -262}, 2);
    tut->DismissHelper = Caption(root->transform(), "DismissHelper", "TUTORIAL/FTE1_DISMISS", 26, {0, -330});
    tut->DeviceSwingImg = Picture(root->transform(), "DeviceSwingImg", TutorialArt::kDevice, {0, -232}, {62, 84});
    tut->DeviceSwingText = Caption(root->transform(), "DeviceSwingText", "TUTORIAL/FTE1_SWING", 26, {0, -315}, 2);
    tut->NiceSwing = Caption(root->transform(), "NiceSwing", "TUTORIAL/FTE1_NICESWING", 36, {0, -245});

    FingerGroup finger = Finger(root->transform(), "TapFingerGroup");
    tut->TapFingerGroup = finger.group;
    auto* player = finger.group->gameObject()->AddComponent<Animation>();
    player->playAutomatically = false;
    const Handle<RectTransform> hand = finger.picture;
    for (const FingerClip& c : kFingerClips) {
        auto clip = std::make_shared<AnimationClip>();
        clip->length = c.seconds;
        clip->wrapMode = c.wrap;
        const Path path = c.path;
        // Positions are worked out afresh on each sample, so the finger follows a change of screen
        // size or layout in mid-clip. The handle guards against a hand that is already gone.
        clip->sample = [hand, path](GameObject*, float t) {
            RectTransform* r = hand.get();
            if (!r) return;
            const Vector2 block = ScreenToAnchored(UIHUDController::FieldBand().center(), *r);
            // Without a HUD or an inventory location the finger stays at the block.
            Vector2 inventory = block;
            if (UIHUDController* hud = Hud(); hud && hud->invLoc) inventory = PointAt(*hud->invLoc, *r, 0, 0);
            // On a screen of 1000 by 2000 this is the point (140, 800) before conversion.
            const Vector2 blocks = ScreenToAnchored(
                {kBlocksOnScreen.x * static_cast<float>(Screen::width), kBlocksOnScreen.y * static_cast<float>(Screen::height)}, *r);
            Vector2 at = block;
            float press = 0, alpha = 1;
            switch (path) {
            case Path::TapBlock:
                press = TapPress(t / 1.0f);
                break;
            case Path::MoveDown:
                // Starts 90 units above the block and arrives at 0.4 seconds, when the press
                // begins.
                at = Lerp(block + Vector2{0, 90}, block, Ease01(t / 0.4f));
                press = TapPress((t - 0.4f) / 0.8f);
                break;
            case Path::ToInventory:
                at = Lerp(block, inventory, Ease01(t / 0.9f));
                press = TapPress((t - 0.9f) / 0.9f);
                break;
            case Path::ToBlocks:
                at = Lerp(inventory, blocks, Ease01(t / 0.6f));
                // Two taps in a row, from 0.6 and from 1.2 seconds. Adding them relies on TapPress
                // giving 0 outside the range 0 to 1: at t = 1.5 the first gets 1.5 and the second
                // 0.5.
                press = TapPress((t - 0.6f) / 0.6f) + TapPress((t - 1.2f) / 0.6f);
                alpha = 1 - Ease01((t - 1.8f) / 0.5f);
                break;
            }
            Press(*r, at, press, alpha);
        };
        player->AddClip(clip, c.name);
    }
    tut->TapFingerAni = player;

    // Taps reach the screens and the field until the tutorial begins.
    tut->screenBlocker = TapArea(root->transform(), Action(tut, &FTETutorial_1::ScreenClick));
    // TakesTaps reads this active flag, so Begin switching the object on is also what makes the
    // tutorial claim taps.
    tut->screenBlocker->SetActive(false);
    return root;
}

void FTETutorial_1::RegisterTemplate() {
    // The key ends in the same kTemplateName that CreateTutorial asks for.
    Resources::RegisterTemplate(std::string(UITutorialManager::kTemplateFolder) + kTemplateName, Build);
}
