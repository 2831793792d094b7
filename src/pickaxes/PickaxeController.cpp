// The catalogue: building it from the balance and the table, reading one entry, its texts, the
// boss test, the events and the reset. The rules, the player's pickaxes and the looks are in
// PickaxeRules.cpp, PickaxeProgress.cpp and PickaxeLooks.cpp.
#include "pickaxes/PickaxeController.h"

#include <algorithm>

#include "bosses/BossControllerNew.h"
#include "core/Localizer.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/ui/Localization.h"
#include "events/EventController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeTable.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "ui/GUIUtil.h"

namespace {

using Blueprint = PickaxeController::PickaxeBlueprint;
using Catalogue = PickaxeController::Catalogue;

// The catalogue in force. Replaced whole by every build; entries are never written afterwards.
std::shared_ptr<const Catalogue>& Slot() {
    // A local static exists from the first call on. That call can come from another file's static
    // initialiser, as with Damage::currentBlockDamage, which goes through baseDamage() and
    // pLevels().
    static std::shared_ptr<const Catalogue> slot;
    return slot;
}

std::optional<size_t> IndexOf(Pickaxe p) {
    const auto i = engine::EnumToInt(p);
    // The sign is tested before the cast, because a negative number would turn into a huge size_t.
    if (i < 0 || static_cast<size_t>(i) >= engine::EnumCount<Pickaxe>()) return std::nullopt;
    return static_cast<size_t>(i);
}

// A catalogue from the balance's numbers and the table, or nothing (and the reason) when the
// balance lacks a pickaxe.
std::shared_ptr<Catalogue> Build(const GameBalance& balance, SpecialEvent season, std::string& error) {
    // Indexed by pickaxe number and shares its objects with built. The size must cover every index
    // IndexOf can return, so a longer enum needs this array, and the render order with it, to
    // grow.
    std::array<std::shared_ptr<Blueprint>, 112> byValue{};
    std::vector<std::shared_ptr<Blueprint>> built;
    built.reserve(PickaxeTable::BuildOrder().size());
    for (Pickaxe p : PickaxeTable::BuildOrder()) {
        auto it = balance.PickaxeDef.find(p);
        // One missing pickaxe abandons the whole build, so a partly filled catalogue is never put
        // in force.
        if (it == balance.PickaxeDef.end()) {
            error = "the balance has no pickaxe " + std::string(engine::EnumName(p));
            return nullptr;
        }
        auto entry = std::make_shared<Blueprint>(p);
        entry->blockCost = it->second.blockCost;
        // Pickaxes that take only the price keep the blueprint's default tier, damage and critical
        // chance unless their table row sets them.
        if (!PickaxeTable::TakesOnlyThePrice(p)) {
            entry->dropTier = it->second.dropTier;
            entry->baseDamage = it->second.baseDamage;
            entry->critChance = it->second.critChance;
        }
        // The row is applied after the balance's numbers, so whatever it writes to the same fields
        // stands.
        PickaxeTable::ApplyRow(*entry, season);
        // Dereferenced without a check: the build order may list only pickaxes whose number is in
        // range.
        byValue[*IndexOf(p)] = entry;
        built.push_back(std::move(entry));
    }
    // The position in this list becomes the sort index, so Wood gets 0, Clay 1 and Pumpkin 2.
    // Writing through byValue reaches the entries in built, since both point to the same objects.
    // Listed pickaxes that were not built are skipped.
    const auto& order = PickaxeController::PickaxeRenderOrder;
    for (size_t j = 0; j < order.size(); ++j)
        if (auto i = IndexOf(order[j]); i && byValue[*i]) byValue[*i]->sortOrderIndex = static_cast<int32_t>(j);
    auto catalogue = std::make_shared<Catalogue>();
    // The entries go in by build order, not by render order; the latter lives only in
    // sortOrderIndex.
    for (auto& entry : built) catalogue->Add(std::move(entry));
    return catalogue;
}

std::array<engine::Color, 7> MakeGlowTiers() {
    const char* texts[] = {"#545454FF", "#350785FF", "#00188EFF", "#0F3F15FF", "#2E3800FF", "#3F180085", "#49000085"};
    std::array<engine::Color, 7> tiers{};
    // The loop is bounded by tiers, so texts needs at least as many entries as the array has.
    for (size_t i = 0; i < tiers.size(); ++i) tiers[i] = GUIUtil::hexToColor(texts[i]);
    return tiers;
}

std::string Translate(const std::optional<std::string>& term) {
    // A blueprint without this text looks up the empty term.
    return engine::LocalizationManager::GetTranslation(term.value_or(""));
}

} // namespace

// ---- blueprint and catalogue ----

PickaxeController::PickaxeBlueprint::PickaxeBlueprint(Pickaxe p)
    : pickaxe(p), maxLevel(PrestigeController::MaxLevel + 1) {}

