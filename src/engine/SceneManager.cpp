/*
 * Keeps scene builders by name and swaps the active scene, either at once or through a queue of
 * delayed loads. Both ways end in Activate, which unloads the old scene, makes the new one
 * current, runs its builder and then tells the sceneLoaded listeners. Step moves the queue on, and
 * only the front entry counts down. A scene must be registered before its load is asked for, or
 * the load is refused with an error.
 */
#include "engine/SceneManager.h"

#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    // Step calls left before activation is possible; total keeps the starting value for the
    // progress fraction.
    int framesLeft;
    int total;
};

struct SceneState {
    std::map<std::string, std::pair<std::string, SceneManager::Builder>> builders;  // key → (name, builder)
    // Handle 0 stands for no scene loaded yet; loaded scenes count up from 1.
    Scene active{"", "", 0};
    int nextHandle = 1;
    std::vector<PendingLoad> pending;
};

SceneState& TheSceneManager() {
    static SceneState s;
    return s;
}

std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Tries the whole string, then its last part, so "Scenes/Main" also finds a scene registered as
// "Main". The result points into the map and is null for an unknown name.
const std::pair<std::string, SceneManager::Builder>* Lookup(const std::string& nameOrPath) {
    auto& b = TheSceneManager().builders;
    auto it = b.find(nameOrPath);
    if (it == b.end()) it = b.find(LastPart(nameOrPath));
    return it == b.end() ? nullptr : &it->second;
}

void Activate(const std::string& nameOrPath) {
    const auto* entry = Lookup(nameOrPath);
    if (!entry) return;
    auto& s = TheSceneManager();
    // Copies, because the builder or a listener may register scenes or reset the table that entry
    // points into.
    std::string name = entry->first;
    SceneManager::Builder builder = entry->second;
    if (s.active.IsValid()) World::UnloadScene(s.active.handle);
    // Set before the builder runs, so code called from it already sees the new scene as active.
    s.active = Scene{name, nameOrPath, s.nextHandle++};
    World::SetActiveScene(s.active.handle);
    builder();
    SceneManager::sceneLoaded().Invoke(name);
}

} // namespace

int SceneManager::loadFrames = 3;

void SceneManager::Register(const std::string& name, Builder builder) {
    // Stored under both the full name and its last part; a later scene with the same last part
    // takes over the short key.
    TheSceneManager().builders[name] = {LastPart(name), builder};
    TheSceneManager().builders[LastPart(name)] = {LastPart(name), std::move(builder)};
}

bool SceneManager::Exists(const std::string& nameOrPath) { return Lookup(nameOrPath) != nullptr; }

Scene SceneManager::GetActiveScene() { return TheSceneManager().active; }

bool SceneManager::LoadScene(const std::string& nameOrPath) {
    if (!Lookup(nameOrPath)) {
        Debug::LogError("Scene '" + nameOrPath + "' couldn't be loaded because it has not been registered.");
        return false;
    }
    Activate(nameOrPath);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath) {
    if (!Lookup(nameOrPath)) {
        Debug::LogError("Scene '" + nameOrPath + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // At least one frame, which also keeps total from being a zero divisor in Step.
    int frames = loadFrames < 1 ? 1 : loadFrames;
    TheSceneManager().pending.push_back({nameOrPath, op, frames, frames});
    return op;
}

Event<const std::string&>& SceneManager::sceneLoaded() {
    static Event<const std::string&> e;
    return e;
}

void SceneManager::Step() {
    auto& s = TheSceneManager();
    if (s.pending.empty()) return;
    // Loads finish in the order they were asked for, one activation per frame.
    PendingLoad& load = s.pending.front();
    if (load.framesLeft > 0) {
        --load.framesLeft;
        // With three frames the progress reads 0.3, 0.6 and 0.9 on successive calls; the fourth
        // call can activate the scene.
        load.op->progress = 0.9f * static_cast<float>(load.total - load.framesLeft) / static_cast<float>(load.total);
        for (size_t i = 1; i < s.pending.size(); ++i) s.pending[i].op->progress = 0;
        return;
    }
    // A load held back here stays at 0.9 and keeps those behind it waiting.
    if (!load.op->allowSceneActivation) return;
    // Copied and taken off the queue first: the builder or a listener may queue another load, and
    // the vector's changes would invalidate the reference.
    PendingLoad done = load;
    s.pending.erase(s.pending.begin());
    Activate(done.name);
    done.op->progress = 1.0f;
    done.op->isDone = true;
}

void SceneManager::ResetForTests() {
    auto& s = TheSceneManager();
    s.builders.clear();
    s.pending.clear();
    s.active = Scene{"", "", 0};
    s.nextHandle = 1;
    sceneLoaded().Clear();
}

} // namespace engine
