/*
 * Keeps two maps by source: the definitions read from JSON and the effects now running. Starting
 * an effect puts its modifier into StatController under the source and stores the time left;
 * OnTick counts that time down and takes the modifier out by the same source. Ending an effect
 * early works by setting its time to zero and leaving the removal to OnTick. Saved effects come
 * back through the same start path, so their modifiers are applied again.
 */
#include "abilities/StatusEffectController.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/TimerController.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"

using json = nlohmann::json;

std::map<StatusSource, StatusEffectController::StatusEffectDefinition> StatusEffectController::StatusEffectDictionary;
std::map<StatusSource, StatusEffectData> StatusEffectController::CurrentInUseStatusEffects;
engine::Event<> StatusEffectController::OnStatusEffectsChanged;

namespace {
// Also set after a failed load, so a bad file is read and logged once rather than at each lookup.
bool g_loaded = false;

void LogErrorStatusEffectController(const std::string& what) { engine::Debug::LogError("Status effects: " + what); }

// A missing key, a value that isn't a string and an unknown name all come back as nullopt.
template <class E>
std::optional<E> ParseName(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return engine::EnumParse<E>(it->get<std::string>());
}

// The returns use the comma operator: the message is assigned, then false is returned. The output
// is written only when the required fields are good; a missing icon is no error and leaves an
// empty path.
bool ReadEntry(const json& entry, StatusEffectController::StatusEffectDefinition& out, std::string& error) {
    if (!entry.is_object()) return error = "a record is not an object", false;
    const auto source = ParseName<StatusSource>(entry, "statusSource");
    if (!source) return error = "a record has no known statusSource", false;
    const std::string name(engine::EnumName(*source));
    const auto stat = ParseName<Stat>(entry, "statToModify");
    if (!stat) return error = name + " has no known statToModify", false;
    const auto value = entry.find("statusValueFloat");
    if (value == entry.end() || !value->is_number()) return error = name + " has no numeric statusValueFloat", false;
    const auto icon = entry.find("statusIcon");
    out = {*source, *stat, value->get<float>(), icon != entry.end() && icon->is_string() ? icon->get<std::string>() : ""};
    return true;
}

void Changed() { StatusEffectController::OnStatusEffectsChanged.Invoke(); }
} // namespace

// Fills a local map and swaps it in at the end, so old definitions, including overridden values,
// are replaced as a whole. One bad record makes the result false, but the good ones still take
// effect.
bool StatusEffectController::LoadDefinitionsFromText(const std::string& text, const std::string& source) {
    std::map<StatusSource, StatusEffectDefinition> loaded;
    bool clean = true;
    try {
        const json doc = json::parse(text);
        const auto list = doc.find("statusEffects");
        if (list == doc.end() || !list->is_array()) {
            LogErrorStatusEffectController(source + ": no \"statusEffects\" list");
            clean = false;
        } else {
            for (const json& entry : *list) {
                StatusEffectDefinition d;
                std::string error;
                if (!ReadEntry(entry, d, error)) {
                    LogErrorStatusEffectController(source + ": " + error + "; the record is skipped");
                    clean = false;
                } else if (!loaded.emplace(d.statusSource, d).second) {
                    LogErrorStatusEffectController(source + ": " + std::string(engine::EnumName(d.statusSource)) +
                             " is defined twice; the first record holds");
                    clean = false;
                }
            }
        }
    } catch (const json::exception& e) {
        LogErrorStatusEffectController(source + " is not valid JSON (" + e.what() + "); no status effect is defined");
        clean = false;
    }
    StatusEffectDictionary = std::move(loaded);
    g_loaded = true;
    return clean;
}

bool StatusEffectController::LoadDefinitions() {
    const std::string path = engine::Application::DataPath() + "/status_effects.json";
    const std::optional<std::string> text = engine::AtomicFile::Read(path);
    if (!text) {
        LogErrorStatusEffectController("cannot read " + path + "; no status effect is defined");
        StatusEffectDictionary.clear();
        g_loaded = true;
        return false;
    }
    return LoadDefinitionsFromText(*text, path);
}

