/*
 * Looks up the scene's sounding audio sources and turns their clips back into sound labels by
 * comparing each clip with the entries of ResourceManager's table.
 */
#include "support/PlayingSounds.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Enum.h"
#include "state/GameDataSettings.h"

namespace tw::test {

void StartSoundManager() {
    GameData::audioEnabled = true;
    engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
}

std::vector<std::shared_ptr<engine::AudioClip>> PlayingClips() {
    std::vector<std::shared_ptr<engine::AudioClip>> out;
    for (auto* src : engine::Object::FindObjectsOfType<engine::AudioSource>())
        if (src->isPlaying() && src->clip()) out.push_back(src->clip());
    return out;
}

std::vector<std::string> PlayingSoundLabels() {
    std::vector<std::string> out;
    // A clip stored under two labels gives both, and one missing from the table gives none, so the
    // result need not match PlayingClips in length.
    for (const auto& clip : PlayingClips())
        for (auto& [label, labelClip] : ResourceManager::audioClips)
            if (labelClip == clip) out.emplace_back(engine::EnumName(label));
    return out;
}

} // namespace tw::test
