#pragma once
// The one list of class-level state that tests and benchmarks put back as a fresh process has
// it, so that the game can boot, stop and boot again in one process. Whoever keeps class-level
// state adds a hook that resets it: a subsystem's registration unit for its folder's classes, a
// class template for each of its instances the first time that instance is used. A hook resets
// only its own state and calls no other unit. Not for the running game: the program never resets.
#include <string>
#include <vector>

namespace engine {

class ResetList {
public:
    using Hook = void (*)();
    // Adds a hook under the unit's name; a name added again keeps its first hook and place.
    static void Add(const std::string& unit, Hook hook);
    // Runs every hook in the order they were added.
    static void RunAll();
    static std::vector<std::string> Units();
};

} // namespace engine
