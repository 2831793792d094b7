/*
 * Paints the fairy in code and serves it as a texture. Register hands the generator a callback for
 * one folder; the painting is done inside that callback, when the picture is asked for, so
 * registering alone costs little.
 */
#include "items/RunicMachineArt.h"

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"
#include "items/ItemArt.h"

namespace {

std::shared_ptr<engine::Texture2D> PaintFairy() {
    using engine::art::FromHex;
    const engine::Color wing = FromHex(0xB8E4F8), dress = FromHex(0xF070B0), skin = FromHex(0xF8D0B0), hair = FromHex(0xE8B030);
    engine::art::Figure f(ItemArt::kSize, ItemArt::kSize);
    // Mirror is switched on just for paired parts such as wings, legs and eyes, and off again at
    // once; left on, it would also apply to one-sided parts like the wand.
    f.Mirror().Ellipse(7.5f, 12, 6, 8.5f, wing).Ellipse(9, 22, 4, 5, wing).Mirror(false);
    f.Flat().Mirror().Ellipse(7.5f, 11, 3, 5, engine::art::Mix(wing, engine::Color::White(), 0.5f)).Mirror(false).Flat(false);
    f.Mirror().Line({14, 27}, {14, 31}, 1.5f, skin).Mirror(false);
    f.Poly({{12, 15}, {20, 15}, {25, 28}, {7, 28}}, dress);
    f.Flat().Line({9, 26}, {23, 26}, 1, engine::art::Mix(dress, engine::Color::White(), 0.5f)).Flat(false);
    // Her wand, raised, tipped with a star of the runic's violet.
    f.Line({21, 18}, {27, 9}, 1.3f, FromHex(0x9C6A35));
    f.Line({11, 18}, {7, 23}, 1.5f, skin);
    f.Circle(16, 10, 5.5f, skin);
    f.Ellipse(16, 6.5f, 6.5f, 3.5f, hair);
    f.Flat().Mirror().Pixel(14, 10, FromHex(0x17131A)).Mirror(false).Pixel(16, 13, FromHex(0xD05070)).Flat(false);
    f.Place(20, 0, 0.4f);
    ItemArt::DrawNamed(f, "Spark");
    return f.Paint();
}

} // namespace

void RunicMachineArt::Register() {
    // The name compared is the part after the folder.
    engine::art::GeneratedArt::Register(kFolder, [](const std::string& rest) -> std::shared_ptr<engine::Texture2D> {
        return rest == "Fairy" ? PaintFairy() : nullptr;
    });
}
