// Whether a prestige is possible: the requirements in their order, each failing with its own key.
#include <string>

#include "mining/BiomeController.h"
#include "mining/MiningTest.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPickaxes.h"

namespace {

using PrestigeRequirementsTest = tw::test::MiningTest;
using P = PrestigeController;

// A row may break several requirements, and then the earliest one names the key. With The End
// locked the player is also elsewhere, yet ReachEnd is reported; level 0 without Endstone gives
// UnlockPick, not UpgradePick. The Endstone level must be above the prestige level: 1500 passes at
// 1499, 3 fails at 3. The top row holds 1501 so that only the maximum level can fail.
TEST_F(PrestigeRequirementsTest, TheFirstFailingRequirementNamesItsKey) {
    struct Case {
        const char* name;
        int32_t level;
        bool endUnlocked, inTheEnd;
        int32_t endstoneLevel;
        const char* key;
    } cases[] = {
        {"all hold", 0, true, true, 1, ""},
        {"one below the top", 1499, true, true, 1500, ""},
        {"at the top", 1500, true, true, 1501, P::reasonKey_MaxLevel},
        {"The End locked", 0, false, false, 1, P::reasonKey_ReachEnd},
        {"elsewhere", 0, true, false, 1, P::reasonKey_EnterEnd},
        {"no Endstone", 0, true, true, 0, P::reasonKey_UnlockPick},
        {"Endstone at the prestige level", 3, true, true, 3, P::reasonKey_UpgradePick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::biomesUnlocked.assign(engine::EnumCount<Biomes>(), true);
        GameData::biomesUnlocked[static_cast<size_t>(Biomes::TheEnd)] = c.endUnlocked;
        BiomeController::SetBiome(c.inTheEnd ? Biomes::TheEnd : Biomes::Desert, false, true, false);
        GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Endstone)] = c.endstoneLevel;
        P::Level = c.level;
        // Starts with text in it, so the rows where all holds also prove that success empties the
        // key.
        std::string key = "left over";
        EXPECT_EQ(P::CanPrestige(key), *c.key == '\0');
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(P::CanPrestige(), *c.key == '\0');
    }
}

TEST_F(PrestigeRequirementsTest, PrestigeShowsFromTheNetherOnAndBelowTheTopLevel) {
    GameData::biomesUnlocked.assign(engine::EnumCount<Biomes>(), false);
    GameData::biomesUnlocked[0] = true;
    EXPECT_FALSE(P::ShowPrestige());
    GameData::biomesUnlocked[static_cast<size_t>(Biomes::Nether)] = true;
    EXPECT_TRUE(P::ShowPrestige());
    GameData::biomesUnlocked[static_cast<size_t>(Biomes::Nether)] = false;
    // The Nether is locked again, so only the prestige level can make it show.
    P::Level = 1;
    EXPECT_TRUE(P::ShowPrestige()) << "a prestige resets the biomes";
    // The top level hides it, although any lower level above 0 would be enough to show it.
    P::Level = P::MaxLevel;
    EXPECT_FALSE(P::ShowPrestige());
}

} // namespace
