#pragma once
// The single keeper of the main scene's screens. A screen is a UI object with a
// UIScreenManager::UIScreen component (UIScreen.h): menus, tabs, popups, modals and short notes.
// The manager loads each screen's template ("UI/Screens/<name>") on first use, keeps one instance
// per name, shows, hides, steps back and unwinds to the root screen, answers the back key, queues
// modals so that they show one at a time, and keeps the full-screen click blocker.
//
// Two front-first lists: the active screens (shown, HUD screens excepted) and the name stack
// (the same names, except that showing a root screen empties it while persistent screens stay
// active). OnScreenChange is raised after every show.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "ui/ScreenNames.h"

namespace engine {
class RectTransform;
class Template;
} // namespace engine

// One queued modal: the screen to show and what to do once it really is the front screen.
struct UIPopupQueueData {
    std::string screenName;
    std::function<void()> successCallback;
    UIPopupQueueData(std::string name, std::function<void()> callback = nullptr)
        : screenName(std::move(name)), successCallback(std::move(callback)) {}
};

class UIScreenManager : public engine::Component {
public:
    class UIScreen;
    using ScreenSwitchMethod = engine::Delegate<void(const std::string& p_screenName, bool p_isModal)>;

    // ---- settings, given with the scene ----
    engine::Handle<engine::RectTransform> uiRoot;
    engine::Handle<engine::RectTransform> overLayer;
    engine::Handle<engine::RectTransform> landscapeModalRoot;
    engine::Handle<engine::GameObject> landscapeModalClickblocker;
    engine::Handle<engine::GameObject> landscapeBlocker;
    std::vector<engine::Handle<engine::RectTransform>> orientationRescaleTransforms;
    engine::Vector2 landscapeAnchor{0.4f, 1};
    engine::Vector2 portraitAnchor{1, 1};
    std::string screenPrefabLocation{ScreenNames::kTemplateFolder};
    std::string firstScreen;
    std::vector<UIScreen*> initScreens;  // screens already placed in the scene
    std::shared_ptr<engine::Template> FTEfingerPrefab;
    engine::Handle<engine::GameObject> screenBlocker;

    static engine::SingleInstance<UIScreenManager> Instance;
    engine::Event<const std::string&, bool> OnScreenChange;


    // ---- screens ----
    void Show(const std::string& screenName);
    void DelayShow(const std::string& screenName);
    void FirstScreenShow();
    void Hide(const std::string& screenName);
    void Hide(const std::string& screenName, std::function<void()> hideCallback);
    void Back();
    void BackToRoot();
    void CheckBackToRoot();
    void ClearModals();
    void DestroyScreen(const std::string& screenName);
    void DestroyAllScreens();
    std::shared_ptr<engine::Template> GetScreenPrefab(const std::string& screenName);
    bool ScreenExistsInStack(const std::string& screenName) const;
    bool HasActiveNonRootScreen() const;
    UIScreen* GetActiveScreen(const std::string& screenName) const;
    std::string GetActiveScreenName() const;
    template <class T>
    T* GetScreenComponent() const;
    template <class T>
    T* GetActiveScreenComponent() const;
    void HandleSwipe(int direction);
    // Makes the tutorial finger under the over-layer and returns its component of type T.
    template <class T>
    T* AddFTEFingerToOverlayer();
    void CheckLandscapeModalBlocker();
    void ScaleRootForOrientation();

    // ---- modal queue and click blocking ----
    void QueueModal(UIPopupQueueData p_modal, bool p_force);
    void ProcessModalQueue();
    void RegisterClickBlockSource(const std::string& clickBlockSource);
    void UnregisterClickBlockSource(const std::string& clickBlockSource);
    int ClickBlockSourceCount() const { return static_cast<int>(clickBlockSources.size()); }
    bool ClickBlockerActive() const { return !clickBlockSources.empty(); }

    // ---- inner steps the screens' own operations call ----
    void ShowHidden(const std::string& screenName);
    void BackHidden();
    void Remove(UIScreen* screen);

    // ---- state, read-only views ----
    const std::vector<engine::Handle<UIScreen>>& ActiveScreens() const { return activeScreens; }
    const std::vector<std::string>& ScreenStack() const { return screenStacks; }
    const std::vector<std::string>& LoadedScreenNames() const { return loadedScreenNames; }
    size_t QueuedModalCount() const { return m_popupQueue.size(); }
    UIScreen* LoadedScreen(const std::string& screenName) const;

    // The display's orientation as the screen watcher last saw it.
    static bool IsLandscape();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    UIScreen* LoadScreen(const std::string& screenName);
    void HandleInitScreens();
    void ClearScreen(UIScreen* showing);
    void ClearStacks(UIScreen* keep);
    void ActivateScreen(UIScreen* screen);
    void SetClickBlock();
    UIScreen* Front() const;
    static bool EraseFirst(std::vector<std::string>& names, const std::string& name);
    bool EraseActive(const UIScreen* screen);
    engine::Routine DelayHideScene(engine::Handle<engine::GameObject> screenObject, std::function<void()> callback);
    engine::Routine DelayShowRoutine(std::string screenName);
    engine::Routine BlockerCheckAtEndOfFrame();

    std::map<std::string, std::shared_ptr<engine::Template>> loadedPrefabs;
    std::map<std::string, engine::Handle<UIScreen>> loadedScreens;
    std::vector<std::string> loadedScreenNames;
    std::vector<engine::Handle<UIScreen>> activeScreens;
    std::vector<std::string> screenStacks;
    std::set<std::string> clickBlockSources;
    std::deque<UIPopupQueueData> m_popupQueue;
    const std::vector<std::string> m_unskippablePopups{ScreenNames::UIReturnRewardScreen, ScreenNames::DailyReward};
    const std::vector<std::string> m_nonDupePopups{ScreenNames::UIReturnRewardScreen, ScreenNames::DailyReward};
};

// The screen base; it also defines the member templates above.
#include "ui/UIScreen.h"
