/*
 * A row draws its dot and title colour from one tracked flag. A tap flips that flag, redraws the
 * row and has the tab recount and store the choice. Release calls DeactivateView only when the
 * last holder lets go.
 */
#include "progression/UIQuestRow.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "progression/UIQuestTab.h"
#include "ui/UITextInfoModal.h"

void UIQuestRow::Init() {
    if (engine::CanvasGroup* dot = TrackingDotCG.get()) dot->alpha = 0;
}

void UIQuestRow::ActivateView() {
    gameObject()->SetActive(true);
    UpdateView();
}

void UIQuestRow::Hold(const void* owner) {
    // An owner is listed once however often it holds the row, so a single Release undoes repeated
    // Holds.
    if (std::find(holders_.begin(), holders_.end(), owner) == holders_.end()) holders_.push_back(owner);
    ActivateView();
}

void UIQuestRow::Release(const void* owner) {
    const auto it = std::find(holders_.begin(), holders_.end(), owner);
    if (it == holders_.end()) return;
    holders_.erase(it);
    if (holders_.empty()) DeactivateView();
}

void UIQuestRow::UpdateView() {
    engine::CanvasGroup* dot = TrackingDotCG.get();
    if (!ShowTrackingDot || !dot) return;
    dot->alpha = currentlyTracked ? 1.0f : 0.0f;
    if (engine::Text* title = titleText.get())
        title->color = currentlyTracked ? ResourceManager::trackedQuestColor : engine::Color::White();
}

void UIQuestRow::QuestClicked() {
    UIQuestTab* tab = parentTab.get();
    // Asked before the flag flips, because the tab's count still includes this row. Without a tab
    // the tap goes through.
    if (currentlyTracked && tab && !tab->CanUntrackQuest(this)) {
        AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        UITextInfoModal::CreateModal(kKeepOneTracked, true);
        return;
    }
    currentlyTracked = !currentlyTracked;
    UpdateView();
    if (tab) tab->UpdateTrackingQuests();
}
