#include "items/ArtifactArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Lettering.h"
#include "items/ArtifactController.h"

namespace {

using engine::art::Bitmap;

constexpr int kSize = 64;
// One hue per entry, spread round the colour wheel so neighbours differ.
constexpr uint32_t kStones[] = {0xC0392B, 0x2E86C1, 0x27AE60, 0x8E44AD, 0xD68910, 0x17A589, 0xCB4335,
                                0x5D6D7E, 0xAF7AC5, 0x1F618D, 0xB7950B, 0x148F77, 0xA04000, 0x7D3C98,
                                0x2874A6, 0x229954, 0x943126, 0x6C3483, 0xB9770E, 0x0E6655};

std::shared_ptr<engine::Texture2D> Paint(const std::string& name) {
    const auto& list = ArtifactController::artifactDisplayData();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].localizeNameKey != name) continue;
        const engine::Color stone = engine::art::FromHex(kStones[i % std::size(kStones)]);
        Bitmap b(kSize, kSize);
        // A hexagonal stone with a lighter top facet.
        std::vector<engine::Vector2> outer, facet;
        for (int k = 0; k < 6; ++k) {
            const float a = static_cast<float>(k) * 1.0471976f + 0.5235988f;
            outer.push_back({32 + 28 * std::cos(a), 32 + 28 * std::sin(a)});
            facet.push_back({32 + 15 * std::cos(a), 26 + 11 * std::sin(a)});
        }
        b.FillPolygon(outer, stone, true);
        b.FillPolygon(facet, {std::min(1.0f, stone.r + 0.3f), std::min(1.0f, stone.g + 0.3f), std::min(1.0f, stone.b + 0.3f), 1},
                      true);
        b.Outline({0.08f, 0.08f, 0.1f, 1});
        engine::art::DrawLetters(b, name.substr(0, 2), {14, 30, 36, 24}, {1, 1, 1, 1}, {0, 0, 0, 0.55f});
        return b.ToTexture(engine::FilterMode::Bilinear);
    }
    return nullptr;
}

} // namespace

void ArtifactArt::Register() { engine::art::GeneratedArt::Register(kFolder, Paint); }
