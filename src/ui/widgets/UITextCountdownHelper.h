#pragma once
// Shows the time left until a UTC moment as a clock text, rewritten once a real second by the
// game-wide timer "UITextCountdownHelper" that every countdown shares, and tells its owner when
// the moment has come (at every tick from then on, for as long as it lives). The first text comes
// with the first tick after the target is set.
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class UITextCountdownHelper : public engine::Component {
public:
    static constexpr const char* kTimerName = "UITextCountdownHelper";

    engine::Handle<engine::Text> TimerTextComponent;
    engine::Event<> OnTimerComplete;

    // Without a value nothing changes; with one it is the new target.
    void SetTimeRemaining(std::optional<engine::DateTime> timeToGoal);
    void CalculateTimeRemaining();

    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::DateTime timeToGoalDateTime;
};