// The pointer leads into the dictionary and holds until the definitions are loaded again or
// cleared. Null means the source is undefined.
const StatusEffectController::StatusEffectDefinition* StatusEffectController::GetDefinition(StatusSource source) {
    if (!g_loaded) LoadDefinitions();
    const auto it = StatusEffectDictionary.find(source);
    return it == StatusEffectDictionary.end() ? nullptr : &it->second;
}

void StatusEffectController::SetUpTimer() {
    TimerController::AddStartTimer(timerName, TimerInterval, TimerInterval, false, engine::Action(&OnTick));
}

void StatusEffectController::SetStatusEffect(StatusSource source, float durationInSeconds, bool playSFX) {
    const StatusEffectDefinition* d = GetDefinition(source);
    if (!d) {
        LogErrorStatusEffectController(std::string(engine::EnumName(source)) + " has no definition; it cannot be started");
        return;
    }
    // Filed under the source, which is how OnTick later finds the modifier to remove.
    StatController::UpdatePlayerStat(d->statToModify, source, d->statusValueFloat);
    if (auto it = CurrentInUseStatusEffects.find(source); it != CurrentInUseStatusEffects.end()) {
        // The new time replaces the old one, even if shorter: 60 s left and a restart with 30 s
        // leaves 30 s. A refresh plays no sound.
        it->second.durationRemaining = durationInSeconds;
    } else {
        CurrentInUseStatusEffects.emplace(source, StatusEffectData{source, durationInSeconds, d->statusValueFloat});
        if (playSFX) AudioManager::Play(ResourceManager::AudioLabel::BuffAdded);
    }
    Changed();
}

void StatusEffectController::SetStatusEffectOverride(StatusSource source, float durationInSeconds, float overrideValue) {
    // Must come before the write below, as operator[] would otherwise create an empty definition
    // for an unknown source.
    if (!GetDefinition(source)) {
        LogErrorStatusEffectController(std::string(engine::EnumName(source)) + " has no definition; it cannot be started");
        return;
    }
    // Changes the shared definition, so later plain starts of this source use the value as well.
    StatusEffectDictionary[source].statusValueFloat = overrideValue;
    SetStatusEffect(source, durationInSeconds, true);
}

void StatusEffectController::RemoveStatusEffect(StatusSource source) {
    // Without the test, a source that isn't running would be started with zero seconds.
    if (CurrentInUseStatusEffects.contains(source)) SetStatusEffect(source, 0.0f, false);
}

bool StatusEffectController::IsStatusEffectActive(StatusSource source) {
    const auto it = CurrentInUseStatusEffects.find(source);
    // The same 1 s limit as in OnTick. An effect with 0.5 s left is still in the map, and its
    // modifier still applies, but it no longer counts as active.
    return it != CurrentInUseStatusEffects.end() && it->second.durationRemaining >= 1.0f;
}

std::optional<float> StatusEffectController::RemainingSeconds(StatusSource source) {
    const auto it = CurrentInUseStatusEffects.find(source);
    if (it == CurrentInUseStatusEffects.end()) return std::nullopt;
    return it->second.durationRemaining;
}

// An effect set to 3 s goes to 2, 1 and 0 on three ticks and is removed on the fourth. Infinity
// minus a second stays infinity, so an unlimited effect never runs out here.
void StatusEffectController::OnTick() {
    bool removed = false;
    for (auto it = CurrentInUseStatusEffects.begin(); it != CurrentInUseStatusEffects.end();) {
        if (it->second.durationRemaining < 1.0f) {
            // Copied first, because erase destroys the entry the iterator points to.
            const StatusSource source = it->first;
            it = CurrentInUseStatusEffects.erase(it);
            StatController::RemoveAllStatModifiersForOrigin(source);
            removed = true;
        } else {
            it->second.durationRemaining -= TimerInterval;
            ++it;
        }
    }
    if (removed) Changed();
}

