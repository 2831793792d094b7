#pragma once
// Loads the game's two scenes by name in the background, shows the progress on an optional bar,
// and announces a scene's arrival through two game-wide events.
#include <string>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

namespace engine {
class AsyncOperation;
}

// The part of an image the load progress needs; the UI layer's image implements it.
class IFillAmount {
public:
    virtual ~IFillAmount() = default;
    virtual void SetFillAmount(float amount) = 0;
};

class SceneController : public engine::Component {
public:
    static engine::SingleInstance<SceneController> Instance;
    static engine::Event<const std::string&> OnSceneStart;
    static engine::Event<> OnMainSceneStart;
    static const std::string DefaultLoadingSceneName;
    static const std::string DefaultMainSceneName;
    static const std::string ScenePrefixPath;
    static std::string CurrentSceneLoading;
    static std::string CurrentSceneActive;

    // Set in the scene; may be absent.
    IFillAmount* ProgressBarContent = nullptr;

    static bool IsMainScene();
    void LoadScene(const std::string& sceneName);
    void LoadMainScene() { LoadScene(DefaultMainSceneName); }
    void ReloadWithLoadingScene();
    void InvokeMainSceneLoadEvent();

    void Awake() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    engine::Routine WatchLoad(std::shared_ptr<engine::AsyncOperation> op, std::string sceneName);
    void onSceneLoadComplete(const std::string& sceneLoaded);
};
