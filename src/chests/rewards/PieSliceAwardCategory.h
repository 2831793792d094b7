#pragma once
// The prize wheel's slice categories: each is a data asset ("ScriptableObjects/PieSlices/<name>",
// read from data/pieslices.json) that rolls one award for its slice, draws it into the slice's
// item and grants it when the wheel stops there. The wheel calls, for each spin: RollReward on
// every category, DrawReward into each slice, AwardReward on the winner. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/Rarity.h"
#include "chests/ChestSize.h"
#include "chests/rewards/PieSliceAward.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The item shown on a slice: its picture, its count and, for the best slices, a glow.
class UIPieSliceRewardItem : public engine::Component {
public:
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Text> text;  // may be absent
    engine::Handle<engine::Image> glowRarity;
    std::string rarityString;
};

class PieSliceAwardCategory : public engine::Asset {
public:
    using PieSliceAward = ::PieSliceAward;
    static constexpr const char* kPathPrefix = "ScriptableObjects/PieSlices/";

    PieSliceAward LastRolledReward;
    engine::Handle<engine::GameObject> AssociatedUIElem;
    std::vector<float> weights;
    engine::Color sliceColor = engine::Color::White();

    // The base category's award: 20 Wood.
    virtual void RollReward();
    void DrawReward(engine::GameObject* sliceItem);
    void AwardReward();
    // t = total x a uniform draw in [0, 1]; the first index whose weight is above what is left of
    // t; the last index when none is (all weights 0 included).
    static int32_t GetRandomWeightedIndex(const std::vector<float>& weights);
    // The award as text: "Dirt x50", an item's name, "True", a number.
    std::string ToString() const;

    // Serves the four categories by name (Common, Uncommon, Rare, Epic) from the data file; a
    // missing or malformed file is logged and serves none.
    static void RegisterLoader();
    static bool RegisterFromText(const std::string& json, const std::string& source);
};

// 50 of a block of the current biome that is not rare.
class CommonSliceController : public PieSliceAwardCategory {
public:
    void RollReward() override;
};

// 50 of a rare block of the current biome (AcaciaWood in a biome without one).
class UncommonSliceController : public PieSliceAwardCategory {
public:
    void RollReward() override;
};

// 10 cards of an ability below its top level, weighted by its rarity through `mapping`; a free
// chest once every ability is at its top.
class RareSliceController : public PieSliceAwardCategory {
public:
    std::vector<Rarity> mapping;  // parallel to weights
    void RollReward() override;
};

// A chest drawn from `chests` by `weights`, during an event sometimes the event's own.
class EpicSliceController : public PieSliceAwardCategory {
public:
    std::vector<ChestSize> chests;  // parallel to weights
    void RollReward() override;
};