void StatusEffectController::ResetData() {
    // Zero is below OnTick's limit, so the call that follows removes all effects with their
    // modifiers and raises a single event.
    for (auto& [source, effect] : CurrentInUseStatusEffects) effect.durationRemaining = 0.0f;
    OnTick();
}

void StatusEffectController::UpdateStatusEffectDurations(engine::DateTime lastSave) {
    const engine::DateTime now = engine::Clock::UtcNow();
    if (!(now > lastSave)) return;  // a clock set back takes nothing off
    // Part seconds are dropped: 10.9 s away takes off 10. A duration may fall below zero; that
    // effect stays in the map until the next tick removes it.
    const double seconds = std::floor((now - lastSave).TotalSeconds());
    for (auto& [source, effect] : CurrentInUseStatusEffects)
        effect.durationRemaining = static_cast<float>(effect.durationRemaining - seconds);
    Changed();
}

// A 50 % effect with 30 s left, over 100 s away at a rawPPS of 10, adds 0.5 * 30 * 10 = 150.
// Durations are used as they stand, so calling UpdateStatusEffectDurations first would shrink the
// result.
double StatusEffectController::GetBoostedPPSForIdleSeconds(int seconds) {
    double total = 0.0;
    for (const auto& [source, effect] : CurrentInUseStatusEffects) {
        const StatusEffectDefinition* d = GetDefinition(source);
        if (!d || d->statToModify != Stat::TempPPSBoostPercent) continue;
        // The cap keeps an unlimited effect within int range, where casting infinity would be
        // undefined. Negative times count as zero.
        const float left = std::max(0.0f, std::trunc(std::min(effect.durationRemaining, 2.0e9f)));
        const int s = std::min(seconds, static_cast<int>(left));
        const double extra = static_cast<double>(d->statusValueFloat / 100.0f) * (s * GameData::rawPPS);
        if (extra > 0.0) total += extra;
    }
    return total;
}

std::vector<StatusEffectData> StatusEffectController::Serialize() {
    std::vector<StatusEffectData> out;
    out.reserve(CurrentInUseStatusEffects.size());
    for (const auto& [source, effect] : CurrentInUseStatusEffects) out.push_back(effect);
    return out;
}

// Adds to the effects already running; those the save doesn't list are left as they are.
void StatusEffectController::Deserialize(const std::vector<StatusEffectData>& effects) {
    for (const StatusEffectData& saved : effects) {
        const std::string name(engine::EnumName(saved.statusSource));
        if (!GetDefinition(saved.statusSource)) {
            // A number without an enum name is logged as the number itself.
            engine::Debug::Log("Status effects: a saved effect of " +
                               (name.empty() ? "source " + std::to_string(engine::EnumToInt(saved.statusSource)) : name) +
                               " has no definition; it is skipped");
            continue;
        }
        if (auto it = CurrentInUseStatusEffects.find(saved.statusSource); it != CurrentInUseStatusEffects.end()) {
            it->second = saved;
            continue;
        }
        // Entered before the start call so that SetStatusEffect finds it running: the modifier is
        // applied and the time set, but no sound plays on a load. The override brings back the
        // value the effect was saved with.
        CurrentInUseStatusEffects.emplace(saved.statusSource, saved);
        SetStatusEffectOverride(saved.statusSource, saved.durationRemaining, saved.statusValueFloat);
    }
}

// Empties the maps without calling StatController, so modifiers already applied there stay;
// ResetData is the call that takes them out. Listeners are dropped as well.
void StatusEffectController::ResetForTests() {
    CurrentInUseStatusEffects.clear();
    StatusEffectDictionary.clear();
    g_loaded = false;
    OnStatusEffectsChanged.Clear();
}
