/*
 * Shows a hint and points the finger at the HUD map button, once at the start and once more when a
 * new biome can be unlocked. Update polls for that and for the highest biome reached, which ends
 * the tutorial from whatever state it is in. CompleteTutorial arranges the rating prompt and the
 * next tutorial before it kills this one.
 */
#include "tutorials/FTETutorial_8.h"

#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/RatePopup.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialTemplate.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/UIHUDController.h"

using namespace engine;

namespace {
constexpr float kFTETutorial8TextIn = 0.5f, kFTETutorial8TextHold = 4.0f;

// The rating prompt's own rules decide whether it shows.
void AskForRating() { RatePopup::AttemptShow(false); }
} // namespace

void FTETutorial_8::Update() {
    if (!SceneController::IsMainScene()) return;
    // On its button wherever the layout puts it (a turned window lays the HUD out anew).
    KeepPointing(finger.get(), true);
    // However the second biome came, the tutorial has done its work.
    if (TopBiomeIndex() >= 1) {
        // Biome indexes start at 0, so 1 is the second. Tested ahead of the switch, this also
        // skips the hint for a player already there.
        CompleteTutorial();
        return;
    }
    switch (state) {
    case TutState::Init: {
        if (!TutorialController::IsTutorialEnabled(TutorialType::FTE8_explorebiomes)) {
            state = TutState::Wait;
            KillTutorial();
            return;
        }
        Handle<CanvasGroup> text = Text;
        if (CanvasGroup* t = Text.get())
            Tween::Alpha(t->gameObject(), 1, kFTETutorial8TextIn).setOnComplete([text] {
                // Tests the copied handle, since the caption may be gone by the time the fade-in
                // ends.
                if (text) AlphaTweenCanvas(text.get(), 0, kFTETutorial8TextIn, kFTETutorial8TextHold);
            });
        state = TutState::Wait;
        StartCoroutine(PointFingerAtMapAfterFrame());
        break;
    }
    case TutState::Wait:
        if (UIHUDController::CanUnlockNewBiome()) {
            // Leaving Wait makes this second pointing happen once, though Update keeps running.
            state = TutState::DesertUnlocked;
            StartCoroutine(PointFingerAtMapAfterFrame());
        }
        break;
    default:
        break;
    }
}

Routine FTETutorial_8::PointFingerAtMapAfterFrame() {
    co_await WaitForEndOfFrame{};
    // The HUD is fetched after the wait, so the button is the one present at the end of the frame.
    if (UIHUDController* hud = Hud()) PointAt(finger.get(), hud->mapLoc.get(), FingerAnimation::SlideInFromBelow);
}

void FTETutorial_8::OnOpenedBiomeMenu() { StopPointing(finger.get()); }

void FTETutorial_8::OpenChestWithAbility() {
    OpenTutorialChest();
    CompleteTutorial();
}

void FTETutorial_8::CompleteTutorial() {
    TutorialController::MarkTutorialComplete(TutorialType::FTE8_explorebiomes);
    // Started on GameLogic and not on this tutorial, which is killed below. At 17 s the prompt
    // comes 13 s before the hand-over at 30 s.
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(AskForRating, kRatingAfterSeconds);
    HandOver(TutorialType::FTE12_furancePointer, kHandOverSeconds);
    KillTutorial();
}

// ---- the template ----

GameObject* FTETutorial_8::Build(Transform* parent) {
    using namespace tutorial_template;
    GameObject* root = Root(parent, kTemplateName);
    auto* tut = root->AddComponent<FTETutorial_8>();
    tut->parent = RectOf(root);
    tut->Text = Caption(root->transform(), "Text", "TUTORIAL/FTE8_HINT", 28, {0, -262}, 2);
    tut->finger = SharedFinger(root->transform());
    return root;
}
