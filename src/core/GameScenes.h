#pragma once
// The game's two scenes: "LoadingScene", in which the root services come up, and "DefaultScene",
// in which the game is played. The main scene is what the subsystems' registration units build
// (GameModules::BuildMainScene, in their order), with the screen layer over it.
class GameScenes {
public:
    // Registers every subsystem's templates and assets, the two scenes among them, and connects
    // the subsystems to the ground floor's events (idempotent).
    static void Register();
    // Registers the two scene builders with the engine.
    static void RegisterScenes();
    // Loads "LoadingScene" at once; the loading scene takes the game on to the main scene.
    static void Boot();
};
