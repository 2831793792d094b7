/*
 * Keeps a quest row in step with the chest discovery. Activation subscribes the row to two
 * class-wide events: progress redraws the text and bar, and a break in the wrong biome plays the
 * pulse. Deactivation drops both subscriptions, and destruction goes through the same path.
 */
#include "chests/UIQuestRowChestDiscover.h"

#include <algorithm>
#include <string>

#include "chests/ChestDiscoverController.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialController.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

void UIQuestRowChestDiscover::Init() {
    UIQuestRow::Init();
    currentlyTracked = true;
}

void UIQuestRowChestDiscover::ActivateView() {
    // Returns before the base activation and Subscribe, so a row hidden here adds no handlers.
    if (!TutorialController::ChestDiscoveryEnabled()) {
        gameObject()->SetActive(false);
        return;
    }
    UIQuestRow::ActivateView();
    Subscribe(true);
}

// The events are class-wide, so the row leaves them even when the controller has gone first.
void UIQuestRowChestDiscover::DeactivateView() { Subscribe(false); }

void UIQuestRowChestDiscover::Subscribe(bool add) {
    const Action update(this, &UIQuestRowChestDiscover::UpdateView);
    const Action pulse(this, &UIQuestRowChestDiscover::PulseBiomeError);
    // Both handlers are taken off first even when adding, so activating twice does not make one
    // event run them twice.
    ChestDiscoverController::OnDiscoverProgress.Remove(update);
    ChestDiscoverController::OnDiscoverProgressWrongBiome.Remove(pulse);
    if (!add) return;
    ChestDiscoverController::OnDiscoverProgress.Add(update);
    ChestDiscoverController::OnDiscoverProgressWrongBiome.Add(pulse);
}

void UIQuestRowChestDiscover::UpdateView() {
    UIQuestRow::UpdateView();
    ShowDiscoveryProgress(progressText.get(), progressBar.get());
}

void UIQuestRowChestDiscover::ShowDiscoveryProgress(Text* text, UIBarFill* bar) {
    const ChestDiscoverController* discovery =
        ChestDiscoverController::State() == M8::InstanceState::Initialized ? ChestDiscoverController::instance() : nullptr;
    const int32_t required = discovery ? discovery->wallBrokenRequired : 0;
    // Progress beyond the goal is capped: 12 of 10 shows "10 / 10". The inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    const int32_t progress = discovery ? std::clamp(discovery->wallBrokenProgress, 0, std::max(0, required)) : 0;
    if (text) text->text = std::to_string(progress) + " / " + std::to_string(required);
    // Before the goal is set there is nothing to fill (and no division by zero).
    if (bar) bar->SetBarFillPercent(required > 0 ? static_cast<float>(progress) / static_cast<float>(required) : 0.0f);
}

void UIQuestRowChestDiscover::PulseBiomeError() {
    if (UIPopColorAnimation* pop = wrongBiomeAni.get()) pop->DoAnimation();
}
