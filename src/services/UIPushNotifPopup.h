#pragma once
// "PushNotifPopup": the prompt that asks the player to allow notifications, with a body text and
// icon for the place it comes from. Nothing opens it: the places that would ask call
// CheckForNotifPrompt, which does nothing. The answers are reported; a refusal is remembered.
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// clang-format off
#define TW_PUSH_LOC_MEMBERS(X) X(FreeChest, 0) X(ChestUnlock, 1) X(Boss, 2) X(Furnace, 3)
// clang-format on

class UIPushNotifPopup : public UIScreenManager::UIScreen {
public:
    TW_NESTED_ENUM(PushLoc, int32_t, TW_PUSH_LOC_MEMBERS)
    static constexpr const char* kName = "PushNotifPopup";

    struct PushConfig {
        PushLoc location;
        std::string bodyLoc;
        std::string icon;
    };
    engine::Handle<engine::Text> bodyText, titleText;
    engine::Handle<engine::Image> bodyIcon;
    PushLoc pushLoc = PushLoc::FreeChest;
    std::vector<PushConfig> pushConfigs;

    static void CheckForNotifPrompt(PushLoc location, float delaySeconds);
    static void ContinueNotifPrompt(PushLoc location, float delaySeconds);
    static void ShowPrompt(PushLoc location);
    void ConfirmButton();
    void CancelButton();

    static void RegisterTemplate();
};
