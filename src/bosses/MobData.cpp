/*
 * Turns the mob catalogue's JSON into shared MobData entries and keeps account of the live objects
 * made from each. Catalogue reads the file on its first call and passes the text to ReadDocument,
 * where ReadEntryMobData builds one entry at a time and throws with the path of the field it
 * refuses. Summon then creates live mobs and lists a handle for each in GameObjectMobs, which
 * CleanUpMob, ClearMob and IsMobActive work on. Entries have to be owned by a shared_ptr, because
 * Summon gives each mob a share in its data.
 */
#include "bosses/MobData.h"

#include <algorithm>

#include "bosses/DataMembers.h"
#include "bosses/MobGameObject.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using nlohmann::json;
using bosses::EnumList;
using bosses::EnumMember;
using bosses::PlainMember;

namespace {

// A missing key gives the fallback, but a key with the wrong shape throws. Alpha may be left out
// and is then 1, so [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
engine::Color ColorMember(const json& entry, const char* key, const std::string& where, engine::Color fallback) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_array() || it->size() < 3 || it->size() > 4 ||
        !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); }))
        throw std::invalid_argument(where + "." + key + ": not a colour [r, g, b] or [r, g, b, a]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
}

// A missing key and an empty list both come back empty, so a list that must have members is
// checked by the caller.
std::vector<std::string> Names(const json& entry, const char* key, const std::string& where) {
    std::vector<std::string> out;
    const auto it = entry.find(key);
    if (it == entry.end()) return out;
    if (!it->is_array()) throw std::invalid_argument(where + "." + key + ": not a list");
    for (const json& v : *it) {
        if (!v.is_string() || v.get<std::string>().empty()) throw std::invalid_argument(where + "." + key + ": not a list of names");
        out.push_back(v.get<std::string>());
    }
    return out;
}

// Sounds are named by their labels; a misspelt one would play nothing, so it is refused.
std::vector<std::string> Sounds(const json& entry, const char* key, const std::string& where) {
    std::vector<std::string> out = Names(entry, key, where);
    for (const std::string& s : out)
        if (!engine::EnumParse<ResourceManager::AudioLabel>(s))
            throw std::invalid_argument(where + "." + key + ": unknown sound \"" + s + "\"");
    return out;
}

// Missing and "" both mean no sound here, whereas Names refuses an empty string inside a list.
std::string OneSound(const json& entry, const char* key, const std::string& where) {
    const std::string s = PlainMember<std::string>(entry, key, where, "");
    if (!s.empty() && !engine::EnumParse<ResourceManager::AudioLabel>(s))
        throw std::invalid_argument(where + "." + key + ": unknown sound \"" + s + "\"");
    return s;
}

BlockIndexQuantityMap ReadReward(const json& r, const std::string& where) {
    if (!r.is_object()) throw std::invalid_argument(where + ": not an object");
    BlockIndexQuantityMap m;
    m.BlockIndexToUse = EnumMember<BlockIndex>(r, "Block", where);
    m.NumberRange.Min = PlainMember<int32_t>(r, "Min", where, 1);
    // Max is exclusive, so the default of Min + 1 pays exactly Min: an entry with Min 3 and no Max
    // drops 3.
    m.NumberRange.Max = PlainMember<int32_t>(r, "Max", where, m.NumberRange.Min + 1);
    m.ShouldAlwaysDrop = PlainMember<bool>(r, "Always", where, false);
    // Weight counts only for entries without Always. An entry that gives neither keeps weight 0
    // and is never picked when the mob is paid out.
    m.Weight = PlainMember<int32_t>(r, "Weight", where, 0);
    m.SkipMobDropAdder = PlainMember<bool>(r, "SkipMobDropAdder", where, false);
    m.SkipSnowballDropAdder = PlainMember<bool>(r, "SkipSnowballDropAdder", where, false);
    if (m.NumberRange.Max < m.NumberRange.Min) throw std::invalid_argument(where + ": Max below Min");
    return m;
}

