#pragma once
// Assets by resource path. A path is looked up once: what it gives (an asset, or nothing) is
// cached, so a missing path costs one look-up and keeps answering "absent".
//
// Where an asset comes from:
//  - registered directly: Resources::Register(path, asset)
//  - made by a loader registered for a path prefix (data records read from data/, generated
//    placeholder sprites and clips, templates of scene objects)
//  - text assets: files under the data folder (Application::DataPath()), tried with the endings
//    ".json", ".txt", ".xml" and as given.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
    // An asset another one is made of (a sprite's texture), so a path that holds a sprite also
    // loads as its texture; null for most assets.
    virtual std::shared_ptr<Asset> Underlying() const { return nullptr; }
};

class TextAsset : public Asset {
public:
    std::string text;
};

// A template ("prefab") of scene objects: a builder that makes a fresh copy under a parent.
class Template : public Asset {
public:
    std::function<GameObject*(Transform* parent)> build;
};

// A background load: done in a later frame (the main-thread queue completes it).
class ResourceRequest {
public:
    bool isDone = false;
    float progress = 0;
    int priority = 0;
    std::shared_ptr<Asset> asset;
};

class Resources {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& rest)>;

    static void Register(const std::string& path, std::shared_ptr<Asset> asset);
    // Loader for every path that starts with prefix; it gets the rest of the path and returns
    // nothing when it has no such asset. A longer prefix wins over a shorter one.
    static void RegisterLoader(const std::string& prefix, Loader loader);
    // Registers a template built by a function (path names it, e.g. "UI/Screens/Main").
    static void RegisterTemplate(const std::string& path, std::function<GameObject*(Transform* parent)> build);

    static std::shared_ptr<Asset> LoadAsset(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<Asset> asset = LoadAsset(path);
        if (auto exact = std::dynamic_pointer_cast<T>(asset)) return exact;
        return asset ? std::dynamic_pointer_cast<T>(asset->Underlying()) : nullptr;
    }
    static std::shared_ptr<TextAsset> LoadText(const std::string& path) { return Load<TextAsset>(path); }

    // Starts a background load; the request is done at the start of the next frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    // The paths of the registered templates that start with prefix, sorted ("UI/Screens/": every
    // screen a canvas can show by name).
    static std::vector<std::string> TemplatePaths(const std::string& prefix);

    // How many times the path was actually looked up (not served from the cache); for tests.
    static int LookupCount(const std::string& path);
    // Forgets cached answers (not registrations).
    static void UnloadUnusedAssets();
    // Forgets everything: registrations, loaders and the cache.
    static void ResetForTests();
};

} // namespace engine
