#pragma once
// One mission on screen: its title with amount and item, the reward count, the progress as text
// and bar, and its complete colours once the amount is reached, when it calls its owner back (on
// every redraw of a complete mission). It redraws from the mission's progress event. Main thread.
#include <functional>
#include <memory>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"

class MissionGoal;
namespace engine {
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine

// A component without fields or behaviour of its own, kept where mission screens place it.
class UIMissionEvents : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

class UIMissionTracker : public engine::Component {
public:
    engine::Handle<engine::Text> missionTitle;  // left as designed
    engine::Handle<engine::Text> progressText, quantityText;
    engine::Handle<engine::LocalizationParamsManager> titleLocaParams;
    engine::Handle<engine::Localize> titleLocalize;
    engine::Handle<engine::Image> progressBarImage, checkMarkIcon;
    engine::Color completeProgressBarColor{0.4f, 0.9f, 0.4f, 1}, defaultProgressBarColor{0.35f, 0.7f, 0.95f, 1};
    engine::Color defaultCheckMarkColor{0.4f, 0.4f, 0.45f, 1}, completeCheckMarkColor{0.4f, 0.9f, 0.4f, 1};
    engine::Event<> OnGoalComplete;
    bool isComplete = false;

    // Binds the tracker to the mission; `onComplete` is held once however often it is bound.
    void UpdateMission(std::shared_ptr<MissionGoal> goal, const engine::Action& onComplete);
    void updateMission();
    void UpdateView();
    void updateGoalView() { UpdateView(); }
    const std::shared_ptr<MissionGoal>& goal() const { return m_goal; }

    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Unbind();
    std::shared_ptr<MissionGoal> m_goal;
};
