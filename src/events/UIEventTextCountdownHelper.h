#pragma once
// A countdown of the time the event it is set for has left, placed on any event view: it ticks
// once a (real) second on the shared named timer "UIEventTextCountdownHelper" while that event
// runs, writing the time into its text (or the text's "DATE" parameter), and raises
// OnTimerComplete on every tick once no time is left.
#include <string>

#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "events/SpecialEvent.h"

namespace engine {
class LocalizationParamsManager;
class Text;
} // namespace engine

class UIEventTextCountdownHelper : public engine::Component {
public:
    static constexpr const char* kTimerName = "UIEventTextCountdownHelper";
    static constexpr const char* kDateParam = "DATE";

    SpecialEvent SpecialEventTarget = SpecialEvent::None;
    engine::Handle<engine::Text> CountdownText;
    bool shouldUseTimeParam = false;
    engine::Handle<engine::LocalizationParamsManager> timeRemainingParams;
    bool hideSeconds = false;
    engine::SceneEvent<> OnTimerComplete;

    void StartCountDown();
    void CalculateTimeRemaining();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
