/*
 * Answers asset paths from one mutex-guarded state: first the cache, then direct registrations,
 * then the loader with the longest matching prefix, and text files in the data folder where no
 * prefix matches. The outcome, null included, is cached until a registration or an unload drops
 * it. Loader calls and file reads happen outside the lock, so two threads may look up the same
 * path at once. Background loads pass through the main-thread queue to the same look-up.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"

namespace engine {
namespace {

struct ResourceState {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Asset>> registered;
    // Ordered, because LoadAsset walks it backwards to meet longer prefixes first.
    std::map<std::string, Resources::Loader> loaders;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache;  // null: looked up, absent
    // Counts cache misses by path; unloading keeps the counts and ResetForTests clears them.
    std::unordered_map<std::string, int> lookups;
};

ResourceState& TheResources() {
    static ResourceState s;
    return s;
}

std::shared_ptr<Asset> ReadTextFile(const std::string& path) {
    // Resource paths never leave the data folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return nullptr;
    // The first file that opens wins: for "a/b" that is a/b.json before a/b.txt, a/b.xml and plain
    // a/b.
    for (const char* ext : {".json", ".txt", ".xml", ""}) {
        std::ifstream in(Application::DataPath() + "/" + path + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        auto asset = std::make_shared<TextAsset>();
        size_t slash = path.rfind('/');
        asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
        asset->text = ss.str();
        return asset;
    }
    return nullptr;
}

} // namespace

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    auto& s = TheResources();
    std::lock_guard lock(s.mutex);
    if (asset && asset->name.empty()) {
        size_t slash = path.rfind('/');
        asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    s.registered[path] = std::move(asset);
    // The cache is asked before the registrations, so an old answer, even "absent", would hide the
    // new asset.
    s.cache.erase(path);
}

void Resources::RegisterLoader(const std::string& prefix, Loader loader) {
    auto& s = TheResources();
    std::lock_guard lock(s.mutex);
    s.loaders[prefix] = std::move(loader);
    // The new prefix may cover any number of cached paths, so the whole cache goes.
    s.cache.clear();
}

void Resources::RegisterTemplate(const std::string& path, std::function<GameObject*(Transform* parent)> build) {
    auto t = std::make_shared<Template>();
    t->build = std::move(build);
    Register(path, std::move(t));
}

std::vector<std::string> Resources::TemplatePaths(const std::string& prefix) {
    auto& s = TheResources();
    std::vector<std::string> paths;
    {
        std::lock_guard lock(s.mutex);
        for (const auto& [path, asset] : s.registered)
            if (path.rfind(prefix, 0) == 0 && dynamic_cast<const Template*>(asset.get())) paths.push_back(path);
    }
    // The hash map has no fixed order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
    auto& s = TheResources();
    Loader loader;
    std::string rest;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.cache.find(path); it != s.cache.end()) return it->second;
        ++s.lookups[path];
        if (auto it = s.registered.find(path); it != s.registered.end()) {
            s.cache[path] = it->second;
            return it->second;
        }
        // The longest matching prefix wins.
        for (auto it = s.loaders.rbegin(); it != s.loaders.rend(); ++it) {
            // Prefixes that match the same path begin one another, so the longer sorts later and
            // is met first from the back: with "UI/" and "UI/Screens/", the path "UI/Screens/Main"
            // goes to the second, with "Main" as the rest.
            if (path.compare(0, it->first.size(), it->first) == 0) {
                // Once a loader is picked, its null is final: no shorter prefix and no text file
                // is tried.
                loader = it->second;
                rest = path.substr(it->first.size());
                break;
            }
        }
    }
    // Loaders may load other resources, so they run outside the lock.
    std::shared_ptr<Asset> asset = loader ? loader(rest) : ReadTextFile(path);
    if (asset && asset->name.empty()) {
        size_t slash = path.rfind('/');
        asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    std::lock_guard lock(s.mutex);
    s.cache[path] = asset;
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    // The lambda shares ownership of the request, so the load completes even if the caller lets go
    // of it. The asset is in place before isDone turns true.
    bool queued = MainThreadQueue::Enqueue([request, path] {
        request->asset = LoadAsset(path);
        request->progress = 1.0f;
        request->isDone = true;
    });
    if (!queued) {
        // Without a frame loop to finish it later, load now rather than never.
        request->asset = LoadAsset(path);
        request->progress = 1.0f;
        request->isDone = true;
    }
    return request;
}

int Resources::LookupCount(const std::string& path) {
    auto& s = TheResources();
    std::lock_guard lock(s.mutex);
    auto it = s.lookups.find(path);
    return it == s.lookups.end() ? 0 : it->second;
}

void Resources::UnloadUnusedAssets() {
    auto& s = TheResources();
    std::lock_guard lock(s.mutex);
    // Assets that callers still hold stay alive through their shared pointers; the next load of a
    // path is a fresh look-up and may give a different object.
    s.cache.clear();
}

void Resources::ResetForTests() {
    auto& s = TheResources();
    std::lock_guard lock(s.mutex);
    s.registered.clear();
    s.loaders.clear();
    s.cache.clear();
    s.lookups.clear();
}

} // namespace engine
