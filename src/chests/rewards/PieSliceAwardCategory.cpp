// The slice categories: their rolls, how an award is drawn into a slice and granted, and the data
// file the four categories are read from.
//
// Sections: rolls, drawing and granting, text, the data file.
#include "chests/rewards/PieSliceAwardCategory.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "bosses/MobControllerNew.h"
#include "chests/ChestController.h"
#include "core/Common.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/ArtifactData.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/InventoryPop.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"

namespace {

using Type = PieSliceAward::PieSliceAwardType;
using CS = ChestSize;

// The current biome's block table in its stored order.
std::vector<BlockIndex> CurrentBiomeBlocks() {
    std::vector<BlockIndex> blocks;
    const auto& def = GameBalance::gameBalance->BiomeDef;
    auto it = def.find(BiomeController::CurrentBiome().getBiomeType());
    // A biome without a block table gives an empty list, which both callers turn into a fallback
    // award.
    if (it == def.end()) return blocks;
    for (const auto& [block, entry] : it->second) blocks.push_back(block);
    return blocks;
}

PieSliceAward BlockAward(BlockIndex block, int32_t count) {
    PieSliceAward a;
    a.awardType = Type::Block;
    a.blockType = block;
    a.blockQuantity = count;
    return a;
}

// An event's own small and large chests, which an epic slice may give instead of silver or a
// premium chest; none for the events without chests of their own.
std::optional<std::pair<ChestSize, ChestSize>> EventChests(SpecialEvent e) {
    // The pair is ordered small chest first, premium second; EpicSliceController::RollReward
    // relies on that order when it swaps.
    switch (e) {
    case SpecialEvent::Harvest: return std::pair{CS::harvest_small, CS::harvest_premium};
    case SpecialEvent::Winter: return std::pair{CS::winter_small, CS::winter_premium};
    case SpecialEvent::Halloween: return std::pair{CS::pumpkin, CS::pumpkin_premium};
    case SpecialEvent::Lucky: return std::pair{CS::luckysmall, CS::luckylarge};
    case SpecialEvent::Easter: return std::pair{CS::eastersmall, CS::easterlarge};
    case SpecialEvent::BossRush: return std::pair{CS::bossrush, CS::bossrush_premium};
    case SpecialEvent::MeatloafParty: return std::pair{CS::mlparty, CS::mlparty_premium};
    case SpecialEvent::Heart: return std::pair{CS::heartsmall, CS::heartlarge};
    default: return std::nullopt;
    }
}

} // namespace

// ---- rolls ----

void PieSliceAwardCategory::RollReward() { LastRolledReward = BlockAward(BlockIndex::Wood, 20); }

// With weights 1 and 3 and a draw of 0.5, t starts at 2; it is not below 1, so it drops to 1,
// which is below 3, and index 1 wins. A weight of 0 is never matched inside the loop, since t does
// not fall below 0 when the weights are not negative.
int32_t PieSliceAwardCategory::GetRandomWeightedIndex(const std::vector<float>& weights) {
    // Index 0 is returned even though no weight has it, so the caller must make sure its own list
    // has a first entry.
    if (weights.empty()) return 0;
    float total = 0;
    for (float w : weights) total += w;
    float t = total * engine::Random::value();
    for (size_t j = 0; j < weights.size(); ++j) {
        if (t < weights[j]) return static_cast<int32_t>(j);
        t -= weights[j];
    }
    // Reached when the draw is exactly 1, when rounding leaves a rest, or when the weights are all
    // 0.
    return static_cast<int32_t>(weights.size()) - 1;
}

void CommonSliceController::RollReward() {
    LastRolledReward = {};
    std::vector<BlockIndex> blocks = CurrentBiomeBlocks();
    // Rare blocks are taken out before the draw, so the remaining ones share the chance evenly.
    std::erase_if(blocks, [](BlockIndex b) { return BlockCatalog::IsBlockRare(b); });
    if (blocks.empty()) {
        // A biome of rare blocks only still pays.
        PieSliceAwardCategory::RollReward();
        return;
    }
    const auto n = static_cast<int32_t>(blocks.size());
    // The draw can be exactly 1: with 4 blocks that would give index 4, and the clamp brings it
    // back to 3.
    const auto i = std::min(n - 1, static_cast<int32_t>(engine::Random::value() * static_cast<float>(n)));
    LastRolledReward = BlockAward(blocks[static_cast<size_t>(i)], 50);
}

