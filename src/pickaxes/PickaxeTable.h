#pragma once
// The fixed part of every pickaxe, laid over the balance's numbers when the catalogue is built:
// where it comes from and what pays for it, its rank, biome, rarity, texts, power icon and looks,
// and the values that change with the special event running at build time.
#include <array>

#include "events/SpecialEvent.h"
#include "pickaxes/PickaxeController.h"

class PickaxeTable {
public:
    // The 112 pickaxes in the order the catalogue is built and walked.
    static const std::array<Pickaxe, 112>& BuildOrder();
    // The build makes these entries afresh and takes only their price from the balance, so a
    // balance can never give them stats of their own.
    static bool TakesOnlyThePrice(Pickaxe p) { return p == Pickaxe::Leaf || p == Pickaxe::HarvestDinner; }
    // Writes the pickaxe's row into its entry, with the event-dependent values for `season`.
    static void ApplyRow(PickaxeController::PickaxeBlueprint& entry, SpecialEvent season);
    // The credit shown (untranslated) for a pickaxe designed by players.
    static constexpr const char* kCommunityCredit = "Designed by the Tunnelwight community";
};
