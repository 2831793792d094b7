#pragma once
// The missions (goals). Until the missions exist, the single controller holds nothing.
class MissionController {
public:
    // The single controller, made on first use.
    static MissionController* Instance();
    // Creates the single controller when none exists yet.
    static void GenerateInstance();
    static bool HasInstance();
    static void ResetForTests();
};
