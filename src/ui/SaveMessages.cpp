/*
 * Puts a message in one shared list first, then either turns the whole list into popups at once or
 * leaves one main-scene-start handler to do so.
 */
#include "ui/SaveMessages.h"

#include <utility>
#include <vector>

#include "core/SceneController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

struct WaitingSaveMessage {
    std::string title, message;
    bool force;
};

std::vector<WaitingSaveMessage>& Waiting() {
    static std::vector<WaitingSaveMessage> waiting;
    return waiting;
}

void ShowWaitingSaveMessages() {
    if (!UIScreenManager::Instance) return;
    SceneController::OnMainSceneStart.Remove(&ShowWaitingSaveMessages);
    // The list is emptied before the first popup is made, so a message asked for during the loop
    // joins a fresh list instead of changing the one being walked.
    for (const auto& m : std::exchange(Waiting(), {}))
        UISimplePopup::CreatePopup_directText(m.title, m.message, false, nullptr, m.force);
}

} // namespace

void SaveMessages::Show(const std::string& title, const std::string& message, bool force) {
    Waiting().push_back({title, message, force});
    if (UIScreenManager::Instance) {
        ShowWaitingSaveMessages();
    } else {
        // Removing first keeps the handler subscribed once, however many messages wait.
        SceneController::OnMainSceneStart.Remove(&ShowWaitingSaveMessages);
        SceneController::OnMainSceneStart += &ShowWaitingSaveMessages;
    }
}

void SaveMessages::ResetForTests() {
    Waiting().clear();
    SceneController::OnMainSceneStart.Remove(&ShowWaitingSaveMessages);
}
