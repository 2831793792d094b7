#pragma once
// The screen "UIEventExpiringModal": how many days the running event has left. Asked for while
// the screens do not exist yet (the load runs in the loading scene) it is queued, the last
// request winning, and the start of play shows it. It leaves after 5 s of game time or at a tap.
#include <cstdint>

#include "engine/Routine.h"
#include "events/SpecialEvent.h"
#include "ui/UIScreen.h"

namespace engine {
class Image;
class Localize;
class LocalizationParamsManager;
class RectTransform;
} // namespace engine

class UIEventExpiringModal : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::UIEventExpiringModal;
    static constexpr float kShowSeconds = 5.0f;

    static inline bool s_queuedModal = false;
    static inline SpecialEvent s_eventExpiring = SpecialEvent::None;
    static inline int32_t s_daysRemaining = 0;

    engine::Handle<engine::RectTransform> PopupRect;
    engine::Handle<engine::Localize> EventNameLoc;
    engine::Handle<engine::Localize> DaysRemainLoc;
    engine::Handle<engine::LocalizationParamsManager> DaysRemaininLocParam;
    engine::Handle<engine::Image> EventImg;

    // `daysRemaining`: the whole days left, as the event's button counts them ("1D 5H" is one):
    // none is the last day.
    static void CreateModal(SpecialEvent eventExpiring, int32_t daysRemaining);
    // Shows the queued notice.
    static void CreateModal();
    void Initalize(SpecialEvent eventExpiring, int32_t daysRemaining);
    void ModalClicked();

    static void RegisterTemplate();

private:
    engine::Routine DismissAfter(float seconds);
};
