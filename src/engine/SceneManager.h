#pragma once
// Scenes by name. A scene is built by a registered builder function that creates its objects.
// Loading a scene replaces the loaded ones: every object not kept across scene loads is destroyed,
// then the builder runs. A background load completes over a few frames with a progress value.
#include <functional>
#include <memory>
#include <string>

#include "engine/Delegate.h"

namespace engine {

struct Scene {
    std::string name;
    std::string path;
    int handle = 0;
    bool IsValid() const { return handle > 0; }
};

class AsyncOperation {
public:
    float progress = 0;   // 0 to 0.9 while loading, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers a scene; a path may be given as "folder/Name" and the scene is then known by its
    // last part as well as by the path.
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& nameOrPath);

    static Scene GetActiveScene();

    // At once (the old objects are destroyed and the new ones built before it returns).
    static bool LoadScene(const std::string& nameOrPath);
    // Over the next frames; nullptr for an unknown scene (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& nameOrPath);

    // How many frame steps a background load takes before it activates (default 3).
    static int loadFrames;

    // Raised after a scene has been built: (scene name).
    static Event<const std::string&>& sceneLoaded();

    // Frame loop: advances background loads.
    static void Step();
    static void ResetForTests();
};

} // namespace engine
