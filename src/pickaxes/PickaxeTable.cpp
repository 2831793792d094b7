// The pickaxe table: one row per pickaxe in build order, then the values that depend on the
// special event. A row writes its fields over an entry that holds only the balance's numbers.
//
// Sections: terms, rows, event rows, applying a row.
#include "pickaxes/PickaxeTable.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/Localizer.h"
#include "engine/Enum.h"

namespace {

using B = BlockIndex;
using E = SpecialEvent;
using P = Pickaxe;
using Tier = Rarity;
using W = Biomes;

// ---- terms ----

// Where a locked pickaxe is found, as the info popup tells the player.
constexpr const char* kStore = "PICKAXES/UNLOCKED_IN_STORE";
// The text and a row's Source are separate: ApplyRow copies each on its own, so changing where a
// pickaxe comes from means changing both.
constexpr const char* kStoreAndChests = "PICKAXES/UNLOCKED_IN_STORE_AND_CHESTS";
constexpr const char* kChests = "PICKAXES/FOUND_IN_CHESTS";
// Source has no value of its own for ender chests. The rows with this text say Chests like the
// others, and this term is what tells the player which chest to open.
constexpr const char* kEnderChests = "PICKAXES/FOUND_IN_ENDER_CHESTS";
// Glitch carries this together with Source::Neither, so its entry comes out neither purchasable
// nor dropable.
constexpr const char* kEnderStore = "PICKAXES/FOUND_IN_ENDER_STORE";
// Zeal and Disdain show this text too although their rows name no boss, so it must not be read as
// a sign that the boss field is set.
constexpr const char* kBosses = "PICKAXES/BOSSES_LOCKED";
constexpr const char* kUnknown = "PICKAXES/UNKNOWN";
constexpr const char* kWood = "impossibru!";  // the starting pickaxe is never locked
// ApplyRow tests for null and leaves lockedInfo alone, so a pickaxe given this needs an event row
// that writes lockedInfo on both of its sides. Otherwise the entry keeps the text it arrived with.
constexpr const char* kByEvent = nullptr;     // the event rows below give it

// ---- rows ----

enum class Source : uint8_t { Neither, Store, Chests, StoreAndChests };

// Single bits, combined with | in a row and tested with & in ApplyRow. The enum is unscoped so
// that the combination converts to the row's uint32_t without a cast: kPassive | kCredit is 4 + 32
// = 36. A new flag needs a bit of its own and a line in ApplyRow, or it has no effect.
enum Flag : uint32_t {
    kSpecialTexture = 1u << 0,  // a menu picture of its own and level-dependent textures
    kSpecialGlow = 1u << 1,     // a glow picture of its own
    kPassive = 1u << 2,         // a passive power text
    kHidden = 1u << 3,          // not listed while locked
    kComingSoon = 1u << 4,      // shown, never obtainable or equipped yet
    kCredit = 1u << 5,          // designed by players
    kPicksX2 = 1u << 6,         // twice the picks per hit
    kCritPicksX2 = 1u << 7,     // a critical hit pays twice the picks instead of 1.5 times
    kCritStepX2 = 1u << 8,      // two points of critical chance per step of the level map
};

// One pickaxe as the table states it. The rows below are filled by position, so a field inserted
// in the middle shifts the values after it in each row; add new ones at the end with a default, as
// season and boss have. A row that names a boss must spell out the season before it, which is why
// Radiv's row writes E::None.
struct Row {
    // The key ApplyRow searches by. It should occur once in kRows: a second row would be ignored
    // by that search, yet would put the pickaxe into the build order twice.
    P pickaxe;
    Source source;
    // Only the block is chosen here; the amount comes from the balance unless an event row sets a
    // price.
    B currency;
    Tier rarity;  // Trident's row leaves it: the blank entry's Common
    W biome;   // vanity rows without a biome leave it: Plain
    // The ranks above zero run from 1 for Wood to 36 for Enderium, in row order and without gaps.
    // A pickaxe inserted among them therefore moves the ranks of those after it.
    int32_t strRank;  // 0: a vanity pickaxe, which borrows its stats
    const char* icon;  // its own power icon and description; null keeps the generic fire power
    const char* lockedInfo;
    uint32_t flags;
    // Separate from the events listed in kEventRows. Candy belongs to Winter here while its event
    // row also applies at the new year, and Zeal has no season here but still has an event row for
    // Heart.
    E season = E::None;  // the special event it belongs to
    // Optional, so that the absence of a boss needs no enumerator of its own in BossType.
    std::optional<BossType> boss{};  // bought with this boss's soul block
};

// Pickaxes with stats of their own carry their rank; the others are vanity pickaxes.
constexpr Row kRows[] = {
    {P::Wood, Source::Neither, B::Wood, Tier::Common, W::Plain, 1, nullptr, kWood, 0},
    {P::Clay, Source::Store, B::Clay, Tier::Common, W::Plain, 2, nullptr, kStore, 0},
    {P::Cactus, Source::Store, B::Cactus, Tier::Common, W::Desert, 3, nullptr, kStore, 0},
    {P::Sandstone, Source::Store, B::Sandstone, Tier::Common, W::Desert, 4, nullptr, kStore, 0},
    {P::Birchwood, Source::Store, B::Birchwood, Tier::Common, W::Snow, 5, nullptr, kStore, kCredit},
    {P::Ice, Source::Store, B::Ice, Tier::Common, W::Snow, 6, nullptr, kStore, 0},
    {P::Sapphire, Source::Store, B::Sapphire, Tier::Common, W::Snow, 7, nullptr, kStore, kCredit},
    {P::Stone, Source::Store, B::Stone, Tier::Common, W::Cave, 8, nullptr, kStore, 0},
    {P::Iron, Source::Store, B::Iron, Tier::Common, W::Cave, 9, nullptr, kStore, 0},
    {P::Lapis, Source::Store, B::Lapis, Tier::Common, W::Cave, 10, nullptr, kStore, 0},
    {P::Gold, Source::Store, B::Gold, Tier::Rare, W::Cave, 11, nullptr, kStore, 0},
    {P::Diamond, Source::Store, B::Diamond, Tier::Rare, W::Cave, 12, nullptr, kStore, 0},
    {P::Emerald, Source::Store, B::Emerald, Tier::Rare, W::Cave, 13, nullptr, kStore, 0},
    {P::Glowstone, Source::Store, B::Glowstone, Tier::Common, W::Nether, 14, "glowstone", kStore, 0},
    {P::Ruby, Source::Store, B::Ruby, Tier::Rare, W::Nether, 15, nullptr, kStore, 0},
    {P::RedSandstone, Source::Store, B::Redsandstone, Tier::Common, W::Mesa, 16, nullptr, kStore, 0},
    {P::Topaz, Source::Store, B::Topaz, Tier::Rare, W::Mesa, 17, nullptr, kStore, 0},
    {P::Flower, Source::Store, B::Orchid, Tier::Common, W::Jungle, 18, "flower", kStore, 0},
    {P::Jade, Source::Store, B::Jade, Tier::Rare, W::Jungle, 19, nullptr, kStore, 0},
    {P::Coral, Source::Store, B::Coral, Tier::Rare, W::Ocean, 20, "coral", kStore, kSpecialGlow | kCredit},
    {P::Trident, Source::Store, B::Prismarine, Tier::Common, W::Ocean, 21, "wave", kStore, kSpecialGlow},
    {P::Pearl, Source::Store, B::Pearl, Tier::Rare, W::Ocean, 22, nullptr, kStore, 0},
    {P::Moon, Source::Store, B::Moonrock, Tier::Common, W::Moon, 23, nullptr, kStore, 0},
    {P::Asteroid, Source::Store, B::Meteor, Tier::Rare, W::Moon, 24, "asteroid", kStore, 0},
    {P::Alien, Source::Store, B::Alienooze, Tier::Rare, W::Moon, 25, "alien", kStore, kSpecialGlow | kCritStepX2},
    {P::Martian, Source::Store, B::MartianSoil, Tier::Common, W::Mars, 26, nullptr, kStore, kCredit},
    {P::Opal, Source::Store, B::Opal, Tier::Rare, W::Mars, 27, nullptr, kStore, 0},
    {P::Basalt, Source::Store, B::Basalt, Tier::Common, W::Volcano, 28, nullptr, kStore, kCredit},
    {P::Cinnabar, Source::Store, B::Cinnabar, Tier::Rare, W::Volcano, 29, nullptr, kStore, kCredit},
    {P::Molten, Source::Store, B::MagmaBlock, Tier::Epic, W::Volcano, 0, "molten", kStore, kSpecialTexture | kCredit},
    {P::Amber, Source::Store, B::Amber, Tier::Rare, W::TwilightForest, 30, nullptr, kStore, 0},
    {P::Mushroom, Source::Store, B::RedMushroom, Tier::Common, W::TwilightForest, 31, nullptr, kStore, 0},
    {P::Circadian, Source::Store, B::CircadianDust, Tier::Rare, W::TwilightForest, 0, "sunrisemoon", kStore, kCredit},
    {P::Chorus, Source::Store, B::ChorusPlant, Tier::Common, W::TheEnd, 32, nullptr, kStore, kCredit},
    {P::Purpur, Source::Store, B::Purpur, Tier::Common, W::TheEnd, 33, nullptr, kStore, 0},
    {P::Endstone, Source::Store, B::Endstone, Tier::Common, W::TheEnd, 34, nullptr, kStore, 0},
    {P::Amethyst, Source::Store, B::Amethyst, Tier::Rare, W::TheEnd, 35, nullptr, kStore, 0},
    {P::Enderium, Source::Store, B::Enderium, Tier::Rare, W::TheEnd, 36, nullptr, kStore, kCredit},
    {P::Pumpkin, Source::StoreAndChests, B::Pumpkin, Tier::Rare, W::Plain, 0, "pumpkin", kStoreAndChests, 0},
    {P::Glass, Source::Store, B::Glass, Tier::Rare, W::Desert, 0, "shatter", kStore, 0},
    {P::Obsidian, Source::StoreAndChests, B::Obsidian, Tier::Rare, W::Cave, 0, nullptr, kStoreAndChests, 0},
    {P::Bedrock, Source::StoreAndChests, B::Bedrock, Tier::Rare, W::Cave, 0, nullptr, kStoreAndChests, 0},
    {P::Bone, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "bone", kChests, kSpecialGlow | kPassive},
    {P::BlackAndWhite, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, nullptr, kChests, kPassive},
    {P::Chest, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, nullptr, kChests, kSpecialTexture | kSpecialGlow | kPassive},
    {P::Torch, Source::Chests, B::Runic, Tier::Rare, W::Cave, 0, nullptr, kChests, kSpecialTexture | kSpecialGlow | kPassive},
    {P::CookieStaff, Source::Chests, B::Runic, Tier::Epic, W::Nether, 0, nullptr, kChests, kPassive | kPicksX2},
    {P::Creep, Source::StoreAndChests, B::Gunpowder, Tier::Rare, W::Cave, 0, "explode", kStoreAndChests, kPassive},
    {P::Tumbleweed, Source::StoreAndChests, B::Tumbleweed, Tier::Rare, W::Mesa, 0, "tumbleweed", kStore, kCredit},
    {P::Lightning, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "lightning", kChests, kSpecialGlow | kCredit},
    {P::Rainbow, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "rainbow", kChests, kCritPicksX2 | kCredit},
    {P::Laser, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "laser", kChests, kSpecialTexture | kSpecialGlow},
    {P::MythicHammer, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "hammer", kChests, kSpecialGlow | kCredit},
    {P::Retro, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "retro", kChests, 0},
    {P::PaintBrush, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "paint", kChests, kSpecialGlow},
    {P::CopperShard, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "coppershard", kChests, kCredit},
    {P::Heart, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "heart", kChests, 0},
    {P::Fire, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "bluefire", kChests, kSpecialTexture | kSpecialGlow},
    {P::Yogg, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "yogg", kEnderChests, kSpecialGlow},
    {P::Glitch, Source::Neither, B::Runic, Tier::Legendary, W::Plain, 0, "glitch", kEnderStore, kPassive | kCredit},
    {P::Divine, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "divine", kEnderChests, kCredit},
    {P::Unstable, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "unstableorb", kEnderChests, kPassive | kCredit},
    {P::FlameHammer, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "flameHammer", kEnderChests, kSpecialGlow | kCredit},
    {P::MagicWand, Source::Store, B::MagicalBook, Tier::Legendary, W::RudaviduvOrav, 0, "wand", kStore, kSpecialGlow | kCredit},
    {P::Aether, Source::Store, B::SkyDust, Tier::Epic, W::Sky, 0, "fluffycloud", kStore, kCredit},
    {P::Radioactive, Source::Store, B::RefinedWaste, Tier::Epic, W::Wasteland, 0, "biohaz", kStore, kPassive | kCredit},
    {P::Cursed, Source::Store, B::CursedBook, Tier::Epic, W::RudaviduvOrav, 0, "curseskull", kStore, kCredit},
    {P::Time, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "time", kChests, kSpecialTexture | kCredit},
    {P::AntiChronos, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "antitime", kEnderChests, kSpecialTexture | kCredit},
    {P::Sono, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "sono", kChests, kPassive | kCredit},
    {P::Stonebrace, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "stonebrace", kChests, kCredit},
    {P::Solar, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "solar", kChests, kSpecialTexture | kSpecialGlow | kCredit},
    {P::Lunar, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "moon", kChests, kSpecialGlow | kCredit},
    {P::DarkMagicPencil, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "pencildark", kChests, kSpecialGlow | kPassive | kCredit},
    {P::WonderFizz, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "fizz", kChests, kPassive | kCredit},
    {P::Acid, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "acid", kChests, kPassive | kCredit},
    {P::Turbine, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "wind", kChests, kPassive | kCredit},
    {P::Enderchest, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "chest", kEnderChests, kSpecialGlow | kPassive | kCredit},
    {P::Palladium, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "strikes", kChests, kCredit},
    {P::AntiSono, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "antimusic", kChests, kSpecialGlow | kPassive | kCredit},
    {P::WinterBerry, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "berrybush", kByEvent, kCredit, E::Winter},
    {P::Candy, Source::StoreAndChests, B::Runic, Tier::Epic, W::Plain, 0, "candy", kByEvent, 0, E::Winter},
    {P::Gingerbread, Source::Chests, B::Runic, Tier::Rare, W::Plain, 0, "minigang", kByEvent, kCredit, E::Winter},
    {P::XmasTree, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "pine", kByEvent, kSpecialGlow | kCredit, E::Winter},
    {P::Firework, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "firework", kByEvent, kCredit, E::Winter},
    {P::SpookyLantern, Source::Store, B::Runic, Tier::Rare, W::Plain, 0, "candle", kByEvent, kSpecialGlow | kCredit, E::Halloween},
    {P::Scarecrow, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "scarecrow", kByEvent, kSpecialGlow | kCredit, E::Halloween},
    {P::Potofgold, Source::StoreAndChests, B::Runic, Tier::Epic, W::Plain, 0, "clover", kByEvent, 0, E::Lucky},
    {P::CelticStaff, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "clover3leaf", kByEvent, kCredit, E::Lucky},
    {P::Clover, Source::Store, B::Runic, Tier::Rare, W::Plain, 0, "clover3leaf", kByEvent, kCredit, E::Lucky},
    {P::CloverWand, Source::Neither, B::Runic, Tier::Legendary, W::Plain, 0, "shootingstar", kByEvent, kCredit, E::Lucky},
    {P::Bunny, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "bunny", kByEvent, kSpecialGlow, E::Easter},
    {P::HarvestDinner, Source::Store, B::Runic, Tier::Epic, W::Plain, 0, "dinner", kByEvent, kSpecialGlow | kCredit, E::Harvest},
    {P::Leaf, Source::Store, B::Runic, Tier::Epic, W::Plain, 0, "leaf", kByEvent, kSpecialGlow | kCredit, E::Harvest},
    {P::SonoChron, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "timeimpact", kByEvent, kSpecialGlow | kPassive | kCredit, E::BossRush},
    {P::Cake, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "cake", kByEvent, kPassive | kCredit, E::MeatloafParty},
    {P::Present, Source::Store, B::Runic, Tier::Rare, W::Plain, 0, "present", kByEvent, kPassive | kCredit, E::MeatloafParty},
    {P::Fork, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "forks", kByEvent, kPassive | kCredit, E::Harvest},
    {P::PapaKlawz, Source::Store, B::Runic, Tier::Epic, W::Plain, 0, "iceheart", kByEvent, kPassive | kCredit, E::Winter},
    {P::Radiv, Source::Store, B::RadivSoul, Tier::Epic, W::Plain, 0, "brokenBone", kBosses, kSpecialGlow | kPassive | kCredit, E::None, BossType::Radiv},
    {P::MagicPencil, Source::Store, B::PaperSoul, Tier::Epic, W::Plain, 0, "pencil", kBosses, kSpecialGlow | kPassive | kCredit, E::None, BossType::Paper},
    {P::Broom, Source::Store, B::WitchSoul, Tier::Epic, W::Plain, 0, "broom", kBosses, kSpecialGlow | kPassive | kCredit, E::None, BossType::Witch},
    {P::FrankPie, Source::Store, B::FrankPieSoul, Tier::Epic, W::Plain, 0, "cookingpot", kBosses, kPassive | kCredit, E::None, BossType::FrankPie},
    {P::QpidBow, Source::Store, B::QPIDSoul, Tier::Epic, W::Plain, 0, "arrow", kBosses, kPassive | kCredit, E::None, BossType::QPID},
    {P::Meatloaf, Source::Store, B::MeatloafSoul, Tier::Epic, W::Plain, 0, "arrow", kBosses, kPassive | kComingSoon | kCredit, E::None, BossType::Meatloaf},
    {P::RipTide, Source::Store, B::RiptideSoul, Tier::Epic, W::Plain, 0, "arrow", kBosses, kPassive | kCredit, E::None, BossType::Riptide},
    {P::Zeal, Source::Store, B::Runic, Tier::Epic, W::Plain, 0, "team", kBosses, kPassive | kCredit},
    {P::Disdain, Source::Store, B::Runic, Tier::Epic, W::Plain, 0, "team", kBosses, kPassive | kCredit, E::Heart},
    {P::Runic, Source::Neither, B::Runic, Tier::Legendary, W::Plain, 0, "piggy", kUnknown, kSpecialTexture | kHidden | kCredit},
    {P::FishWand, Source::Chests, B::Runic, Tier::Epic, W::Plain, 0, "paint", kChests, kComingSoon | kCredit},
    {P::Plasma, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "paint", kChests, kComingSoon | kCredit},
    {P::Anchor, Source::Chests, B::Runic, Tier::Legendary, W::Plain, 0, "paint", kChests, kComingSoon},
};
// The same 112 stands in the type of kBuildOrder and in BuildOrder's return type. Without this
// check a longer table would write past the end of that array and a shorter one would leave blank
// slots at its end, so adding a pickaxe means changing the number in each place.
static_assert(std::size(kRows) == 112);

// ---- event rows ----

// A text an event row writes: a term as it stands, or the pickaxe's own term with a suffix.
struct TermRule {
    // Leave comes first and is the default, so an EventSide that doesn't mention a text produces a
    // rule that writes nothing.
    enum Kind : uint8_t { Leave, Literal, OwnSuffix } kind = Leave;
    // Read only for Literal and OwnSuffix, which both hand it to std::string and so need it
    // non-null.
    const char* text = nullptr;
};
constexpr TermRule Term(const char* term) { return {TermRule::Literal, term}; }
// The suffix is joined to the pickaxe's term when the rule is written, not here: for the term
// "PICKAXES/WOOD" the suffix "_POWERDESC" gives "PICKAXES/WOOD_POWERDESC".
constexpr TermRule Own(const char* suffix) { return {TermRule::OwnSuffix, suffix}; }

// What one side of an event row writes; anything absent is left as the row made it.
struct EventSide {
    // Presence is what counts in these optionals, not the value. Both sides of a row usually name
    // a currency, since the one in kRows stands wherever a side is silent.
    std::optional<B> currency{};
    std::optional<int32_t> price{};  // absent: the balance's own price
    TermRule lockedInfo{};
    TermRule power{};
    // Overrides what the row's Source decided. SonoChron uses it: its Source is Chests, which
    // makes it not purchasable, and the boss rush side turns that to true.
    std::optional<bool> purchasable{};
};

// Packs events into a mask with one bit per event number, so that a row can list several and
// ApplyRow can test them with a single &. Events numbered 3 and 5 give 8 + 32 = 40. The numbers
// must stay below 32, the width of the mask, because a larger shift is undefined.
constexpr uint32_t Events(std::initializer_list<E> events) {
    uint32_t mask = 0;
    for (E e : events) mask |= 1u << static_cast<uint32_t>(e);
    return mask;
}

// Exactly one side is applied at each build: during when the running event is in the mask,
// otherwise in all remaining cases, including while some unrelated event runs. A field that only
// one side writes falls back to the value from kRows or the balance on the other.
struct EventRow {
    P pickaxe;
    uint32_t events;  // the row's "during" applies while one of these runs at build time
    EventSide during;
    EventSide otherwise;
};

constexpr const char* kWinterChests = "PICKAXES/FOUND_IN_WINTER_CHESTS";
constexpr const char* kWinterEvent = "PICKAXES/UNLOCKED_WINTER_NEW_YEARS_EVENT";
constexpr const char* kSpookyEvent = "PICKAXES/UNLOCKED_SPOOKY_EVENT";
constexpr const char* kLuckyEvent = "PICKAXES/UNLOCKED_LUCKY_EVENT";
constexpr const char* kHarvestEvent = "PICKAXES/UNLOCKED_HARVEST_EVENT";
constexpr const char* kPartyEvent = "PICKAXES/UNLOCKED_DURING_MEATLOAF_PARTY";
// Either event selects the during side of the rows that use this mask. The entry's season is still
// the Winter of kRows, even while the new year runs.
constexpr uint32_t kWinter = Events({E::Winter, E::NewYear});

// Designated initializers must follow the field order of EventSide: currency, price, lockedInfo,
// power, purchasable. Take Candy, which kRows makes runic with no locked text. In Winter or
// NewYear it costs 250 WinterCandy and names the store; at other times it is runic again at the
// balance's own price, because that side gives none, and names the winter event. Pumpkin's row
// writes only the power text, so its currency and locked text stay as kRows set them.
const EventRow kEventRows[] = {
    {P::WinterBerry, kWinter, {.lockedInfo = Term(kWinterChests)}, {.lockedInfo = Term(kChests)}},
    {P::Candy, kWinter, {.currency = B::WinterCandy, .price = 250, .lockedInfo = Term(kStore)},
     {.currency = B::Runic, .lockedInfo = Term(kWinterEvent)}},
    {P::Gingerbread, kWinter, {.lockedInfo = Term(kWinterChests)}, {.lockedInfo = Term(kWinterEvent)}},
    {P::XmasTree, kWinter, {.lockedInfo = Term(kWinterChests)}, {.lockedInfo = Term(kWinterEvent)}},
    // The fireworks belong to the winter holidays but not to the new year.
    {P::Firework, Events({E::Winter}), {.lockedInfo = Term(kWinterChests)}, {.lockedInfo = Term(kWinterEvent)}},
    {P::PapaKlawz, kWinter, {.currency = B::LegendaryToy, .price = 50, .lockedInfo = Term(kStore)},
     {.currency = B::Runic, .lockedInfo = Term(kWinterEvent)}},
    {P::SpookyLantern, Events({E::Halloween}), {.currency = B::SpookyCandyFinal, .price = 100, .lockedInfo = Term(kStore)},
     {.currency = B::Runic, .lockedInfo = Term(kSpookyEvent)}},
    {P::Scarecrow, Events({E::Halloween}), {.lockedInfo = Term("PICKAXES/FOUND_IN_PUMPKIN_CHESTS")},
     {.lockedInfo = Term(kSpookyEvent)}},
    {P::Pumpkin, Events({E::Halloween}), {.power = Own("_POWERDESC_SEASON")}, {.power = Own("_POWERDESC")}},
    {P::Potofgold, Events({E::Lucky}),
     {.currency = B::LuckyCharm, .price = 150, .lockedInfo = Term(kStoreAndChests), .power = Own("_POWERDESC_SEASON")},
     {.currency = B::Runic, .lockedInfo = Own("_LOCKEDINFO_SEASON"), .power = Own("_POWERDESC")}},
    {P::CelticStaff, Events({E::Lucky}), {.lockedInfo = Term("PICKAXES/FOUND_IN_LUCKY_CHESTS")},
     {.lockedInfo = Term(kLuckyEvent)}},
    {P::Clover, Events({E::Lucky}), {.currency = B::LuckyCharm, .price = 150, .lockedInfo = Term(kStore)},
     {.currency = B::Runic, .lockedInfo = Term(kLuckyEvent)}},
    {P::CloverWand, Events({E::Lucky}), {.lockedInfo = Term(kUnknown)}, {.lockedInfo = Term(kLuckyEvent)}},
    {P::Bunny, Events({E::Easter}), {.lockedInfo = Term("PICKAXES/FOUND_IN_EGG_CHESTS")},
     {.lockedInfo = Term("PICKAXES/FOUND_EGG_EVENT")}},
    {P::HarvestDinner, Events({E::Harvest}), {.currency = B::HarvestDinner, .price = 6, .lockedInfo = Term(kStore)},
     {.currency = B::Runic, .lockedInfo = Term(kHarvestEvent)}},
    {P::Leaf, Events({E::Harvest}),
     {.currency = B::Leaf, .price = 80, .lockedInfo = Term(kStore), .power = Own("_POWERDESC_SEASON")},
     {.currency = B::Runic, .lockedInfo = Term(kHarvestEvent), .power = Own("_POWERDESC")}},
    {P::Fork, Events({E::Harvest}), {.lockedInfo = Term("PICKAXES/FOUND_IN_HARVEST_CHESTS")},
     {.lockedInfo = Term(kHarvestEvent)}},
    {P::SonoChron, Events({E::BossRush}),
     {.currency = B::ChampionOfTimeTrophy, .lockedInfo = Term("PICKAXES/FOUND_IN_SONO_OR_CHRONOS_CHEST"),
      .purchasable = true},
     {.currency = B::Runic, .lockedInfo = Term("PICKAXES/UNLOCKED_BOSSRUSH_EVENT"), .purchasable = false}},
    {P::Cake, Events({E::MeatloafParty}), {.lockedInfo = Term("PICKAXES/FOUND_IN_CAKE_CHESTS")},
     {.lockedInfo = Term(kPartyEvent)}},
    {P::Present, Events({E::MeatloafParty}), {.currency = B::Present, .price = 100, .lockedInfo = Term(kStore)},
     {.currency = B::Runic, .lockedInfo = Term(kPartyEvent)}},
    // The team pickaxes cost the balance's price in arrows during the heart event, 25 runic otherwise.
    {P::Zeal, Events({E::Heart}), {.currency = B::GoldenEnchantArrow}, {.currency = B::Runic, .price = 25}},
    {P::Disdain, Events({E::Heart}), {.currency = B::GoldenEnchantArrow}, {.currency = B::Runic, .price = 25}},
};

// ---- applying a row ----

const std::array<P, 112> kBuildOrder = [] {
    // Built from kRows so that the order and the rows can't drift apart: moving a row moves its
    // pickaxe in the build order as well.
    std::array<P, 112> order{};
    for (size_t i = 0; i < std::size(kRows); ++i) order[i] = kRows[i].pickaxe;
    return order;
}();

// The pickaxe's own term ("PICKAXES/WOOD"), stored as a term and translated when shown.
std::string OwnTerm(P p) { return Localizer::GetTermKey(p).value_or(""); }

// Leave matches neither branch, so the field keeps its text. This overload serves plain string
// fields; the one below serves fields that may be absent, and the type of the entry's field picks
// between them.
void Write(const TermRule& rule, P p, std::string& field) {
    if (rule.kind == TermRule::Literal) field = rule.text;
    else if (rule.kind == TermRule::OwnSuffix) field = OwnTerm(p) + rule.text;
}

void Write(const TermRule& rule, P p, std::optional<std::string>& field) {
    // Must come before the emplace, which would otherwise turn an absent text into a present but
    // empty one, or wipe a text that kRows had written.
    if (rule.kind == TermRule::Leave) return;
    // Gives the field an empty string for the overload above to fill; any earlier text is dropped.
    field.emplace();
    Write(rule, p, *field);
}

// Runs after the pickaxe's row has been written, so whatever this side names wins and whatever it
// omits survives.
void Apply(const EventSide& side, PickaxeController::PickaxeBlueprint& entry) {
    if (side.currency) entry.currencyBlock = *side.currency;
    // Writes the price over the balance's number in the entry, which is then no longer available
    // from it. Applying the other side later would not bring it back.
    if (side.price) entry.blockCost = *side.price;
    Write(side.lockedInfo, entry.pickaxe, entry.lockedInfo);
    Write(side.power, entry.pickaxe, entry.powerDescription);
    // Asks whether a value was given, not whether it is true: the false on SonoChron's other side
    // is written as well.
    if (side.purchasable) entry.purchasable = *side.purchasable;
}

} // namespace

