#pragma once
// The music pickaxe's tracks, for code that names them without the power (the save record, the
// tracks heard). SonoPickaxeScript derives from this, so SonoPickaxeScript::SonoAudioTracks is
// the same type.
#include <cstdint>

#include "engine/Enum.h"

#define TW_SONO_PICKAXE_SCRIPT_SONO_AUDIO_TRACKS_MEMBERS(X) X(SoundtrackOne, 0) X(SoundtrackTwo, 1) X(SoundtrackThree, 2)

struct SonoAudioTrackIds {
    TW_NESTED_ENUM(SonoAudioTracks, int32_t, TW_SONO_PICKAXE_SCRIPT_SONO_AUDIO_TRACKS_MEMBERS)
};
