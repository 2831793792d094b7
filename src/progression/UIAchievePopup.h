#pragma once
// The screen "AchievementPopup": asks a player who is not signed in to the game services, once,
// whether to sign in, so that earned achievements reach them. Either answer is final: it never
// opens again.
#include "engine/Object.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

namespace engine {
class LocalizationParamsManager;
} // namespace engine

class UIAchievePopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabScreenName = ScreenNames::AchievementPopup;
    static constexpr const char* PLATFORM_KEY = "PLATFORM";
    // The services the body text names.
    static constexpr const char* kPlatformName = "Google Play Games";

    engine::Handle<engine::LocalizationParamsManager> bodyLocParams;

    void Start() override;
    // Signs in, then re-reports the first pending achievement.
    void OnYes();
    void OnNo();

    static void RegisterTemplate();
};
