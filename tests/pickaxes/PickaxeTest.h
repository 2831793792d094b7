#pragma once
// Fixture of the pickaxe tests: a new player (Wood owned at level 1) on the built-in balance,
// prestige 0 and no event; helpers to own pickaxes at levels and to rebuild under an event.
#include <initializer_list>
#include <utility>

#include "events/EventController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataPickaxes.h"
#include "support/EngineTest.h"

namespace tw::test {

class PickaxeTest : public EngineTest {
protected:
    using PC = PickaxeController;

    // Owns the pickaxe at the level (0 takes it away); the flag and the level as a save holds them.
    static void Own(Pickaxe p, int32_t level) {
        const auto i = static_cast<size_t>(p);
        GameData::pickaxesUnlocked[i] = level > 0;
        GameData::pickaxeLevels[i] = level;
    }
    static void Own(std::initializer_list<std::pair<Pickaxe, int32_t>> owned) {
        for (auto [p, level] : owned) Own(p, level);
    }
    // Nothing owned at all, not even Wood.
    static void OwnNothing() {
        GameData::pickaxesUnlocked.assign(GameData::pickaxesUnlocked.size(), false);
        GameData::pickaxeLevels.assign(GameData::pickaxeLevels.size(), 0);
    }
    // The catalogue as built while the event runs.
    static void BuildDuring(SpecialEvent event) {
        EventController::ACTIVE_SEASON = event;
        PC::UpdatePickaxeStats();
    }
    static const PC::PickaxeBlueprint& Entry(Pickaxe p) { return PC::GetBlueprint(p); }
};

} // namespace tw::test
