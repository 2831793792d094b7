/*
 * Pairs each stored field of the drop structures with its written key, and uses those lists to
 * read and check the tables. DecodeSpecial fills a fresh ChestDrops, section by section, then
 * checks the enumeration numbers in all three tables. The caller's object is assigned only as the
 * last step, after the checks. EncodeSpecial writes the same three sections, followed by four
 * fixed values.
 */
#pragma once
// The written form of the chest drop tables inside a balance document ("ChestDef"): every record
// under its stored keys, the named records under their own names and the map by chest kind name.
// A document's record starts from the record's own defaults, not from the built-in table; a
// named record the document leaves out keeps its built-in values. Include only from the balance
// document's unit: it brings in the JSON codec.
#include <string>

#include "chests/ChestDrops.h"
#include "core/RecordCodec.h"
#include "engine/Enum.h"
#include "events/SpecialEvent.h"
#include "mining/BlockIndex.h"

// The short keys are the document format: a changed key no longer matches documents already
// written, while a field can be renamed freely.
template <class Fn>
void VisitMembers(ChestBlockDrops& r, Fn&& f) {
    f("cbDrIdx", r.blockIndex);
    f("cbDrW", r.weight);
    f("cbDrMin", r.dropNumberMin);
    f("cbDrMax", r.dropNumberMax);
}

// dropAmount has no key because it is a result of the roll, set by RollDropAmount from the two
// bounds written here.
template <class Fn>
void VisitMembers(ChestSeasonalGearDropData& r, Fn&& f) {
    f("cSDiE", r.itemEnum);
    f("cSDtE", r.treasureEnum);
    f("cSDi", r.isItem);
    f("cSDw", r.weight);
    f("cSDmin", r.minDrop);
    f("cSDmax", r.maxDrop);
}

