#pragma once
// Block letters for the placeholder art: a 5 x 7 pixel font (capitals, digits, "+" and "-")
// drawn as hard squares, for pictures that say what they are by their initials until real art
// replaces them. Same rules as every painter: only + - * /, so the pixels are the same everywhere.
#include <string_view>

#include "engine/Math.h"

namespace engine::art {

class Bitmap;

// Draws the text centred in the box, each font pixel a square of the largest whole size at which
// the whole text fits, with a shadow one square's third below and to the right. Characters the
// font lacks are left blank. Nothing is drawn when even one-pixel squares do not fit.
void DrawLetters(Bitmap& bitmap, std::string_view text, Rect box, Color ink, Color shadow);

} // namespace engine::art
