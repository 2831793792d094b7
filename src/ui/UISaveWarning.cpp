/*
 * Builds a strip, hidden at first, along the top of the screen and shows it while the save system
 * reports failing writes. Start subscribes to two save events and draws once, so a failure that
 * began earlier shows at once; after that the status event leads back to Redraw. The question
 * before closing is a separate path: a popup whose two answers go to the application or the save
 * system. The template builder fills the handles that Redraw reads.
 */
#include "ui/UISaveWarning.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "save/SaveSystem.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISimplePopup.h"

using namespace engine;

void UISaveWarning::Redraw() {
    const SaveSystem::WriteStatus& status = SaveSystem::CurrentWriteStatus();
    GameObject* root = strip.get();
    if (!root) return;
    // The reason is filled in before the strip is switched on, so it never appears with an old
    // one; once writes succeed the text is left as it was.
    if (status.failing)
        if (LocalizationParamsManager* p = params.get())
            p->SetParameterValue("REASON", LocalizationManager::GetTranslation(status.reasonTerm));
    if (root->activeSelf() != status.failing) root->SetActive(status.failing);
}

void UISaveWarning::AskBeforeClose() {
    UISimplePopup::CreatePopup_TwoButton(
        "UI_MAIN/SAVE_QUIT_TITLE", "UI_MAIN/SAVE_QUIT_BODY", true, [] { Application::Quit(); },
        [] { SaveSystem::KeepPlaying(); }, "UI_MAIN/SAVE_QUIT_ANYWAY", "UI_MAIN/SAVE_KEEP_PLAYING", true, false,
        "REASON", LocalizationManager::GetTranslation(SaveSystem::CurrentWriteStatus().reasonTerm));
}

void UISaveWarning::Start() {
    // Each Remove before its Add keeps one subscription per event should Start run again.
    // OnDestroy relies on the same matching, where an action built anew from this object and
    // method equals the stored one.
    const Action redraw(this, &UISaveWarning::Redraw);
    SaveSystem::WriteStatusChanged.Remove(redraw);
    SaveSystem::WriteStatusChanged.Add(redraw);
    const Action ask(this, &UISaveWarning::AskBeforeClose);
    SaveSystem::UnsavedCloseAsked.Remove(ask);
    SaveSystem::UnsavedCloseAsked.Add(ask);
    Redraw();
}

void UISaveWarning::OnDestroy() {
    UIScreen::OnDestroy();
    SaveSystem::WriteStatusChanged.Remove(Action(this, &UISaveWarning::Redraw));
    SaveSystem::UnsavedCloseAsked.Remove(Action(this, &UISaveWarning::AskBeforeClose));
}

// ---- the template ----

namespace {

constexpr Color kWarningStrip{0.55f, 0.08f, 0.06f, 0.92f};

GameObject* BuildSaveWarning(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UISaveWarning::kScreenName, false);
    auto* warning = root->AddComponent<UISaveWarning>();
    warning->isHud = true;

    // Across the top, over the counters' upper edge: a failure the player must not miss, kept
    // narrow enough that the picks count below it still reads.
    GameObject* strip = ScreenTemplates::Panel(root->transform(), "Strip", 0, 0, 0, 0);
    RectTransform* sr = RectOf(strip);
    // Anchored to both top corners with a zero width delta, the strip is as wide as its parent;
    // the pivot at its top edge makes the 30 units of height extend downwards.
    sr->SetAnchors({0, 1}, {1, 1});
    sr->pivot = {0.5f, 1};
    sr->anchoredPosition = {0, 0};
    sr->sizeDelta = {0, 30};
    strip->GetComponent<Image>()->color = kWarningStrip;
    strip->GetComponent<Image>()->raycastTarget = false;

    LocalizationParamsManager* params = nullptr;
    GameObject* label = ScreenTemplates::FitToOneLine(
        ScreenTemplates::ParamLabel(strip->transform(), "Message", UISaveWarning::kTerm, 19, &params), 8);
    RectOf(label)->set_offsetMin({10, 0});
    RectOf(label)->set_offsetMax({-10, 0});
    label->GetComponent<Text>()->color = Color::White();

    warning->strip = strip;
    warning->message = label->GetComponent<Localize>();
    warning->params = params;
    // Only the strip is switched off. The component sits on the root, which this leaves alone, so
    // it can still hear the events that bring the strip back.
    strip->SetActive(false);
    return root;
}

} // namespace

void UISaveWarning::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildSaveWarning); }
