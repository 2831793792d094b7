#pragma once
// The authored records of every block kind (data/blocks.json): the design records served at
// "ScriptableObjects/BlockData/<name>" and the resource records at
// "ScriptableObjects/BlockResources/<name>", the design table the mining field fills when it
// wakes, and the resource cache.
//
// The cache does not depend on the mining field's scene object: a game balance accepted before
// the main scene is up already rebuilds a biome's list, which dresses blocks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/SpecialEvent.h"
#include "mining/BlockData.h"
#include "mining/BlockIndex.h"
#include "mining/BlockScriptableObject.h"

class BlockCatalog {
public:
    static constexpr const char* kDataPathPrefix = "ScriptableObjects/BlockData/";
    static constexpr const char* kResourcePathPrefix = "ScriptableObjects/BlockResources/";
    // The pictures: "<prefix><name>" is the block's own, "<prefix><name>/<material>" another of
    // its materials (see BlockArt).
    static constexpr const char* kTexturePathPrefix = "Textures/Blocks/";

    // Reads Application::DataPath() + "/blocks.json" once and registers the loaders of both
    // prefixes. A missing or malformed file is logged as an error; the loaders then serve
    // nothing, so every block kind is absent. Returns whether the whole file was read cleanly.
    static bool RegisterResources();
    // The same from a document's text (bad entries are logged and skipped, the rest served); the
    // source names the text in messages (a parse error gives its line and column).
    static bool RegisterResourcesFromText(const std::string& json, const std::string& source = "blocks.json");

    // Fills the design table: for every block kind in enumeration order the record at
    // kDataPathPrefix + name is loaded and added when it exists and the kind has no entry yet.
    static void LoadBlockDataTable();
    // The design table, in BlockIndex order; kinds without a record have no entry.
    static const std::map<BlockIndex, std::shared_ptr<BlockData>>& BlockDataDict();
    // The design record of a kind, or null when it has none.
    static const BlockData* GetBlockData(BlockIndex block);

    // The cached resource record of a kind; the first request loads it from
    // kResourcePathPrefix + name and caches the answer, a missing record included (as null).
    static std::shared_ptr<BlockScriptableObject> GetBlockResource(BlockIndex block);

    // The kind's isRareBlock; false (and an error logged) for a kind without a design record.
    static bool IsBlockRare(BlockIndex block);

    // Zeroes the active inventory count of every seasonal block that belongs to the event.
    static void ResetBlockQuantitiesInSpecialEvent(SpecialEvent specialEvent, std::vector<int32_t>& activeBlockInventory);
    static void ResetBlockQuantitiesInSpecialEvent(SpecialEvent specialEvent);

    // Runs ValidationCheck over every design record; returns the kinds that fail it.
    static std::vector<BlockIndex> DataValidation();

    // Forgets the design table and the resource cache (not the engine's registrations).
    static void ResetForTests();
};
