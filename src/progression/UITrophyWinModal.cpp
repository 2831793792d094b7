/*
 * Shows a trophy win as a timed sequence and counts that win once. CreateModal opens the screen
 * and Initalize fills it with the values from before the win; Opening then slides it in, counts
 * the win and starts WinCount and Closing side by side. WinCount moves the number and the bar, and
 * on a new trophy level goes on to UpdateTrophySprite and Reveal. The steps share tData,
 * winCounted and barFill, and they depend on the count falling between Initalize and WinCount.
 */
#include "progression/UITrophyWinModal.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "progression/ModalSlide.h"
#include "progression/RecordsController.h"
#include "progression/TrophyController.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {

constexpr float kBarFillSeconds = 0.5f;
constexpr float kUnlockDelay = 0.2f;
constexpr float kGroupFade = 0.5f;
// Slightly longer than kGroupFade, so the old group has been invisible for 0.05 s when Reveal
// changes its text.
constexpr float kRegroupWait = 0.55f;

// A null level gives an empty name; a term with no translation shows the term itself rather than a
// blank.
std::string LevelName(const TrophyLevelData* level) {
    if (!level) return {};
    const std::string text = LocalizationManager::GetTranslation(level->LevelLocalizePrefix);
    return text.empty() ? level->LevelLocalizePrefix : text;
}

void SetAlphaTrophyWinModal(const Handle<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.get()) g->alpha = alpha;
}

void FadeTo(const Handle<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.get()) Tween::Alpha(g->gameObject(), alpha, kGroupFade);
}

void SetParam(const Handle<LocalizationParamsManager>& params, const char* name, const std::string& value) {
    if (LocalizationParamsManager* p = params.get()) p->SetParameterValue(name, value);
}

} // namespace

// ---- opening ----

void UITrophyWinModal::CreateModal(const TrophyData* trophy, Record winRecord) {
    // The win is counted on either path. A modal that opens counts it through the trophy's own
    // TrophyRecord, hence the early return; with no trophy, no screen manager or no loaded modal,
    // winRecord is counted here at once.
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (trophy && screens) {
        screens->Show(PrefabScreenName);
        UIScreen* shown = screens->LoadedScreen(PrefabScreenName);
        if (auto* modal = shown ? shown->GetComponent<UITrophyWinModal>() : nullptr) {
            modal->Initalize(*trophy);
            return;
        }
    }
    TrophyController::CountWin(winRecord);
}

void UITrophyWinModal::Initalize(const TrophyData& trophy) {
    // Stops the sequence of an earlier win on this same modal, whose Closing would otherwise
    // remove the screen in the middle of the new one.
    StopAllCoroutines();
    // A second win while the first is still showing: the first is counted before it is replaced.
    if (tData && !winCounted) CountWin();
    // Reset only after the earlier win is dealt with, since CountWin does nothing while the flag
    // is set.
    winCounted = false;
    ModalSlide::PlaceForLandscape(FullModalRect.get());

    // Only the address is kept, so the trophy data must outlive the modal; OnDestroy may still
    // read it.
    tData = &trophy;
    // Read after a pending earlier win is counted and before this one is. With a record of 9 the
    // text opens at 9 and WinCount changes it to 10.
    previousLevel = RecordsController::GetIntRecord(trophy.TrophyRecord);
    newLevel = previousLevel + 1;
    SetParam(WinsParams, "NUM", std::to_string(previousLevel));
    SetParam(TitleParams, "ONE", LevelName(trophy.CurrentTrophyLevelData()));
    SetParam(TitleParams, "TWO", Localizer::GetLocalString(trophy.Trophy));
    // The next level's data is dereferenced only when the trophy is not maxed. The two groups
    // occupy the same place, so exactly one of them is made visible.
    if (trophy.IsTrophyMaxed()) {
        SetAlphaTrophyWinModal(NextTrophyGroup, 0);
        SetAlphaTrophyWinModal(MaxTrophyGroup, 1);
    } else {
        SetParam(NextTrophyParams, "NUM", std::to_string(trophy.NextLevelTrophyData()->WinRequirement));
        SetAlphaTrophyWinModal(NextTrophyGroup, 1);
        SetAlphaTrophyWinModal(MaxTrophyGroup, 0);
        SetBar(trophy.CurrentTrophyProgress());
    }
    // Reveal hides the bar after a level-up, so a modal used for a further win has to bring it
    // back.
    SetAlphaTrophyWinModal(NextTrophyGroupBar, 1);
    if (Image* img = TrophyImg.get()) {
        img->sprite = trophy.CurrentTrophySprite();
        // Before the first win the first trophy shows as a silhouette.
        img->color = previousLevel == 0 ? Color{0, 0, 0, 1} : Color::White();
    }
    StartCoroutine(Opening());
}

