#pragma once
// What the sound sources are playing now (once per sounding source), as clips or as the game's
// sound labels, for tests that check a control clicked or a popup chimed.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace tw::test {

// A sound manager in the scene, with sound switched on; its pools are made when it starts, in the
// next frame.
void StartSoundManager();

std::vector<std::shared_ptr<engine::AudioClip>> PlayingClips();
// The labels of the playing clips that are the game's named sounds.
std::vector<std::string> PlayingSoundLabels();

} // namespace tw::test
