#pragma once
// The main camera's roll wobble ("quake"). Not built yet (a stand-in): a quake is only noted.
class cameraAnimation {
public:
    // Unless a quake runs: wobble for `duration` seconds, then ease the roll back over `aTime`.
    static void TNTQuake(float duration, float aTime);
};