void UITrophyWinModal::CountWin() {
    // Reached from Initalize, Opening and OnDestroy; the two checks make every call after the
    // first a no-op for the same win. The flag is set before the controller is called, so a nested
    // call cannot count again.
    if (!tData || winCounted) return;
    winCounted = true;
    TrophyController::CountWin(tData->TrophyRecord);
}

void UITrophyWinModal::SetBar(float fill) {
    // Remembered even without a bar, because WinCount starts its tween from this value.
    barFill = fill;
    if (UIBarFill* bar = progressBar.get()) bar->SetBarFillPercent(fill);
}

Routine UITrophyWinModal::Opening() {
    co_await WaitForSeconds{ModalSlide::kOpenWait};
    ModalSlide::SlideIn(FullModal.get(), FullModalRect.get());
    // Must come before WinCount, which asks the trophy for its new level and progress. Closing is
    // started here too, so its delay runs from the slide-in and not from the end of the win
    // animation.
    CountWin();
    StartCoroutine(WinCount());
    StartCoroutine(Closing(ModalSlide::kDismissDelay));
}

// ---- the win ----

Routine UITrophyWinModal::WinCount() {
    co_await WaitForSeconds{1.0f};
    SetParam(WinsParams, "NUM", std::to_string(newLevel));
    co_await ModalSlide::Pulse(WinsText, LevelUpSfx);
    if (!tData) co_return;
    const TrophyData& t = *tData;
    const bool newTrophyLevel = t.IsNewTrophyLevel();
    // Already at the top before this win: only the count changes.
    if (t.IsTrophyMaxed() && !newTrophyLevel) co_return;
    // On a new level the bar runs to full, completing the level just won, instead of jumping to
    // the progress toward the following one.
    const float target = newTrophyLevel ? 1.0f : t.CurrentTrophyProgress();
    // The sound follows how full the bar ends: 0.5 plays the low one, 0.6 the medium one, and 0.9
    // or a level-up at 1.0 the high one.
    AudioManager::Play(target < 0.6f ? ProgFillLowSfx : target < 0.9f ? ProgFillMedSfx : ProgFillHighSfx);
    // The tween callback goes through a handle, so it does nothing once the modal is gone.
    Handle<UITrophyWinModal> self(this);
    Tween::Value(gameObject(), barFill, target, kBarFillSeconds).setEase(Ease::OutCubic).setOnUpdate([self](float v) {
        if (UITrophyWinModal* m = self.get()) m->SetBar(v);
    });
    if (!newTrophyLevel) co_return;
    co_await WaitForSeconds{kUnlockDelay};
    // The animator state calls UpdateTrophySprite itself halfway through; without an animator the
    // swap is made directly, so the new level appears either way.
    if (Animator* a = AccoladeAnimator.get()) a->Play(kUnlockState);
    else
        UpdateTrophySprite();
}

// Shows the level reached. The win is already counted by now, so the trophy returns its new sprite
// and level name, and a first win also lifts the silhouette.
void UITrophyWinModal::UpdateTrophySprite() {
    if (!tData) return;
    if (Image* img = TrophyImg.get()) {
        if (previousLevel == 0) img->color = Color::White();
        img->sprite = tData->CurrentTrophySprite();
    }
    AudioManager::Play(ResourceManager::AudioLabel::ChestItemPickaxe);
    SetParam(TitleParams, "ONE", LevelName(tData->CurrentTrophyLevelData()));
    FadeTo(NextTrophyGroup, 0);
    StartCoroutine(Reveal());
}