void UncommonSliceController::RollReward() {
    LastRolledReward = {};
    std::vector<BlockIndex> blocks = CurrentBiomeBlocks();
    // The loop below keeps the last rare block it meets, so the shuffle is what makes the choice
    // random. Without it the same rare block of the table would win on each roll.
    Brelvox::Common::Shuffle(blocks);
    BlockIndex rare = BlockIndex::AcaciaWood;
    for (BlockIndex b : blocks)
        if (BlockCatalog::IsBlockRare(b)) rare = b;
    LastRolledReward = BlockAward(rare, 50);
}

void RareSliceController::RollReward() {
    LastRolledReward = {};
    // These are plain pointers into the ability collection, used only within this call; the award
    // keeps the ability's type, not the pointer.
    std::vector<const Ability*> candidates;
    for (const auto& a : AbilityController::AbilityCollection())
        if (!a->IsMaxLevel()) candidates.push_back(a.get());
    // This check must come before the weighted draw, because an empty weight list would give index
    // 0 and there would be no candidate at that place.
    if (candidates.empty()) {
        LastRolledReward.awardType = Type::Chest;
        LastRolledReward.chest = CS::free;
        return;
    }
    // One weight is pushed per candidate, zeros included, so an index into the weights is also an
    // index into the candidates.
    std::vector<float> candidateWeights;
    for (const Ability* a : candidates) {
        float w = 0;
        // The wheel never weighs the two best rarities; a last pick can still land on them.
        if (a->Rarity != Rarity::Epic && a->Rarity != Rarity::Legendary) {
            // A rarity that `mapping` does not name uses the first weight, and one listed twice
            // uses its last place. A place beyond the end of `weights` counts as 0, so the two
            // lists may differ in length.
            size_t at = 0;
            for (size_t i = 0; i < mapping.size(); ++i)
                if (mapping[i] == a->Rarity) at = i;
            w = at < weights.size() ? weights[at] : 0;
        }
        candidateWeights.push_back(w);
    }
    // If the candidates left are all Epic or Legendary, each weight is 0 and the draw falls to the
    // last candidate in collection order.
    const Ability* won = candidates[static_cast<size_t>(GetRandomWeightedIndex(candidateWeights))];
    LastRolledReward.awardType = Type::Ability;
    LastRolledReward.generatedAbilities = won->CurrentAbility;
    LastRolledReward.abilityQuantity = 10;
}

void EpicSliceController::RollReward() {
    LastRolledReward = {};
    LastRolledReward.awardType = Type::Chest;
    // The clamp further down subtracts 1 from the size, so an empty list has to leave here first.
    if (chests.empty()) {
        LastRolledReward.chest = CS::free;
        return;
    }
    const auto i = static_cast<size_t>(GetRandomWeightedIndex(weights));
    // The index comes from `weights`, which the data file may make longer than `chests`; the clamp
    // then picks the last chest. With no weights at all the index is 0, the first chest.
    ChestSize chest = chests[std::min(i, chests.size() - 1)];
    // The swap needs a second draw of 0.7 or more, about 3 in 10. During Halloween a silver chest
    // with a draw of 0.75 becomes a pumpkin chest, while with 0.5 it stays silver. Chests other
    // than silver and the three premium kinds are left as rolled.
    if (const auto event = EventChests(EventController::ACTIVE_SEASON)) {
        const bool premium = chest == CS::gold_premium || chest == CS::supermagical_premium || chest == CS::diamond_premium;
        if (chest == CS::silver) {
            if (engine::Random::value() >= 0.7f) chest = event->first;
        } else if (premium && engine::Random::value() >= 0.7f) {
            chest = event->second;
        }
    }
    LastRolledReward.chest = chest;
}

// ---- drawing and granting ----