// Null for a number out of range as well as for a pickaxe that was never added, so callers have to
// test the result.
const PickaxeController::PickaxeBlueprint* PickaxeController::Catalogue::find(Pickaxe p) const {
    const auto i = IndexOf(p);
    return i ? byValue_[*i] : nullptr;
}

void PickaxeController::Catalogue::Add(Entry entry) {
    // The raw pointer is taken before the move below and stays valid, because moving a shared_ptr
    // does not move the object and entries_ keeps it alive. If a pickaxe were added twice, find
    // would return the later entry while both stayed in the list.
    if (auto i = IndexOf(entry->pickaxe)) byValue_[*i] = entry.get();
    entries_.push_back(std::move(entry));
}

// Holds exactly 112 entries, and the order sets sortOrderIndex. With one removed and the size
// unchanged, the array would still compile: the gap at the end would be filled with the pickaxe
// numbered 0, whose sort index would then become 111.
const std::array<Pickaxe, 112> PickaxeController::PickaxeRenderOrder = {
    Pickaxe::Wood,         Pickaxe::Clay,          Pickaxe::Pumpkin,     Pickaxe::Cactus,      Pickaxe::Sandstone,
    Pickaxe::Glass,        Pickaxe::Birchwood,     Pickaxe::Ice,         Pickaxe::Sapphire,    Pickaxe::Stone,
    Pickaxe::Iron,         Pickaxe::Lapis,         Pickaxe::Gold,        Pickaxe::Diamond,     Pickaxe::Emerald,
    Pickaxe::Obsidian,     Pickaxe::Bedrock,       Pickaxe::Glowstone,   Pickaxe::Ruby,        Pickaxe::RedSandstone,
    Pickaxe::Topaz,        Pickaxe::Flower,        Pickaxe::Jade,        Pickaxe::Coral,       Pickaxe::Trident,
    Pickaxe::Pearl,        Pickaxe::Moon,          Pickaxe::Asteroid,    Pickaxe::Alien,       Pickaxe::Martian,
    Pickaxe::Opal,         Pickaxe::Basalt,        Pickaxe::Cinnabar,    Pickaxe::Molten,      Pickaxe::Amber,
    Pickaxe::Mushroom,     Pickaxe::Circadian,     Pickaxe::Chorus,      Pickaxe::Purpur,      Pickaxe::Endstone,
    Pickaxe::Amethyst,     Pickaxe::Enderium,      Pickaxe::Aether,      Pickaxe::Radioactive, Pickaxe::Cursed,
    Pickaxe::Acid,         Pickaxe::BlackAndWhite, Pickaxe::Bone,        Pickaxe::Chest,       Pickaxe::CookieStaff,
    Pickaxe::CopperShard,  Pickaxe::Creep,         Pickaxe::Divine,      Pickaxe::Enderchest,  Pickaxe::Fire,
    Pickaxe::FlameHammer,  Pickaxe::Laser,         Pickaxe::Lightning,   Pickaxe::Lunar,       Pickaxe::MagicWand,
    Pickaxe::MythicHammer, Pickaxe::PaintBrush,    Pickaxe::Palladium,   Pickaxe::Rainbow,     Pickaxe::Retro,
    Pickaxe::Stonebrace,   Pickaxe::Solar,         Pickaxe::Sono,        Pickaxe::Torch,       Pickaxe::Tumbleweed,
    Pickaxe::Turbine,      Pickaxe::Unstable,      Pickaxe::WonderFizz,  Pickaxe::Yogg,        Pickaxe::Glitch,
    Pickaxe::Heart,        Pickaxe::Disdain,       Pickaxe::Zeal,        Pickaxe::Potofgold,   Pickaxe::CelticStaff,
    Pickaxe::Clover,       Pickaxe::CloverWand,    Pickaxe::Bunny,       Pickaxe::Cake,        Pickaxe::Candy,
    Pickaxe::Fork,         Pickaxe::HarvestDinner, Pickaxe::Leaf,        Pickaxe::Present,     Pickaxe::Scarecrow,
    Pickaxe::SpookyLantern, Pickaxe::Gingerbread,  Pickaxe::PapaKlawz,   Pickaxe::WinterBerry, Pickaxe::XmasTree,
    Pickaxe::Firework,     Pickaxe::Broom,         Pickaxe::Radiv,       Pickaxe::FrankPie,    Pickaxe::MagicPencil,
    Pickaxe::AntiChronos,  Pickaxe::Time,          Pickaxe::AntiSono,    Pickaxe::SonoChron,   Pickaxe::DarkMagicPencil,
    Pickaxe::QpidBow,      Pickaxe::RipTide,       Pickaxe::Runic,       Pickaxe::Anchor,      Pickaxe::FishWand,
    Pickaxe::Meatloaf,     Pickaxe::Plasma,
};

