/*
 * Keeps one mutex-guarded list of named hooks for the whole process; adding checks the names under
 * the lock, while running works on a copy taken under it.
 */
#include "engine/ResetList.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

namespace {
struct List {
    std::mutex mutex;
    std::vector<std::pair<std::string, ResetList::Hook>> hooks;
};
List& TheResetList() {
    // Built on first use, so a hook can be added from another file's static initialiser.
    static List l;
    return l;
}
} // namespace

void ResetList::Add(const std::string& unit, Hook hook) {
    auto& l = TheResetList();
    std::lock_guard lock(l.mutex);
    auto known = [&unit](const auto& entry) { return entry.first == unit; };
    // A null hook is dropped here, which lets RunAll call each entry unchecked.
    if (hook && std::none_of(l.hooks.begin(), l.hooks.end(), known)) l.hooks.emplace_back(unit, hook);
}

void ResetList::RunAll() {
    std::vector<Hook> hooks;
    {
        auto& l = TheResetList();
        std::lock_guard lock(l.mutex);
        for (const auto& [unit, hook] : l.hooks) hooks.push_back(hook);
    }
    // Outside the lock: a hook may make a template add its own.
    for (Hook hook : hooks) hook();
}

std::vector<std::string> ResetList::Units() {
    auto& l = TheResetList();
    std::lock_guard lock(l.mutex);
    std::vector<std::string> units;
    for (const auto& [unit, hook] : l.hooks) units.push_back(unit);
    return units;
}

} // namespace engine
