#pragma once
// The game's two scenes: "LoadingScene", in which the root services come up, and "DefaultScene",
// in which the game is played.
class GameScenes {
public:
    // Registers both scene builders with the engine (idempotent).
    static void Register();
    // Loads "LoadingScene" at once; the loading scene takes the game on to the main scene.
    static void Boot();
};