// Hands out the file's own constant array by reference; it lives as long as the program, so
// callers may keep the reference.
const std::array<Pickaxe, 112>& PickaxeTable::BuildOrder() { return kBuildOrder; }

// Finds the pickaxe's row, copies it into the entry, then lays the matching side of its event row
// on top. entry.pickaxe must be set beforehand, since it is the key for both searches. The entry
// should come fresh from the balance at each build, because several fields are written only under
// a condition. If Candy's entry were reused after winter, the other side would make it runic but
// leave the price at 250.
void PickaxeTable::ApplyRow(PickaxeController::PickaxeBlueprint& entry, SpecialEvent season) {
    const P p = entry.pickaxe;
    // Empty when the pickaxe has no term key; the texts below would then consist of the suffix
    // alone, such as "_DESC".
    const std::string own = OwnTerm(p);
    for (const Row& row : kRows) {
        if (row.pickaxe != p) continue;
        entry.description = own + "_DESC";
        entry.currencyBlock = row.currency;
        // Null is kByEvent: the text is left for the event rows at the end of this method.
        if (row.lockedInfo) entry.lockedInfo = row.lockedInfo;
        entry.pickaxeRarity = row.rarity;
        entry.biomeAffinity = row.biome;
        // StoreAndChests sets both this and dropable, Neither sets both to false. An event side
        // may still override purchasable afterwards.
        entry.purchasable = row.source == Source::Store || row.source == Source::StoreAndChests;
        entry.dropable = row.source == Source::Chests || row.source == Source::StoreAndChests;
        entry.isVanity = row.strRank == 0;
        // A vanity pickaxe leaves the entry's strRank untouched instead of storing 0. Gold gets
        // rank 11 and is not vanity; Pumpkin has 0 in its row and is only marked as vanity.
        if (!entry.isVanity) entry.strRank = row.strRank;
        // Icon and power description go together: a row with an icon also needs a "_POWERDESC"
        // text for its pickaxe. Obsidian has none, so it keeps both values the entry came with.
        if (row.icon) {
            entry.powIconPath = row.icon;
            entry.powerDescription = own + "_POWERDESC";
        }
        if (row.flags & kPassive) entry.passivePowerText = own + "_PASSIVE";
        if (row.flags & kCredit) entry.designerName = kCommunityCredit;
        // These four are written for each row, set or not, so a missing flag clears them. The
        // multipliers below are written only when flagged and otherwise keep the entry's own
        // numbers.
        entry.specialTexture = (row.flags & kSpecialTexture) != 0;
        entry.specialGlowTexture = (row.flags & kSpecialGlow) != 0;
        entry.IsHidden = (row.flags & kHidden) != 0;
        entry.IsComingSoon = (row.flags & kComingSoon) != 0;
        if (row.flags & kPicksX2) entry.pickMultiplier = 2;
        if (row.flags & kCritPicksX2) entry.critPicksBonusMultipler = 2.0;
        // 0.02 is the two points of chance per step, written as a fraction: five steps come to
        // 0.10.
        if (row.flags & kCritStepX2) entry.critChanceScalar = 0.02f;
        // Derived from the row's season alone. Disdain is seasonal through Heart, while Zeal is
        // not, though both change price with that event.
        entry.seasonal = row.season != E::None;
        entry.season = row.season;
        // Without a boss neither field is written, so IsBossPickaxe and bossType keep the entry's
        // values.
        if (row.boss) {
            entry.IsBossPickaxe = true;
            entry.bossType = *row.boss;
        }
        // The first matching row settles it. A pickaxe without a row falls out of the loop
        // unchanged and still passes through the event rows.
        break;
    }
    // A number that names no event is no event.
    const auto number = static_cast<uint32_t>(season);
    // Turns the running event into the same kind of bit as Events does. The bound keeps the shift
    // defined, and a negative number becomes a large one in the cast and fails it too. With a row
    // mask of 40, event 5 gives 32 and 40 & 32 is not zero, so during applies; event 4 gives 16
    // and 40 & 16 is zero, so otherwise applies. A mask of 0 matches no row, and neither does
    // None, which no row lists.
    const uint32_t now = number < 32 ? 1u << number : 0u;
    for (const EventRow& row : kEventRows)
        if (row.pickaxe == p) Apply((row.events & now) ? row.during : row.otherwise, entry);
}