const std::array<engine::Color, 7> PickaxeController::pickaxeGlowTiers = MakeGlowTiers();

// Builds the catalogue on first use and returns a reference into the shared slot. The next
// successful UpdatePickaxeStats replaces that object, so callers should not keep the reference, or
// pointers to its entries, across a rebuild.
const PickaxeController::Catalogue& PickaxeController::pLevels() {
    // If this build fails, the next line installs an empty catalogue. The slot is then no longer
    // null, so later calls do not try again; lookups miss until UpdatePickaxeStats succeeds.
    if (!Slot()) UpdatePickaxeStats();
    if (!Slot()) Slot() = std::make_shared<Catalogue>();  // a first balance that cannot be built from
    return *Slot();
}

// Builds the new catalogue completely before touching the slot, so a failure costs nothing but the
// log line. Call it again when the balance or the season changes, because the entries hold numbers
// copied from both.
void PickaxeController::UpdatePickaxeStats() {
    std::string error;
    auto built = Build(*GameBalance::gameBalance, EventController::ACTIVE_SEASON, error);
    if (!built) {
        engine::Debug::LogError("Pickaxe catalogue not rebuilt: " + error + "; the one in force stays");
        return;
    }
    Slot() = std::move(built);
    // Counted only after a successful swap; a failed build leaves the version as it was.
    ++ProgressVersion;
}

// Falls back to the blank blueprint's damage when the catalogue is empty.
double PickaxeController::baseDamage() { return GetBlueprint(Pickaxe::Wood).baseDamage; }

// Always returns a usable reference: an unknown pickaxe gets one shared blank entry that lives
// until the program ends. Callers that must tell the two apart use find, as GetDropTier does to
// return -1.
const PickaxeController::PickaxeBlueprint& PickaxeController::GetBlueprint(Pickaxe p) {
    if (const PickaxeBlueprint* entry = pLevels().find(p)) return *entry;
    static const PickaxeBlueprint blank;
    return blank;
}

int32_t PickaxeController::GetDropTier(Pickaxe p) {
    const PickaxeBlueprint* entry = pLevels().find(p);
    return entry ? entry->dropTier : -1;
}

// ---- texts ----

std::string PickaxeController::GetName(Pickaxe p) { return Localizer::GetLocalString(p); }
// An unknown pickaxe reads the blank blueprint's term here, so this getter and the three below
// need no null check.
std::string PickaxeController::GetFlavorText(Pickaxe p) { return Translate(GetBlueprint(p).description); }
std::string PickaxeController::GetPassivePowerText(Pickaxe p) { return Translate(GetBlueprint(p).passivePowerText); }
std::string PickaxeController::GetPickaxePowerText(Pickaxe p) { return Translate(GetBlueprint(p).powerDescription); }
std::string PickaxeController::GetLockedInfo(Pickaxe p) { return Translate(GetBlueprint(p).lockedInfo); }

// ---- bosses and events ----

bool PickaxeController::GetIsDisabledBoss(Pickaxe p) {
    const PickaxeBlueprint& entry = GetBlueprint(p);
    // Pickaxes that are not tied to a boss are never disabled by this test.
    if (!entry.IsBossPickaxe) return false;
    for (BossType boss : BossControllerNew::BossRotationList) {
        const auto data = BossControllerNew::GetBossData(boss);
        // A boss without data cannot offer the block, so the search moves on to the next one in
        // the rotation.
        if (!data) continue;
        const auto& rewards = data->RewardBlockTypes;
        if (std::find(rewards.begin(), rewards.end(), entry.currencyBlock) != rewards.end()) return false;
    }
    // No boss in the rotation rewards the block this pickaxe costs. An empty rotation also ends
    // here and disables every boss pickaxe.
    return true;
}

void PickaxeController::SignalPickaxeUpgradeEvent() { PickaxeUpgraded.Invoke(); }
void PickaxeController::SignalPickaxeSwitchEvent() { PickaxeSwitched.Invoke(); }

// ---- reset ----

void PickaxeController::ResetForTests() {
    // Built again at first use, from the balance and the event as they are reset to.
    Slot().reset();
    // Assigned directly, so PickaxeSwitched does not fire for this change.
    ActivePickaxe = Pickaxe::Wood;
    _cachedBestPick.reset();
    SonosTracksHeard.clear();
    PickaxesFavorited.clear();
    PickaxeSprites.clear();
    PickaxeSpecialGUISprites.clear();
    PickaxePowTextures.clear();
    PickaxePowSprites.clear();
    // Clearing drops the subscribers too, so a test has to subscribe after the reset.
    PickaxeUpgraded.Clear();
    PickaxeSwitched.Clear();
    // The power's state lives in another class but is reset here; left active, it would make
    // Damage hand out fire picks in the next test.
    PickaxePowerController::CurrentCooldown = 0.0f;
    PickaxePowerController::IsActive = false;
}