Routine UITrophyWinModal::Reveal() {
    co_await WaitForSeconds{kRegroupWait};
    if (!tData) co_return;
    if (tData->IsTrophyMaxed()) {
        FadeTo(MaxTrophyGroup, 1);
        co_return;
    }
    // The bar still stands full for the finished level, so it is hidden and only the new
    // requirement fades back in. At the top level NextTrophyGroup stays faded out and
    // MaxTrophyGroup takes its place.
    SetAlphaTrophyWinModal(NextTrophyGroupBar, 0);
    SetParam(NextTrophyParams, "NUM", std::to_string(tData->NextLevelTrophyData()->WinRequirement));
    FadeTo(NextTrophyGroup, 1);
}

// ---- closing ----

Routine UITrophyWinModal::Closing(float delay) {
    co_await WaitForSeconds{delay};
    ModalSlide::SlideOut(FullModal.get(), FullModalRect.get());
    // Leaves the slide-out time to play before the screen is removed.
    co_await WaitForSeconds{ModalSlide::kRemoveAfter};
    RemoveSelf();
}

// After a normal run this count changes nothing, as Opening has already set winCounted.
void UITrophyWinModal::OnDestroy() {
    // Gone before its second (the scene ends): the win still counts.
    CountWin();
    UIScreen::OnDestroy();
}

// ---- template ----

namespace {

constexpr Color kTrophyWinModalPanel{0.14f, 0.13f, 0.2f, 0.96f};
constexpr Color kTrophyWinModalGold{1, 0.85f, 0.35f, 1};

GameObject* LabelTrophyWinModal(Transform* parent, const char* name, const char* term, int size, Vector2 at, Vector2 box,
                  LocalizationParamsManager** params) {
    GameObject* go = ScreenTemplates::ParamLabel(parent, name, term, size, params);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, box);
    return go;
}

CanvasGroup* GroupTrophyWinModal(GameObject* go) {
    auto* g = go->AddComponent<CanvasGroup>();
    // Touches pass through these groups; the main box turns blocking back on for itself.
    g->blocksRaycasts = false;
    return g;
}

