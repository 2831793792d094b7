/*
 * Keeps the strength tables and the list of rare treasures as function-local statics, built on
 * first use and then handed out by const reference. The two getters search those tables and turn a
 * missing key into zero.
 */
#include "state/Struts.h"

const std::map<Struts::PPSCompanion, int32_t>& Struts::ppsCompanionStrengths() {
    // Built inside the function, so a caller that runs during another unit's static initialisation
    // still finds it filled. Later calls return the same map.
    static const std::map<PPSCompanion, int32_t> table = {
        {PPSCompanion::Chicken, 2}, {PPSCompanion::Cow, 4},     {PPSCompanion::Pig, 4},
        {PPSCompanion::Sheep, 4},   {PPSCompanion::Wolf, 5},    {PPSCompanion::Doge, 6},
        {PPSCompanion::Horse, 6},   {PPSCompanion::Squid, 8},   {PPSCompanion::Villager, 8},
        {PPSCompanion::Panda, 10},
    };
    return table;
}

const std::map<Struts::ChestTreasure, double>& Struts::treasureStrengths() {
    static const std::map<ChestTreasure, double> table = {
        {ChestTreasure::Book, 0.05},       {ChestTreasure::RawBeef, 0.01}, {ChestTreasure::CookedBeef, 0.05},
        {ChestTreasure::Apple, 0.02},      {ChestTreasure::GoldenApple, 0.08}, {ChestTreasure::Cake, 0.1},
        {ChestTreasure::Compass, 0.14},    {ChestTreasure::Cookie, 0.2},   {ChestTreasure::TNT, 0.5},
    };
    return table;
}

const std::vector<Struts::ChestTreasure>& Struts::ChestTreasureRares() {
    static const std::vector<ChestTreasure> rares = {ChestTreasure::GoldenApple, ChestTreasure::Cake,
                                                     ChestTreasure::Compass, ChestTreasure::Cookie,
                                                     ChestTreasure::TNT};
    return rares;
}

// Uses find because the table is const and an unknown key must not add an entry: Wolf gives 5, a
// number outside the enumeration gives 0.
int32_t Struts::getPPSCompanionStrength(PPSCompanion item) {
    const auto& table = ppsCompanionStrengths();
    auto it = table.find(item);
    return it == table.end() ? 0 : it->second;
}

double Struts::getTreasureStrength(ChestTreasure item) {
    const auto& table = treasureStrengths();
    auto it = table.find(item);
    return it == table.end() ? 0.0 : it->second;
}
