/*
 * The first live object to wake with an id claims its entry; a later one destroys itself.
 */
#include "core/SingletonGameobjectHelper.h"

std::unordered_map<std::string, engine::Handle<engine::GameObject>> SingletonGameobjectHelper::s_singletons;

void SingletonGameobjectHelper::Awake() {
    auto it = s_singletons.find(id);
    if (it != s_singletons.end() && it->second) {
        Destroy(gameObject());
        return;
    }
    s_singletons[id] = gameObject();
    DontDestroyOnLoad(gameObject());
}

void SingletonGameobjectHelper::OnDestroy() {
    auto it = s_singletons.find(id);
    // A rejected duplicate shares the id, so only the registered object erases the entry.
    if (it != s_singletons.end() && it->second == gameObject()) s_singletons.erase(it);
}
