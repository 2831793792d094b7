#pragma once
// Pickaxe pictures of the placeholder art: a handle and a head drawn from shapes in hard pixels
// with a dark outline, lit from the top left, on a transparent square of kToolSize pixels; and the
// soft halo a glowing pickaxe shows behind it. Pure functions of their look: safe on any thread.
#include <cstdint>
#include <memory>

#include "engine/Enum.h"
#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace engine::art {

#define TW_TOOL_SHAPE_MEMBERS(X) X(Pick, 0) X(Hammer, 1) X(Axe, 2) X(Mattock, 3) X(Wand, 4) X(Prong, 5)
TW_ENUM(ToolShape, int32_t, TW_TOOL_SHAPE_MEMBERS)

struct ToolLook {
    ToolShape shape = ToolShape::Pick;
    Color head{0.6f, 0.6f, 0.62f, 1};
    Color handle{0.55f, 0.36f, 0.18f, 1};
    Color band{0.35f, 0.2f, 0.1f, 1};  // the grip's wrapping
    Color accent = Color::Clear();     // a gem set in the head; clear for none
    float headSize = 0.5f;             // 0 .. 1: how far the head reaches
    bool menu = false;                 // the menu picture: a light badge behind the tool
};

constexpr int kToolSize = 32;

std::shared_ptr<Texture2D> PaintTool(const ToolLook& look);
// White fading to clear from the centre; drawn tinted with the glow colour.
std::shared_ptr<Texture2D> PaintGlow();

} // namespace engine::art
