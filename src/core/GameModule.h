#pragma once
// What one subsystem folder adds to the game. Each folder has one registration unit,
// <Folder>Module.cpp, defining its GameModule; GameModules.cpp lists them in the fixed order in
// which the scene builders, the reset and the debug commands call them. A subsystem arrives by
// adding files to its folder and one line to that list: shared files stay as they are.
// Every hook is optional and runs on the main thread.
#include <span>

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
};

class GameModules {
public:
    // Every registration unit, in the fixed order.
    static std::span<const GameModule* const> All();

    static void RegisterResources();
    static void RegisterScreens();
    static void BuildMainScene();
    static void RegisterDebugCommands();
    // Adds each module's resetState to the engine's reset list, in module order (once).
    static void AddResetHooks();
};
