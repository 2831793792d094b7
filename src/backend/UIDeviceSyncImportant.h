#pragma once
// The screen "UIDeviceSyncImportant": it asks a player whose device has no usable id to link the
// account to the social network, since that player's progress cannot be found again from another
// device. Offered at most once a run and not again within 7 days; the social button starts the
// link and closes it for good, cancel first warns once more (the button resting a second) and
// closes it the second time. Main thread.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreenManager.h"

namespace engine {
class CanvasGroup;
class Localize;
} // namespace engine

class UIDeviceSyncImportant : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::UIDeviceSyncImportant;
    // The days an offer waits before the next one.
    static constexpr int kDaysBetweenOffers = 7;
    static constexpr float kCancelRestSeconds = 1.0f;

    static inline bool hasShownThisSession = false;

    engine::Handle<engine::Localize> messageLoc;
    engine::Handle<engine::CanvasGroup> rootCG, cancelbtnCG;
    bool cancelClick = false;

    // Queues the screen as a forced modal unless the account is linked, it was offered less than
    // 7 days ago or already in this run. Outside the main scene it waits for the main scene.
    static void AttemptToShow();
    void OnFBClick();
    void OnCancelButton();

    static void RegisterTemplate();
    static void ResetForTests();

private:
    static void QueueWhenTheScreensExist();
    engine::Routine EnableCancelLater();
};