std::shared_ptr<MobData> ReadEntryMobData(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw std::invalid_argument(where + ": not an object");
    auto d = std::make_shared<MobData>();
    d->MobType = EnumMember<MobType>(entry, "MobType", where);
    // The name is taken from the enum value, not from a field of its own, and also forms the
    // default template path, such as "Mobs/Creep" for a Creep.
    d->name = std::string(engine::EnumName(d->MobType));
    // Errors from here on carry the kind as well as the position, so a bad range in the second
    // reward of a Creep ends in "(Creep).Rewards[1]: Max below Min".
    const std::string at = where + " (" + d->name + ")";
    d->MobPrefab = PlainMember<std::string>(entry, "MobPrefab", at, "Mobs/" + d->name);
    d->MobDefaultTexture = Names(entry, "Sprites", at);
    d->MobHitTexture = Names(entry, "HitSprites", at);
    d->MobAnimation = EnumMember<MobData::MobAnimationType>(entry, "Animation", at, MobData::MobAnimationType::FromSides);
    d->Duration = PlainMember<float>(entry, "Duration", at, 4.0f);
    d->SpinSpeed = PlainMember<float>(entry, "SpinSpeed", at, 0.0f);
    d->IntroEffect = Sounds(entry, "IntroEffect", at);
    d->HitEffects = Sounds(entry, "HitEffects", at);
    d->FailEffect = OneSound(entry, "FailEffect", at);
    d->FailFadeOutEffect = OneSound(entry, "FailFadeOutEffect", at);
    d->DeathEffect = OneSound(entry, "DeathEffect", at);
    d->EndExplosionEffect = OneSound(entry, "EndExplosionEffect", at);
    d->IsABossMob = PlainMember<bool>(entry, "IsABossMob", at, false);
    d->ScreenYRangePercent = PlainMember<float>(entry, "ScreenYRangePercent", at, 30.0f);
    // The field's own default is handed in as the fallback, so a colour missing from the entry
    // keeps the value set in the class.
    d->DefaultColor = ColorMember(entry, "DefaultColor", at, d->DefaultColor);
    d->HitColor = ColorMember(entry, "HitColor", at, d->HitColor);
    if (const auto it = entry.find("Size"); it != entry.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            throw std::invalid_argument(at + ".Size: not [width, height]");
        d->Size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    d->TapHealthPerWave = PlainMember<int32_t>(entry, "TapHealthPerWave", at, 3);
    d->TotalTapHealth = PlainMember<int32_t>(entry, "TotalTapHealth", at, 3);
    d->ShouldAwardCurrency = PlainMember<bool>(entry, "ShouldAwardCurrency", at, true);
    if (const auto it = entry.find("Rewards"); it != entry.end()) {
        if (!it->is_array()) throw std::invalid_argument(at + ".Rewards: not a list");
        for (size_t i = 0; i < it->size(); ++i)
            d->BlockTypeAward.push_back(ReadReward((*it)[i], at + ".Rewards[" + std::to_string(i) + "]"));
    }
    d->BaseMobWeight = PlainMember<int32_t>(entry, "BaseMobWeight", at, 0);
    d->BaseMobLuckWeight = PlainMember<int32_t>(entry, "BaseMobLuckWeight", at, 0);
    d->AvailableDuringEventOnly = PlainMember<bool>(entry, "AvailableDuringEventOnly", at, false);
    d->SpecialEventAffinities = EnumList<SpecialEvent>(entry, "SpecialEventAffinities", at);
    d->EndEffect = PlainMember<std::string>(entry, "EndEffect", at, "");
    d->SpawnEndEffectAtHit = PlainMember<bool>(entry, "SpawnEndEffectAtHit", at, true);
    d->BiomeAffinities = EnumList<Biomes>(entry, "BiomeAffinities", at);
    *d->PickaxeWeakAgainst = EnumList<Pickaxe>(entry, "PickaxeWeakAgainst", at);
    d->MobsReplaced = EnumList<MobType>(entry, "MobsReplaced", at);
    // A live mob needs a look and its sounds, and a hit look for every look when it has any.
    if (d->MobDefaultTexture.empty() || d->IntroEffect.empty() || d->HitEffects.empty())
        throw std::invalid_argument(at + ": a mob needs Sprites, IntroEffect and HitEffects");
    // The sprite index is rolled over Sprites and reused for HitSprites. Three Sprites with two
    // HitSprites are refused, three with four pass, and no HitSprites at all is allowed.
    if (!d->MobHitTexture.empty() && d->MobHitTexture.size() < d->MobDefaultTexture.size())
        throw std::invalid_argument(at + ": HitSprites must match Sprites");
    // The negated comparison also refuses a duration that is not a number, which a plain test for
    // less than 0 would let through.
    if (d->TotalTapHealth < 1 || d->TapHealthPerWave < 1 || !(d->Duration >= 0))
        throw std::invalid_argument(at + ": taps must be at least 1 and the duration not negative");
    return d;
}

std::vector<std::shared_ptr<MobData>>& LoadedMobData() {
    static std::vector<std::shared_ptr<MobData>> loaded;
    return loaded;
}
// Kept apart from the list, because an empty list can also be the result of a failed read, which
// must not be repeated on each call.
bool& LoadedOnce() {
    static bool once = false;
    return once;
}

} // namespace

