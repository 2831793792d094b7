#include "progression/UIQuestRow.h"

#include "core/StandInCalls.h"
#include "engine/ui/Text.h"

void UIQuestRow::Init() {
    if (engine::GameObject* dot = trackingDot.get()) dot->SetActive(false);
}

void UIQuestRow::ActivateView() {
    gameObject()->SetActive(true);
    UpdateView();
}

void UIQuestRow::UpdateView() {
    if (engine::GameObject* dot = trackingDot.get()) dot->SetActive(currentlyTracked);
    if (engine::Text* title = titleText.get()) title->color = currentlyTracked ? trackedTitleColor : untrackedTitleColor;
}

void UIQuestRow::QuestClicked() {
    TW_STAND_IN("UIQuestRow.QuestClicked");
    currentlyTracked = !currentlyTracked;
    UpdateView();
}
