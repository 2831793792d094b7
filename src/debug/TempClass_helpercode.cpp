/*
 * Draws the caller's texture first, then tests a button on the same rectangle; the static function
 * uses its parameter, not the red member.
 */
#include "debug/TempClass_helpercode.h"

#include "engine/Gui.h"
#include "engine/Texture.h"

TempClass_helpercode::TempClass_helpercode() : texture(std::make_shared<engine::Texture2D>(1, 1)) {
    texture->pixels[0] = engine::Color32{255, 0, 0, 255};
}

bool TempClass_helpercode::GUIButtonTexture2D(engine::Rect r, const engine::Texture2D& texture) {
    engine::Gui::DrawTexture(r, texture);
    return engine::Gui::Button(r, "", engine::GUIStyle::none());
}
