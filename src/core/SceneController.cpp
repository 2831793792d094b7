/*
 * Loads a scene in the background and tells the rest of the game when it has arrived. LoadScene
 * starts the operation, WatchLoad polls it once a frame, and onSceneLoadComplete raises the
 * events. CurrentSceneLoading is the lock between them: while it holds a name, further LoadScene
 * calls are dropped.
 */
#include "core/SceneController.h"

#include "engine/SceneManager.h"

engine::SingleInstance<SceneController> SceneController::Instance;
engine::Event<const std::string&> SceneController::OnSceneStart;
engine::Event<> SceneController::OnMainSceneStart;
const std::string SceneController::DefaultLoadingSceneName = "LoadingScene";
const std::string SceneController::DefaultMainSceneName = "DefaultScene";
const std::string SceneController::ScenePrefixPath = "__Scenes/";
std::string SceneController::CurrentSceneLoading;
std::string SceneController::CurrentSceneActive;

void SceneController::Awake() {
    if (!Instance.ClaimFirst(this)) {
        DestroyImmediate(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

void SceneController::OnDestroy() {
    Instance.Release(this);
}

bool SceneController::IsMainScene() { return engine::SceneManager::GetActiveScene().name == DefaultMainSceneName; }

void SceneController::LoadScene(const std::string& sceneName) {
    // Once the main scene is active every request is refused, so ReloadWithLoadingScene, which
    // skips these checks, is the way back out.
    if (sceneName.empty() || !CurrentSceneLoading.empty() || sceneName == CurrentSceneActive || IsMainScene()) return;
    auto op = engine::SceneManager::LoadSceneAsync(ScenePrefixPath + sceneName);
    if (!op) return;  // unknown scene: logged by the scene manager; nothing is marked as loading
    CurrentSceneLoading = sceneName;
    // Set when the load starts, not when it ends, so a repeated request for the same scene is
    // still refused afterwards.
    CurrentSceneActive = sceneName;
    StartCoroutine(WatchLoad(std::move(op), sceneName));
}

// Both parameters are taken by value because the coroutine outlives the LoadScene call that passed
// them.
engine::Routine SceneController::WatchLoad(std::shared_ptr<engine::AsyncOperation> op, std::string sceneName) {
    for (;;) {
        if (op->isDone) {
            onSceneLoadComplete(sceneName);
            co_return;
        }
        if (ProgressBarContent) ProgressBarContent->SetFillAmount(op->progress);
        co_await engine::NextFrame{};
    }
}

void SceneController::onSceneLoadComplete(const std::string& sceneLoaded) {
    // Cleared before the events, so a handler for the loading scene's arrival can call
    // LoadMainScene at once.
    CurrentSceneLoading.clear();
    if (OnSceneStart.HasSubscribers()) OnSceneStart.Invoke(sceneLoaded);
    if (sceneLoaded == DefaultMainSceneName && OnMainSceneStart.HasSubscribers()) OnMainSceneStart.Invoke();
}

void SceneController::ReloadWithLoadingScene() {
    CurrentSceneLoading.clear();
    // Replacing the main scene's name here lets a later LoadMainScene pass the already-active
    // check.
    CurrentSceneActive = DefaultLoadingSceneName;
    engine::SceneManager::LoadScene(ScenePrefixPath + DefaultLoadingSceneName);
}

void SceneController::InvokeMainSceneLoadEvent() {
    OnMainSceneStart.Invoke();
    OnSceneStart.Invoke(DefaultMainSceneName);
}

void SceneController::ResetForTests() {
    Instance.Reset();
    OnSceneStart.Clear();
    OnMainSceneStart.Clear();
    CurrentSceneLoading.clear();
    CurrentSceneActive.clear();
}