GameObject* BuildTrophyWinModal(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UITrophyWinModal::PrefabScreenName, false);
    root->SetActive(false);  // wakes once wired
    auto* modal = root->AddComponent<UITrophyWinModal>();
    modal->isModal = true;
    modal->useLandscapeModalRoot = true;

    GameObject* box = ScreenTemplates::Panel(root->transform(), "FullModal", 0, -60, 440, 420);
    box->GetComponent<Image>()->color = kTrophyWinModalPanel;
    modal->FullModalRect = RectOf(box);
    CanvasGroup* full = GroupTrophyWinModal(box);
    full->alpha = 0;  // nothing shows before the slide-in
    full->blocksRaycasts = true;  // its hidden egg takes taps
    modal->FullModal = full;

    // One variable serves several labels and each call overwrites it, so it must be stored in its
    // modal field before the next label is built.
    LocalizationParamsManager* params = nullptr;
    GameObject* title = LabelTrophyWinModal(box->transform(), "Title", "UI_POPUP/TROPHY_WIN_TITLE", 30, {0, 170}, {400, 50}, &params);
    title->GetComponent<Text>()->color = kTrophyWinModalGold;
    ScreenTemplates::FitToOneLine(title);
    modal->TitleParams = params;

    GameObject* trophy = ScreenTemplates::Panel(box->transform(), "TrophyImg", 0, 50, 160, 160);
    auto* img = trophy->GetComponent<Image>();
    img->raycastTarget = false;
    modal->TrophyImg = img;
    // The reveal swells the trophy and shows the new level at its fullest.
    auto* accolade = trophy->AddComponent<Animator>();
    accolade->AddState({.name = "Idle", .duration = 0, .next = "", .sample = nullptr});
    Handle<UITrophyWinModal> self(modal);
    Handle<GameObject> cup(trophy);
    // Shared by the sample calls so that one play swaps the trophy once, though many samples fall
    // past the midpoint. Samples below 0.5 clear it again for the next play.
    auto revealed = std::make_shared<bool>(false);
    accolade->AddState({.name = UITrophyWinModal::kUnlockState, .duration = 0.6f, .next = "Idle", .sample = [self, cup, revealed](float t) {
                            if (t < 0.5f) *revealed = false;
                            if (GameObject* c = cup.get()) {
                                // Half a sine wave: scale 1 at t = 0, 1.35 at t = 0.5 and back to
                                // 1 at t = 1. The clamp keeps a later t from shrinking the trophy
                                // below its normal size.
                                const float s = 1.0f + 0.35f * std::sin(std::numbers::pi_v<float> * std::min(t, 1.0f));
                                c->transform()->localScale = {s, s, 1};
                            }
                            if (t >= 0.5f && !*revealed) {
                                *revealed = true;
                                if (UITrophyWinModal* m = self.get()) m->UpdateTrophySprite();
                            }
                        }});
    modal->AccoladeAnimator = accolade;

    GameObject* wins = LabelTrophyWinModal(box->transform(), "WinsText", "UI_POPUP/TROPHY_WINS", 28, {0, -60}, {400, 44}, &params);
    modal->WinsText = wins->GetComponent<Text>();
    modal->WinsParams = params;

    GameObject* next = CreateUIObject("NextTrophyGroup", box->transform());
    ScreenTemplates::Place(next, {0.5f, 0.5f}, {0, -135}, {400, 90});
    modal->NextTrophyGroup = GroupTrophyWinModal(next);
    LabelTrophyWinModal(next->transform(), "NextText", "UI_POPUP/TROPHY_NEXT", 22, {0, 22}, {400, 36}, &params);
    modal->NextTrophyParams = params;
    GameObject* track = ScreenTemplates::Panel(next->transform(), "Bar", 0, -20, 340, 24);
    track->GetComponent<Image>()->color = {0, 0, 0, 0.5f};
    track->GetComponent<Image>()->raycastTarget = false;
    // A group of its own inside NextTrophyGroup lets Reveal hide the bar while the text beside it
    // fades in.
    modal->NextTrophyGroupBar = GroupTrophyWinModal(track);
    modal->progressBar = UIBarFill::Create(track->transform(), {0.45f, 0.75f, 1, 1}, kTrophyWinModalGold);

    GameObject* max = CreateUIObject("MaxTrophyGroup", box->transform());
    ScreenTemplates::Place(max, {0.5f, 0.5f}, {0, -135}, {400, 90});
    modal->MaxTrophyGroup = GroupTrophyWinModal(max);
    modal->MaxTrophyGroup->alpha = 0;
    LabelTrophyWinModal(max->transform(), "MaxText", "UI_POPUP/TROPHY_MAX", 24, {0, 0}, {400, 40}, nullptr)->GetComponent<Text>()->color = kTrophyWinModalGold;

    UIHiddenEggBundle::Create(box->transform(), "HiddenEgg", Struts::EasterEggUILocations::TrophyModal, {0, 0}, {30, 36}, {26, 34});
    modal->LevelUpSfx = Resources::Load<AudioClip>("Audio/Pickaxe/levelup");
    modal->ProgFillLowSfx = Resources::Load<AudioClip>("Audio/gui/snap");
    modal->ProgFillMedSfx = Resources::Load<AudioClip>("Audio/Pickaxe/preupgrade");
    modal->ProgFillHighSfx = Resources::Load<AudioClip>("Audio/Pickaxe/levelup2");

    root->SetActive(true);
    return root;
}

} // namespace

void UITrophyWinModal::RegisterTemplate() {
    // Registered under the path derived from the same name that CreateModal shows and looks up, so
    // the two must change together.
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), BuildTrophyWinModal);
}
