#include "items/PPSBiomeItems.h"

#include <array>

#include "engine/Enum.h"

namespace {

// The biome of each item, by item value.
constexpr std::array<Biomes, engine::EnumCount<BiomeItem>()> kBiomeMappings = {
    Biomes::Plain, // CarrotOnStick
    Biomes::Plain, // Paper
    Biomes::Plain, // ClayPot
    Biomes::Plain, // PumpkinSpice
    Biomes::Desert, // HeadScarf
    Biomes::Desert, // CactusShield
    Biomes::Desert, // WaterCanteen
    Biomes::Desert, // Binoculars
    Biomes::Snow, // Snowball
    Biomes::Snow, // SnowCone
    Biomes::Snow, // IceSculpture
    Biomes::Snow, // WinterGloves
    Biomes::Cave, // MiningLamp
    Biomes::Cave, // IronBucket
    Biomes::Cave, // GoldClock
    Biomes::Cave, // SiftingPan
    Biomes::Nether, // NetherWart
    Biomes::Nether, // BlazeRod
    Biomes::Nether, // NetherStar
    Biomes::Nether, // ObsidianAmulet
    Biomes::Jungle, // JungleSpear
    Biomes::Mesa, // Lead
    Biomes::Mesa, // AncientMap
    Biomes::Mesa, // HardenedClayBowl
    Biomes::Mesa, // TopazIdol
    Biomes::Jungle, // DandelionFlower
    Biomes::Jungle, // OrchidFlower
    Biomes::Jungle, // Coffee
    Biomes::Jungle, // DinoEgg
    Biomes::Ocean, // Seashell
    Biomes::Ocean, // Starfish
    Biomes::Ocean, // Harpoon
    Biomes::Ocean, // DivingHelmet
    Biomes::Ocean, // MagicConch
    Biomes::Moon, // SpaceHelmet
    Biomes::Moon, // TinFoilHat
    Biomes::Moon, // GoldenRecord
    Biomes::Moon, // AlienEgg
    Biomes::Cave, // Lantern
    Biomes::Cave, // SharpeningStone
    Biomes::Mars, // OpalAmulet
    Biomes::Mars, // Battery
    Biomes::Mars, // SolarPanel
    Biomes::Mars, // HydrogenTanks
    Biomes::Mars, // MartianStatue
    Biomes::Mars, // SatelliteDish
    Biomes::Volcano, // LavaLamp
    Biomes::Volcano, // LavaSkull
    Biomes::Volcano, // ZeroRing
    Biomes::TwilightForest, // SunBanner
    Biomes::TwilightForest, // MoonBanner
    Biomes::TwilightForest, // BrownMushroomSandwich
    Biomes::TheEnd, // PurpurBowl
    Biomes::TheEnd, // ChorusBonsai
    Biomes::Wasteland, // ReactorCore
    Biomes::Wasteland, // SaltShaker
    Biomes::Wasteland, // HazmatSuit
    Biomes::Wasteland, // NuclearRod
    Biomes::Sky, // SkyRelic
    Biomes::Sky, // SkyMotherAmulet
    Biomes::Sky, // RainbowShell
    Biomes::Sky, // Balloon
    Biomes::RudaviduvOrav, // CursedLantern
    Biomes::RudaviduvOrav, // CursedSkull
    Biomes::RudaviduvOrav, // RezodivazStatue
    Biomes::TwilightForest, // FossilizedInsect
    Biomes::Snow, // Scarf
    Biomes::Snow, // SapphireAmulet
    Biomes::Ocean, // SnorkelingMask
    Biomes::Volcano, // LavaAmulet
    Biomes::TwilightForest, // DreamCatcher
    Biomes::TheEnd, // DragonScale
    Biomes::Volcano, // Amphora
    Biomes::Volcano, // PhoenixEgg
    Biomes::Volcano, // VolcanicPlant
    Biomes::TwilightForest, // MushroomStew
    Biomes::TwilightForest, // CursedKey
    Biomes::TwilightForest, // CursedRod
    Biomes::TheEnd, // EnderiumFigurine
    Biomes::TheEnd, // DragonClaws
    Biomes::TheEnd, // PoppedChorusFruit
    Biomes::TheEnd, // DragonFigurine
    Biomes::TwilightForest, // Hourglass
    Biomes::Moon, // PowerCell
    Biomes::TwilightForest, // GreenMushroomMirror
    Biomes::Moon, // EyeOfGorgonzola
};

} // namespace

std::vector<int32_t> PPSBiomeItems::GetIntIndexesForBiome(Biomes biome) {
    std::vector<int32_t> indexes;
    for (BiomeItem item : engine::EnumValues<BiomeItem>())
        if (kBiomeMappings[static_cast<size_t>(engine::EnumIndexOf(item))] == biome)
            indexes.push_back(engine::EnumToInt(item));
    return indexes;
}