// ---- live mobs ----

engine::GameObject* MobData::Summon(const std::shared_ptr<MobSpawnBand>& startPositionRanges,
                                    const std::shared_ptr<MobSpawnBand>& endPositionRanges,
                                    const std::shared_ptr<MobSpawnBand>& screenSpawnRotations) {
    // The template is looked up before anything is created or listed, so a failure leaves
    // GameObjectMobs as it was.
    const auto prefab = engine::Resources::Load<engine::Template>(MobPrefab);
    if (!prefab) {
        engine::Debug::LogError("no mob template at " + MobPrefab + "; no " + name + " comes");
        return nullptr;
    }
    engine::GameObject* mob = engine::Object::Instantiate(*prefab, nullptr);
    if (!mob) return nullptr;
    // Listed before the component is looked for, so ClearMob can destroy the object even if its
    // template carries no MobGameObject.
    GameObjectMobs.emplace_back(mob);
    if (auto* live = mob->GetComponent<MobGameObject>()) {
        // MobGameObject::Start reads its data without a null check, so this has to be set before
        // Start runs. The mob shares ownership and keeps its data even if the catalogue is
        // cleared.
        live->MobDataToUse = shared_from_this();
        live->PickaxesWeakAgainst = PickaxeWeakAgainst;
        live->startPositionRanges = startPositionRanges;
        live->endPositionRanges = endPositionRanges;
        live->StartRotationAngles = screenSpawnRotations;
    }
    return mob;
}

// Destroys the mobs directly, with no reward, failure report or end effect. Handles whose mob is
// already gone are skipped, and the list is emptied only after the loop has finished with it.
void MobData::ClearMob() {
    for (auto& mob : GameObjectMobs)
        if (engine::GameObject* go = mob.get()) engine::Object::Destroy(go);
    GameObjectMobs.clear();
}

// Matches by address, so it has to be called while the mob's handle still resolves;
// MobGameObject::CleanUp therefore calls it before Destroy. A mob that is not listed changes
// nothing.
void MobData::CleanUpMob(engine::GameObject* mob) {
    const auto it = std::find_if(GameObjectMobs.begin(), GameObjectMobs.end(), [mob](const auto& h) { return h.get() == mob; });
    if (it != GameObjectMobs.end()) GameObjectMobs.erase(it);
}

// Handles of mobs destroyed elsewhere can stay in the list until ClearMob, so a list with members
// is not proof of a live mob.
bool MobData::IsMobActive() const {
    // A mob destroyed by something else than its own end (a scene change) no longer counts.
    return std::any_of(GameObjectMobs.begin(), GameObjectMobs.end(), [](const auto& h) { return static_cast<bool>(h); });
}

// ---- the catalogue ----

std::vector<std::shared_ptr<MobData>> MobData::ReadDocument(const std::string& text, const std::string& source) {
    // The last argument supplies the key by which a second entry of the same kind is recognised.
    return bosses::ReadEntries<MobData>(text, source, "mobs", "mob", "no mob comes", ReadEntryMobData, [](const MobData& d) { return d.MobType; });
}

const std::vector<std::shared_ptr<MobData>>& MobData::Catalogue() {
    if (!LoadedOnce()) {
        // Set before the read, so an unreadable file is logged once and later calls return the
        // empty list without trying again.
        LoadedOnce() = true;
        const std::string path = engine::Application::DataPath() + "/mobs.json";
        const std::optional<std::string> text = engine::AtomicFile::Read(path);
        if (!text) engine::Debug::LogError("cannot read " + path + "; no mob comes");
        else LoadedMobData() = ReadDocument(*text, path);
    }
    return LoadedMobData();
}

// Both steps are needed: with the flag left set, Catalogue would go on returning the emptied list.
// References from earlier Catalogue calls refer to this same vector and see it emptied.
void MobData::ResetForTests() {
    LoadedMobData().clear();
    LoadedOnce() = false;
}
