#pragma once
// What one subsystem folder adds to the game. Each folder has one registration unit,
// <Folder>Module.cpp, defining its GameModule; GameModules.cpp lists them in the fixed order in
// which the scene builders, the resets, the save record and the debug commands call them. A
// subsystem arrives by adding files to its folder and one line to that list: shared files stay as
// they are. Every hook is optional and runs on the main thread.
//
// The ground floor (state/, save/) asks every subsystem to do its part through these hooks: the
// save record's capture and restore, starting a new game, a prestige, the time away. It names no
// subsystem: each answers from its own folder (docs/architecture.md, "Floors"). News from the
// ground floor (a new balance, a stat's new value, a save message) comes as its events, which
// each folder subscribes to in connectEvents.
#include <cstdint>
#include <span>

#include "DevelopmentBuild.h"

// A module names its debug-commands hook through this, and keeps the commands themselves inside
// #if TW_DEVELOPMENT_BUILD: a release build has no debug commands.
#if TW_DEVELOPMENT_BUILD
#define TW_DEBUG_COMMANDS(hook) hook
#else
#define TW_DEBUG_COMMANDS(hook) nullptr
#endif

class EncryptPrefs;
namespace engine {
class DateTime;
}

// Where a phased hook runs: the ground floor's own step (GameData's own fields, its blank state)
// stands between every module's Before call and every module's After call, each round in module
// order. A hook is called once per phase and acts in the phase it needs; most act only After.
enum class HookPhase : uint8_t { Before, After };

struct GameModule {
    const char* name = "";
    // Templates and data assets by resource path, and scenes. Runs at boot, before any scene.
    void (*registerResources)() = nullptr;
    // Screen templates ("UI/Screens/<name>"), each time right before the main canvas is built.
    void (*registerScreens)() = nullptr;
    // The folder's objects of the main scene, "DefaultScene", in the folder's own order.
    void (*buildMainScene)() = nullptr;
    // Puts the folder's class-level state back as a fresh process has it (see ResetAllGameState).
    void (*resetState)() = nullptr;
    // Commands of the folder in the debug commands (src/debug).
    void (*registerDebugCommands)() = nullptr;
    // Subscribes the folder's handlers to the ground floor's events. Runs at boot and after every
    // full reset (ResetAllGameState, once every resetState has run), in module order, so the
    // handlers of one event are called in module order, ahead of any object's; a handler is
    // subscribed with AddUnique, so running it again adds nothing.
    void (*connectEvents)() = nullptr;

    // ---- The save record (save/SavedState) ----
    // The snapshot: copies the folder's live values into the record's members it owns.
    void (*captureSave)(EncryptPrefs& record) = nullptr;
    // The load: copies the record's members back into the folder's live values, before the
    // record's version conversions. Values outside what the game can use never reach it.
    void (*restoreSave)(const EncryptPrefs& record, HookPhase phase) = nullptr;
    // The load after the version conversions (the converted record): what reads other folders'
    // restored state or a payload. fromRecovery: the record came from outside the local files.
    void (*restoreConverted)(const EncryptPrefs& record, bool fromRecovery, HookPhase phase) = nullptr;

    // ---- Starting over (state/GameDataReset.cpp) ----
    // A new game (the destructive reset): the folder's progress back to a new player's. Before
    // runs while the player state still holds the old game, After on the blank one.
    void (*resetNewGame)(HookPhase phase) = nullptr;
    // A prestige, after its price was paid and the level raised: the folder's share of it.
    void (*resetPrestige)(HookPhase phase) = nullptr;

    // ---- The time away (state/GameDataIdle.cpp, state/GameDataStart.cpp) ----
    // Countdowns that move by the seconds away (0 or more), before the income is paid.
    void (*payTimeAway)(int32_t seconds) = nullptr;
    // Timers that run on from the time of the loaded save (once a run, at the start of play).
    void (*resumeTimers)(const engine::DateTime& lastSave) = nullptr;
};

class GameModules {
public:
    // Every registration unit, in the fixed order.
    static std::span<const GameModule* const> All();

    static void RegisterResources();
    static void RegisterScreens();
    static void BuildMainScene();
    static void RegisterDebugCommands();
    static void ConnectEvents();
    // Adds each module's resetState to the engine's reset list, in module order (once).
    static void AddResetHooks();

    // Each hook of every module, in module order, for the given phase.
    static void CaptureSave(EncryptPrefs& record);
    static void RestoreSave(const EncryptPrefs& record, HookPhase phase);
    static void RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResetPrestige(HookPhase phase);
    static void PayTimeAway(int32_t seconds);
    static void ResumeTimers(const engine::DateTime& lastSave);
};
