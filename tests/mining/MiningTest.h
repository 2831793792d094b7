#pragma once
// Fixture of the mining tests: the economy's new player on the default balance, the authored
// block catalogue, fresh biomes and one mining field in the scene.
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "state/EconomyTest.h"
#include "state/GameDataSettings.h"

namespace tw::test {

// The balance's table of a biome: these kinds with these base weights, each of health 10.
inline void SetBiomeTable(Biomes biome, const std::vector<std::pair<BlockIndex, int32_t>>& rows) {
    GameBalance::BlockTable table;
    for (auto [kind, weight] : rows) {
        Block b;
        b.BlockType = kind;
        b.BlockBaseWeight = weight;
        b.BlockBaseHealth = 10.0;
        table.insert_or_assign(kind, b);
    }
    GameBalance::gameBalance->BiomeDef.insert_or_assign(biome, table);
}

class MiningTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BiomeController::ResetForTests();  // fresh biomes: the field brings Plain in itself
        GameData::audioBlockBreakDisabled = true;
        ResourceManager::rand.Seed(7);
        fieldObject = engine::GameObject::Create("BlockLevelManager");
        field = fieldObject->AddComponent<BlockLevelManager>();
        Frames(1);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(fieldObject);
        EconomyTest::TearDown();
    }

    static Biome& Current() { return BiomeController::CurrentBiome(); }
    static BlockRef Front() { return Current().currentBlock; }
    // Breaks the block in front with one hit that takes all its health.
    void Break(bool passive = false) { field->BlockLevelHit(-1.0, passive, ""); }
    // A record of a kind the way a power makes one.
    static BlockRef Record(BlockIndex kind, double health = 10.0) {
        auto b = std::make_shared<Block>();
        b->BlockType = kind;
        b->BlockBaseHealth = health;
        return b;
    }

    engine::GameObject* fieldObject = nullptr;
    BlockLevelManager* field = nullptr;
};

} // namespace tw::test
