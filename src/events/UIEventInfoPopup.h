#pragma once
// The info popup of a special event, one screen per event kind ("EventInfoPopup<Kind>"), shown
// once per run with the time left. It fades in hidden and inert; a first showing takes taps only
// after 3 s (0.5 s when the run's popup was completed before). Completing it marks the run seen
// (GameData::eventPopupsSeen, by EventPayload::GetUniqueID); closing it otherwise does not.
#include <cstdint>
#include <string>

#include "engine/Routine.h"
#include "events/EventPayload.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class UIEventInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr float kFadeInSeconds = 1.0f, kFadeOutSeconds = 0.5f;
    static constexpr float kFirstShowLockSeconds = 3.0f, kSeenShowLockSeconds = 0.5f;
    static constexpr int32_t kDay = 86400;
    // The day line is set with plain word spacing, the clock string tighter.
    static constexpr int32_t kDaysWordSpacing = 0, kClockWordSpacing = -8;

    engine::Handle<engine::CanvasGroup> RootCG;
    engine::Handle<engine::Text> TimeRemainingText;  // optional
    EventPayload currentEventPayload;
    int32_t secondsRemaining = 0;
    // The word spacing the time text is set with (the drawn text itself has none).
    int32_t timeWordSpacing = 0;

    static bool HasPopupBeenSeen(const EventPayload& eventData);
    virtual void SetupPopup(const EventPayload& eventData);
    void CompletePopup();
    void MarkPopupSeen() const;
    // One tick of the time text; the count goes down by one.
    void UpdateTimeText();

    // The screen template of every event kind.
    static void RegisterTemplates();

    void Awake() override;

private:
    engine::Routine CountDown();
    engine::Routine UnlockAfter(float seconds);
    engine::Routine RemoveAfter(float seconds);
    uint64_t countdown_ = 0;
};