template <class Fn>
void VisitMembers(ChestDropData& r, Fn&& f) {
    f("season", r.SEASON);
    f("seasonoverride", r.seasonOverride);
    f("droptieroverride", r.dropTierOverride);
    f("pfeaturechest", r.pickaxeFeatureChest);
    f("restrictdrops", r.RESTRICT_DROPS);
    f("maxdrops", r.MAX_DROPS);
    f("droptiermin", r.DROP_TIER_MIN);
    f("droptiermax", r.DROP_TIER_MAX);
    f("timer", r.UNLOCK_DURATION);
    f("bdropmin", r.BLOCK_DROP_MIN);
    // This maximum can itself be rolled: 2 and 4 allow 2, 3 or 4 blocks, because rollBlocks adds 1
    // to the bound.
    f("bdropmax", r.BLOCK_DROP_MAX);
    f("fcnum", r.BLOCK_FUTURE_COMMON_NUM);
    // Compared with the number of places already filled, so specific blocks use up part of it.
    f("frnum", r.BLOCK_FUTURE_RARE_NUM);
    f("frrollnum", r.BLOCK_FUTURE_RARE_ROLL_NUM);
    f("fcrollnum", r.BLOCK_FUTURE_COMMON_ROLL_NUM);
    f("rnum", r.BLOCK_RARE_NUM);
    f("rrollnum", r.BLOCK_RARE_ROLL_NUM);
    f("fcb", r.FUTURE_COMMON_CHANCE);
    f("frb", r.FUTURE_RARE_CHANCE);
    // A fraction, to which rollBlocks adds the player's stat divided by 100: 0.25 with a stat of 5
    // gives 0.30 per roll.
    f("rrb", r.REMAINING_RARE);
    f("cmin", r.BLOCK_COMMON_MIN);
    // Unlike bdropmax, the quantity maxima are exclusive: 10 and 15 give 10 to 14.
    f("cmax", r.BLOCK_COMMON_MAX);
    f("rmin", r.BLOCK_RARE_MIN);
    f("rmax", r.BLOCK_RARE_MAX);
    f("cfmin", r.BLOCK_FUTURE_COMMON_MIN);
    f("cfmax", r.BLOCK_FUTURE_COMMON_MAX);
    f("rfmin", r.BLOCK_FUTURE_RARE_MIN);
    f("rfmax", r.BLOCK_FUTURE_RARE_MAX);
    f("pps", r.PPS_CHANCE);
    // A fraction too; at 0 the mythical step ends without drawing a random number.
    f("mthblk", r.MTH_BLOCK_CHANCE);
    f("mthblkCt", r.MTH_BLOCK_COUNT);
    f("cu", r.UPGRADE_CHANCE);
    f("cp", r.PICKAXE_CHANCE);
    f("specIdx", r.SPECIFIC_BLOCK_DISPLAY_INDEX);
    f("specMin", r.SPECIFIC_BLOCK_MIN);
    f("specMax", r.SPECIFIC_BLOCK_MAX);
    f("specData", r.SPECIFIC_BLOCK_DATA);
    // When true, rollBlocks places the leading rows once each in shuffled order; when false, it
    // draws rows by weight and may repeat one.
    f("specDupe", r.SPECIFIC_BLOCKS_GIVE_ALL);
    f("seasMin", r.SEASONAL_GEAR_MIN);
    f("seasMax", r.SEASONAL_GEAR_MAX);
    f("seasData", r.SEASONAL_GEAR_DATA);
    f("seasTimeReset", r.SEASONAL_TIMER_RESET_CHANGE);
    f("seasEgMin", r.SEASONAL_EGG_MIN);
    f("seasEgMax", r.SEASONAL_EGG_MAX);
    f("seasEgCh", r.SEASONAL_EGG_CHANCE);
    f("art", r.ARTIFACT_CHANCE);
    f("artRolls", r.ARTIFACT_ROLLS);
    f("artGuaranteed", r.ARTIFACT_MIN_NUM);
    f("artPowMin", r.ARTIFACT_POWER_MIN);
    f("artPowMax", r.ARTIFACT_POWER_MAX);
    f("abil", r.ABILITY_CHANCE);
    f("abilnummin", r.ABILITY_NUM_MIN);
    f("abilnummax", r.ABILITY_NUM_MAX);
    f("abilmin", r.ABILITY_MIN);
    f("abilmax", r.ABILITY_MAX);
    f("t1abilmin", r.T1_ABILITY_DROP_GUARANTEE);
    f("t2abilmin", r.T2_ABILITY_DROP_GUARENTEE);
    f("t3abilmin", r.T3_ABILITY_DROP_GUARENTEE);
    f("t4abilmin", r.T4_ABILITY_DROP_GUARENTEE);
    f("t1abil", r.T1_ABILITY_WEIGHT);
    f("t2abil", r.T2_ABILITY_WEIGHT);
    f("t3abil", r.T3_ABILITY_WEIGHT);
    f("t4abil", r.T4_ABILITY_WEIGHT);
    f("skptsmin", r.SKILL_POINTS_MIN);
    f("skptsmax", r.SKILL_POINTS_MAX);
    f("eprlch", r.ENDER_PEARLS_CHANCE);
    f("eprlmin", r.ENDER_PEARLS_MIN);
    f("eprlmax", r.ENDER_PEARLS_MAX);
    f("uChAbi", r.ABILITY_UI_CHANCE);
    f("uChArt", r.ARTIFACT_UI_CHANCE);
    f("uChPic", r.PICKAXE_UI_CHANCE);
    f("uChSpe", r.SPECIFIC_UI_CHANCE);
    f("uChSea", r.SEASONAL_UI_CHANCE);
    f("uChSeaSp", r.SEASONAL_SPECIAL_UI_CHANCE);
    f("uChRun", r.RUNIC_UI_CHANCE);
    f("uChMyth", r.MYTH_UI_CHANCE);
}

template <class Fn>
void VisitMembers(ChestEnumsDropData& d, Fn&& f) {
// The key is the member's own name turned into text, so renaming a record also changes the
// document format.
#define TW_VISIT_CHEST_DROP_RECORD(name) f(#name, d.name);
    TW_CHEST_DROP_RECORDS(TW_VISIT_CHEST_DROP_RECORD)
#undef TW_VISIT_CHEST_DROP_RECORD
}

template <class Fn>
void VisitMembers(SnomonDropData& d, Fn&& f) {
// Each member has to be a ChestDropData, since DecodeNamed and CheckNamed visit them with
// callbacks that take that type.
#define TW_VISIT_SNOMON_DROP_RECORD(name) f(#name, d.name);
    TW_SNOMON_DROP_RECORDS(TW_VISIT_SNOMON_DROP_RECORD)
#undef TW_VISIT_SNOMON_DROP_RECORD
}

