#pragma once
// The timed buffs: while an effect runs, its source gives one player stat a fixed modifier; when
// its time is up the modifier goes. At most one effect per source runs, so starting a running
// source refreshes its time instead of stacking. The countdown ticks once a second on the named
// timer "StatusEffectController" of the main scene; the running effects are class-level, so they
// exist before a save is loaded into them and survive scene changes. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "abilities/StatusEffectData.h"
#include "abilities/StatusSource.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "state/Stat.h"

// The save digest's text of the buffs is StatusEffectTexts' (abilities/StatusEffectData.h).
class StatusEffectController : public StatusEffectTexts {
public:
    // What a source does while it runs (authored in data/status_effects.json).
    struct StatusEffectDefinition {
        StatusSource statusSource{};
        Stat statToModify{};
        float statusValueFloat = 0.0f;
        std::string statusIcon;  // resource path of the HUD list's icon
    };

    static constexpr float TimerInterval = 1.0f;
    static inline const std::string timerName = "StatusEffectController";

    static std::map<StatusSource, StatusEffectDefinition> StatusEffectDictionary;
    static std::map<StatusSource, StatusEffectData> CurrentInUseStatusEffects;
    // Raised after an effect starts or is refreshed, after a tick that removed one and after the
    // time away was taken off; the HUD list follows it.
    static engine::Event<> OnStatusEffectsChanged;

    // Reads Application::DataPath() + "/status_effects.json"; a missing file or a bad record is a
    // logged error, and the sources it leaves undefined cannot be started.
    static bool LoadDefinitions();
    static bool LoadDefinitionsFromText(const std::string& json, const std::string& source);
    // Reads the definitions on first use.
    static const StatusEffectDefinition* GetDefinition(StatusSource source);

    // Registers and starts the countdown; the main scene does this when it is built.
    static void SetUpTimer();

    // Starts the source for the duration (positive infinity: unlimited) or refreshes a running
    // one to that duration. An undefined source logs an error and changes nothing.
    static void SetStatusEffect(StatusSource source, float durationInSeconds, bool playSFX);
    // The same with the source's value replaced by overrideValue until the game restarts.
    static void SetStatusEffectOverride(StatusSource source, float durationInSeconds, float overrideValue);
    // Ends a running source at the next tick; a source that isn't running is left alone.
    static void RemoveStatusEffect(StatusSource source);
    // Running with at least 1 s left.
    static bool IsStatusEffectActive(StatusSource source);
    static bool IsAnyStatusEffectActive() { return !CurrentInUseStatusEffects.empty(); }
    static std::optional<float> RemainingSeconds(StatusSource source);

    static void OnTick();
    // Every effect and its modifier go.
    static void ResetData();
    // Takes the whole seconds since the last save off every effect.
    static void UpdateStatusEffectDurations(engine::DateTime lastSave);
    // The extra picks the running picks-per-second effects would have earned over an offline span.
    static double GetBoostedPPSForIdleSeconds(int seconds);

    static std::vector<StatusEffectData> Serialize();
    static void Deserialize(const std::vector<StatusEffectData>& effects);

    // Back to a fresh process: no effects, the definitions read again at their next use.
    static void ResetForTests();
};
