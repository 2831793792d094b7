#pragma once
// The music pickaxe's power. Not built yet: only its track names, which the save record keeps.
#include <cstdint>

#include "engine/Enum.h"

#define TW_SONO_PICKAXE_SCRIPT_SONO_AUDIO_TRACKS_MEMBERS(X) X(SoundtrackOne, 0) X(SoundtrackTwo, 1) X(SoundtrackThree, 2)

class SonoPickaxeScript {
public:
    TW_NESTED_ENUM(SonoAudioTracks, int32_t, TW_SONO_PICKAXE_SCRIPT_SONO_AUDIO_TRACKS_MEMBERS)
};
