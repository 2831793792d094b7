/*
 * Registers a painter for the artifact folder that looks a requested name up in the artifact
 * display list and draws its icon, or returns null for a name the list lacks.
 */
#include "items/ArtifactArt.h"

#include <string>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "items/ArtifactController.h"
#include "items/ItemArt.h"

namespace {

// One hue per entry, spread round the colour wheel so neighbours differ.
constexpr uint32_t kStones[] = {0xC0392B, 0x2E86C1, 0x27AE60, 0x8E44AD, 0xD68910, 0x17A589, 0xCB4335,
                                0x5D6D7E, 0xAF7AC5, 0x1F618D, 0xB7950B, 0x148F77, 0xA04000, 0x7D3C98,
                                0x2874A6, 0x229954, 0x943126, 0x6C3483, 0xB9770E, 0x0E6655};

std::shared_ptr<engine::Texture2D> PaintArtifactIcon(const std::string& name) {
    const auto& list = ArtifactController::artifactDisplayData();
    // The entry's position also picks its colour. The modulo keeps the index inside the table if
    // the list outgrows it: entry 20 would take colour 0 again.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].localizeNameKey == name) return ItemArt::PaintArtifact(name, engine::art::FromHex(kStones[i % std::size(kStones)]));
    return nullptr;
}

} // namespace

void ArtifactArt::Register() { engine::art::GeneratedArt::Register(kFolder, PaintArtifactIcon); }