namespace chestcodec {

// A set of named records: each record the document holds replaces the built-in one whole.
template <class Records>
void DecodeNamed(const codec::Json& j, Records& out, const std::string& path) {
    if (!j.is_object()) codec::Fail(path, "expected an object");
    // The walk goes over the known records, not over the document, so a name in the document that
    // matches no record is passed over without an error.
    VisitMembers(out, [&](const codec::Field& field, ChestDropData& record) {
        auto it = j.find(field.name);
        if (it == j.end()) return;
        // Without this reset, a key missing from the document would keep the number of the
        // built-in record.
        record = ChestDropData{};
        codec::Decode(*it, record, path + "." + field.name, codec::ReadPolicy{});
    });
}

// The numbers the record keeps as plain integers must still name a member of their enumeration.
inline void CheckRecord(const ChestDropData& r, const std::string& path) {
    // The suffix repeats the key used in VisitMembers, so that the message points at the place in
    // the document; change the two together.
    if (!engine::EnumFromInt<SpecialEvent>(r.SEASON)) codec::Fail(path + ".season", "unknown SpecialEvent " + std::to_string(r.SEASON));
    if (!engine::EnumFromInt<BlockIndex>(r.SPECIFIC_BLOCK_DISPLAY_INDEX))
        codec::Fail(path + ".specIdx", "unknown BlockIndex " + std::to_string(r.SPECIFIC_BLOCK_DISPLAY_INDEX));
    // rollBlocks casts these numbers straight to BlockIndex, so they have to be checked here. The
    // message names the row, as in specData[2].cbDrIdx.
    for (size_t i = 0; i < r.SPECIFIC_BLOCK_DATA.size(); ++i)
        if (!engine::EnumFromInt<BlockIndex>(r.SPECIFIC_BLOCK_DATA[i].blockIndex))
            codec::Fail(path + ".specData[" + std::to_string(i) + "].cbDrIdx",
                        "unknown BlockIndex " + std::to_string(r.SPECIFIC_BLOCK_DATA[i].blockIndex));
}

// Takes a non-const reference because VisitMembers does; the records are only read.
template <class Records>
void CheckNamed(Records& records, const std::string& path) {
    VisitMembers(records, [&](const codec::Field& field, const ChestDropData& r) { CheckRecord(r, path + "." + field.name); });
}

} // namespace chestcodec

// The read-only values after the tables are those of a roller that has rolled nothing: a copy
// written after an opening must keep the digest it is read back with.
inline codec::Json EncodeSpecial(const ChestDrops& drops) {
    codec::Json object = codec::Json::object();
    object["chestDropDataDefinitions"] = codec::Encode(drops.chestDropDataDefinitions);
    object["snomonDropData"] = codec::Encode(drops.snomonDropData);
    object["ChestDropsBySize"] = codec::Encode(drops.ChestDropsBySize);
    // DecodeSpecial does not look up these four keys, so their values have no effect on reading.
    object["IsIAP"] = false;
    object["CanGrantRunicOverride"] = false;
    object["IsFree"] = false;
    object["numGenereatedItems"] = 0;
    return object;
}

inline void DecodeSpecial(const codec::Json& j, ChestDrops& out, const std::string& path) {
    if (!j.is_object()) codec::Fail(path, "expected an object");
    // Starts with the built-in tables, so a section the document leaves out keeps them.
    ChestDrops read;
    if (auto it = j.find("chestDropDataDefinitions"); it != j.end())
        chestcodec::DecodeNamed(*it, read.chestDropDataDefinitions, path + ".chestDropDataDefinitions");
    if (auto it = j.find("snomonDropData"); it != j.end())
        chestcodec::DecodeNamed(*it, read.snomonDropData, path + ".snomonDropData");
    // The map is not rebuilt from the named records read above. A document that changes only the
    // named gold record leaves the gold entry here as it was, and the roll reads this map.
    if (auto it = j.find("ChestDropsBySize"); it != j.end())
        codec::Decode(*it, read.ChestDropsBySize, path + ".ChestDropsBySize", codec::ReadPolicy{});
    chestcodec::CheckNamed(read.chestDropDataDefinitions, path + ".chestDropDataDefinitions");
    chestcodec::CheckNamed(read.snomonDropData, path + ".snomonDropData");
    for (const auto& [kind, record] : read.ChestDropsBySize)
        chestcodec::CheckRecord(record, path + ".ChestDropsBySize." + std::string(engine::EnumName(kind)));
    // Replaces the whole object, so the size, the override and the results of an earlier roll in
    // it are reset as well.
    out = std::move(read);
}
