#pragma once
// The first-time tutorials. Not built yet: what the game reset asks of them is only noted.
class TutorialController {
public:
    static void _DebugMarkFTEComplete();
};

class FTETutorial_1 {
public:
    static void CreateTutorial();
};
