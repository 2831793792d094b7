#pragma once
// "FriendInvitePickaxePopup": share the game with friends through the share sheet a number of
// times and receive a pickaxe. The share sheet answers nothing, so a share counts when the game
// went to the background during it for more than five seconds. Progress is saved with the player.
#include <cstdint>
#include <functional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreenManager.h"

namespace engine {
class GameObject;
class Image;
class LocalizationParamsManager;
} // namespace engine
class UIBarFill;

class UIFriendInvitePickaxePopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* PrefabName = "FriendInvitePickaxePopup";
    static constexpr const char* kClickBlock = "FriendShare";
    static constexpr int32_t kBusySeconds = 3;
    static constexpr float kLongWaitSeconds = 8.0f;
    static constexpr int64_t kCountedAwaySeconds = 5;

    engine::Handle<engine::GameObject> collectPickaxeRoot;
    engine::Handle<engine::Image> pickaxeIcon;
    engine::Handle<engine::LocalizationParamsManager> bodyParams, progressTxtParams;
    engine::Handle<UIBarFill> inviteProgressBar;
    std::function<void()> questCompleteAction;
    bool waitingForResume = false;
    bool waitingForShareCallback = false;
    int64_t shareTimeSeconds = -1;
    int32_t lastProgressInt = -1;

    static void ShowPrompt(std::function<void()> completeAction);
    void Show() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // A popup closed while it waits for the share (the back key) takes its block of the taps along.
    void OnDestroy() override;
    void OnInviteButton();
    void OnCollectPickaxe();
    void OnDismissButton();
    void ShareCallback(bool confirmedShare);
    void CheckForLongWait();

    static void RegisterTemplate();

protected:
    // The progress is watched every frame while the popup is up.
    bool WantsUpdate() const override { return true; }

private:
    void LiftInputBlock();
};
