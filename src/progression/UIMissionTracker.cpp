/*
 * Binds one mission to a set of widgets and redraws them when the mission reports progress.
 * UpdateMission lets go of the old mission, updateMission subscribes to the new one and writes
 * title and reward, and UpdateView writes the progress and reports completion. The subscription
 * lives on the mission, which is shared and may outlive the tracker, so Unbind has to run before
 * m_goal changes and again on destruction.
 */
#include "progression/UIMissionTracker.h"

#include "core/Localizer.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionGoal.h"

using namespace engine;

void UIMissionTracker::Unbind() {
    if (m_goal) m_goal->OnGoalProgressChanged.Remove(Action(this, &UIMissionTracker::updateGoalView));
}

void UIMissionTracker::UpdateMission(std::shared_ptr<MissionGoal> goal, const Action& onComplete) {
    Unbind();
    m_goal = std::move(goal);
    OnGoalComplete.Remove(onComplete);
    OnGoalComplete.Add(onComplete);
    // For a mission already complete, OnGoalComplete fires inside this call, before UpdateMission
    // returns.
    updateMission();
    UpdateView();
}

void UIMissionTracker::updateMission() {
    if (!m_goal) return;
    const Action h(this, &UIMissionTracker::updateGoalView);
    m_goal->OnGoalProgressChanged.Remove(h);
    m_goal->OnGoalProgressChanged.Add(h);
    isComplete = false;
    // A mission whose goal is gone keeps what the tracker showed.
    GoalData* d = m_goal->goalData();
    const GoalDifficultyData* shown = m_goal->difficultyData();
    if (d && shown) {
        if (LocalizationParamsManager* p = titleLocaParams.get()) {
            p->SetParameterValue(Localizer::NUM_KEY, text::FormatDouble(shown->amountRequired()), false);
            p->SetParameterValue("ITEM", d->itemLocalization.GetItemName(), false);
        }
        if (Localize* l = titleLocalize.get()) l->SetTerm(d->titleLocKey());
        // The reward is the variation at the mission's own index, not held to the range.
        const GoalDifficultyData* paid = d->GetDifficultyData(m_goal->difficultyIndex);
        const double r = paid ? paid->rewardAmount() : 0.0;
        if (r > 0)
            if (Text* q = quantityText.get()) q->text = "x" + text::FormatNumber(r, "0");
    }
    UpdateView();
}

void UIMissionTracker::UpdateView() {
    if (!m_goal) return;
    const GoalDifficultyData* v = m_goal->difficultyData();
    if (!v) return;
    const double amount = v->amountRequired();
    if (Text* t = progressText.get()) t->text = text::FormatDouble(m_goal->progress()) + " / " + text::FormatDouble(amount);
    // With 30 of 40 the bar fills to 0.75 in the default colours; 40 of 40 gives 1 and counts as
    // complete.
    const double ratio = m_goal->progress() / amount;
    if (Image* bar = progressBarImage.get()) bar->fillAmount = static_cast<float>(ratio);
    const bool complete = ratio >= 1;
    if (Image* bar = progressBarImage.get()) bar->color = complete ? completeProgressBarColor : defaultProgressBarColor;
    if (Image* mark = checkMarkIcon.get()) mark->color = complete ? completeCheckMarkColor : defaultCheckMarkColor;
    if (!complete) return;
    isComplete = true;
    // Comes last, so the owner's callback finds isComplete set and the widgets already redrawn.
    OnGoalComplete.Invoke();
}

void UIMissionTracker::OnDestroy() {
    Unbind();
    OnGoalComplete.Clear();
}