void PieSliceAwardCategory::DrawReward(engine::GameObject* sliceItem) {
    // Remembered before the checks, because AwardReward later animates from this element. Passing
    // null clears it, and the award is then granted without an animation.
    AssociatedUIElem = sliceItem;
    UIPieSliceRewardItem* item = sliceItem ? sliceItem->GetComponent<UIPieSliceRewardItem>() : nullptr;
    if (!item || !item->img) return;
    engine::Image* img = item->img.get();
    // Sprites are multiplied by the image's colour, so a tint left on the item would discolour the
    // award's picture.
    img->color = engine::Color::White();
    const PieSliceAward& a = LastRolledReward;
    switch (a.awardType) {
    case Type::Block: {
        const BlockData* data = BlockCatalog::GetBlockData(a.blockType);
        // A block without catalog data gets an empty sprite name instead of keeping the picture of
        // the previous spin.
        img->sprite = data ? data->Icon : std::string();
        if (item->text) item->text->text = "x" + std::to_string(a.blockQuantity);
        break;
    }
    case Type::Pickaxe: {
        img->sprite = PickaxeController::PicturePath(a.genPickaxe, std::nullopt, true);
        break;
    }
    case Type::Ability:
        if (item->text) item->text->text = "x" + std::to_string(a.abilityQuantity);
        if (const Ability* ability = AbilityController::GetAbility(a.generatedAbilities))
            img->sprite = ability->DefaultAbilityIcon.empty() ? ability->AbilityIcon() : ability->DefaultAbilityIcon;
        break;
    case Type::Chest: {
        const auto& sprite = ChestController::instance()->GetDisplayDataForSize(a.chest).sprite;
        img->sprite = sprite ? sprite->name : std::string();
        break;
    }
    default: break;  // the template's own art stays
    }
}

void PieSliceAwardCategory::AwardReward() {
    // The grant comes before anything that touches the interface, so a slice element that is gone
    // costs the player the animation but not the award.
    GameData::handleReward(LastRolledReward);
    engine::GameObject* elem = AssociatedUIElem.get();
    if (!elem) return;
    switch (LastRolledReward.awardType) {
    case Type::Chest: return;  // its opening scene follows
    case Type::Block:
        MobControllerNew::BlockDropAnimation(LastRolledReward.blockType, LastRolledReward.blockQuantity, {0, 0});
        return;
    default: break;
    }
    InventoryPop* pop = ResourceManager::inventoryPop.get();
    UIPieSliceRewardItem* item = elem->GetComponent<UIPieSliceRewardItem>();
    engine::RectTransform* rect = elem->GetComponent<engine::RectTransform>();
    // The pop needs a picture to copy and a place to start from; if either is lacking, the method
    // ends with the award already given.
    if (!pop || !item || !item->img || !rect) return;
    // From the item's place and size, in world coordinates.
    const engine::Rect world = rect->WorldRect();
    const engine::Rect size = rect->rect();
    pop->TweenIntoPopCanvas(item->img->sprite, {world.center().x, world.center().y, size.width, size.height}, 0.8f, 0.0f,
                            engine::Ease::InSine, true, InventoryPop::BUTTONINDEX_EQUIP);
}

// ---- text ----

std::string PieSliceAwardCategory::ToString() const {
    const PieSliceAward& a = LastRolledReward;
    auto name = [](auto v) { return std::string(engine::EnumName(v)); };
    switch (a.awardType) {
    case Type::Block: return name(a.blockType) + " x" + std::to_string(a.blockQuantity);
    case Type::Ability: return name(a.generatedAbilities) + " x" + std::to_string(a.abilityQuantity);
    case Type::PPSCompanion: return name(a.genPPScompanion);
    case Type::SeasonalItem: return name(a.genSeasonalItem);
    case Type::ChestTreasure: return name(a.genChestTreasure);
    case Type::SeasonalTreasure: return name(a.genSeasonalTreasure);
    case Type::Pickaxe: return name(a.genPickaxe);
    case Type::Chest: return name(a.chest);
    case Type::Egg: return a.genEgg ? "True" : "False";
    case Type::Artifact: return "ArtifactData";
    case Type::Runic: return std::to_string(a.runicDrop);
    }
    // Reached only when awardType holds a number outside the enum, as the switch covers each of
    // its members.
    return "";
}

// ---- the data file ----

