#pragma once
// Figures of the placeholder art: characters and things (bosses, mobs, gear, the abilities' objects)
// drawn the way the pickaxes are: a few shapes in hard pixels, each part lit on its own from the
// top left (the rim open to the upper left shines, the one open to the lower right shades), the
// whole ringed in the pickaxes' ink. Marks (eyes, mouths, stripes, glints) go on flat. Built part
// by part with only + - * / and sqrt, so a figure is the same on every machine.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/art/Bitmap.h"

namespace engine {
class Texture2D;
}

namespace engine::art {

class Figure {
public:
    Figure(int width, int height);

    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }

    // Parts, in pixels of the figure (x right, y down, pixel centres at +0.5). A lit part is lit on
    // its own, so parts read apart where they overlap; a flat part (a mark) is laid on as it is. A
    // part in a clear colour cuts its shape out of what is there (a ring's hole, a handle's gap).
    Figure& Circle(float cx, float cy, float r, Color c);
    Figure& Ellipse(float cx, float cy, float rx, float ry, Color c);
    Figure& Box(float x, float y, float w, float h, Color c, float radius = 0);
    Figure& Poly(std::vector<Vector2> points, Color c);
    Figure& Line(Vector2 a, Vector2 b, float width, Color c);
    Figure& Pixel(int x, int y, Color c);  // always flat
    // A heart `size` pixels across, its dip at (cx, cy - size / 7).
    Figure& Heart(float cx, float cy, float size, Color c);
    // What the parts after it are: flat marks or lit parts (the start).
    Figure& Flat(bool flat = true) {
        flat_ = flat;
        return *this;
    }
    // Each part after it also drawn mirrored about the figure's middle (two eyes, two ears).
    Figure& Mirror(bool mirror = true) {
        mirror_ = mirror;
        return *this;
    }
    // Where the parts after it go: a thing drawn for the whole figure lands scaled by `scale` with
    // its top left at (x, y), so one thing can stand smaller beside another (a mark in a corner).
    // Mirrored parts mirror about the placed thing's middle. Place() puts it back.
    Figure& Place(float x = 0, float y = 0, float scale = 1) {
        at_ = {x, y};
        scale_ = scale;
        return *this;
    }
    Vector2 placedAt() const { return at_; }
    float placedScale() const { return scale_; }

    // Every opaque pixel so far mixed toward the colour by t (a hit's flash, a ghost's pallor).
    Figure& Wash(Color c, float t);
    // The figure ringed in the ink, as a hard-pixel texture, or as pixels to lay on another picture.
    std::shared_ptr<Texture2D> Paint() const;
    Bitmap Finished() const;
    const Bitmap& bitmap() const { return picture_; }

private:
    template <class Draw>
    Figure& Part(Draw draw, bool cut);
    // A point of the thing being drawn, mirrored or not, in the figure's pixels.
    Vector2 At(Vector2 p, bool mirrored) const {
        if (mirrored) p.x = static_cast<float>(width()) - p.x;
        return {at_.x + p.x * scale_, at_.y + p.y * scale_};
    }

    Bitmap picture_;
    bool flat_ = false, mirror_ = false;
    Vector2 at_{0, 0};
    float scale_ = 1;
};

} // namespace engine::art