namespace {

using json = nlohmann::json;

// A function-local static is built on first use, so the map exists however early registration
// runs. Entries are shared pointers: clearing the map on a reload does not destroy a category that
// someone still holds.
std::map<std::string, std::shared_ptr<PieSliceAwardCategory>>& Loaded() {
    static std::map<std::string, std::shared_ptr<PieSliceAwardCategory>> loaded;
    return loaded;
}

// One unknown name rejects the whole list instead of being skipped. The lists are matched to
// `weights` by position, so dropping a name would shift the weights of those after it.
template <typename T>
std::vector<T> ReadNames(const json& list, const std::string& where) {
    std::vector<T> out;
    if (!list.is_array()) throw std::invalid_argument(where + ": not a list");
    for (const json& v : list) {
        const auto parsed = v.is_string() ? engine::EnumParse<T>(v.get<std::string>()) : std::nullopt;
        if (!parsed) throw std::invalid_argument(where + ": " + v.dump() + " is no " + std::string(engine::EnumTypeName<T>()));
        out.push_back(*parsed);
    }
    return out;
}

// Builds the category completely before returning it and throws on bad data, so a half-read one
// never reaches the map. An entry that is not an object also throws, from the json library's
// value(), and the caller catches both the same way.
std::shared_ptr<PieSliceAwardCategory> ReadCategory(const std::string& name, const json& entry, const std::string& where) {
    std::shared_ptr<PieSliceAwardCategory> c;
    if (name == "Common") c = std::make_shared<CommonSliceController>();
    else if (name == "Uncommon") c = std::make_shared<UncommonSliceController>();
    else if (name == "Rare") {
        auto rare = std::make_shared<RareSliceController>();
        rare->mapping = ReadNames<Rarity>(entry.value("mapping", json::array()), where + ".mapping");
        c = rare;
    } else if (name == "Epic") {
        auto epic = std::make_shared<EpicSliceController>();
        epic->chests = ReadNames<ChestSize>(entry.value("chests", json::array()), where + ".chests");
        c = epic;
    } else {
        throw std::invalid_argument(where + ": no slice category is called " + name);
    }
    c->name = name;
    // value() returns a copy, and binding it to a const reference keeps that copy alive for the
    // loop. A category without the key gets no weights.
    const json& w = entry.value("weights", json::array());
    for (const json& v : w) {
        // A negative weight would raise the remaining draw in GetRandomWeightedIndex instead of
        // lowering it and distort the odds, so it is refused here.
        if (!v.is_number() || v.get<double>() < 0) throw std::invalid_argument(where + ".weights: " + v.dump() + " is no weight");
        c->weights.push_back(v.get<float>());
    }
    // A missing colour, or one with fewer than three entries, leaves the slice white. With three
    // numbers the alpha is 1; an entry that is not a number rejects the category.
    if (const json& colour = entry.value("sliceColor", json()); colour.is_array() && colour.size() >= 3) {
        for (const json& v : colour)
            if (!v.is_number()) throw std::invalid_argument(where + ".sliceColor: not a list of numbers");
        c->sliceColor = {colour[0].get<float>(), colour[1].get<float>(), colour[2].get<float>(),
                         colour.size() > 3 ? colour[3].get<float>() : 1.0f};
    }
    return c;
}

} // namespace

bool PieSliceAwardCategory::RegisterFromText(const std::string& text, const std::string& source) {
    // Emptied before parsing, so text that cannot be read leaves no categories instead of those of
    // an earlier call.
    Loaded().clear();
    bool clean = true;
    try {
        const json doc = json::parse(text);
        const auto slices = doc.is_object() ? doc.find("slices") : doc.end();
        if (slices == doc.end() || !slices->is_object()) throw std::invalid_argument(source + ": no \"slices\" object");
        for (const auto& [name, entry] : slices->items()) {
            // The inner try keeps a failure to its own category: a bad Epic entry is logged and
            // left out while Common, Uncommon and Rare still load. The outer one handles text that
            // is not json or has no slices, where nothing can be kept.
            try {
                // The right side of an assignment is evaluated first, so when ReadCategory throws,
                // no empty entry is left under this name.
                Loaded()[name] = ReadCategory(name, entry, source + ": slices." + name);
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string(e.what()) + "; that slice category is left out");
                clean = false;
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + "; no slice category has data");
        clean = false;
    }
    // Registered even after a failure, so that a lookup gets null from this loader. The lambda
    // reads the map at the time of the lookup and so sees whatever the latest call loaded.
    engine::Resources::RegisterLoader(kPathPrefix, [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        const auto it = Loaded().find(rest);
        return it == Loaded().end() ? nullptr : it->second;
    });
    return clean;
}

void PieSliceAwardCategory::RegisterLoader() {
    const std::string path = engine::Application::DataPath() + "/pieslices.json";
    const std::optional<std::string> text = engine::AtomicFile::Read(path);
    // An unreadable file still goes on as "{}", which has no slices: the map is cleared, the
    // loader is registered, and a second log line follows.
    if (!text) engine::Debug::LogError("cannot read " + path + "; no slice category has data");
    RegisterFromText(text.value_or("{}"), path);
}
