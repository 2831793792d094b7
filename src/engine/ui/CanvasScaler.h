#pragma once
// Scales a root canvas so that a layout made for a reference resolution fits the screen: by the
// width, by the height, or between them (matchWidthOrHeight 0 = width, 1 = height), averaged in
// log space, so a screen twice as wide and half as tall keeps the reference scale. Expand scales so
// the whole reference fits inside the screen (the canvas grows along the screen's longer side, so
// nothing laid out in the reference is ever cut); Shrink so the reference covers the screen.
#include "engine/Object.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for ConstantPixelSize
    // The share of the screen's width the reference's width is given (1: all of it). A layout that
    // stands in a column of the screen fits the reference into that column, as it would fit a
    // whole screen of the column's width.
    float widthShare = 1;

    // Worked out again only when the settings or the screen size differ from the last call.
    float ComputeScaleFactor() const;

    // The scaler every screen of the game uses: its layout, made for the reference, always fits
    // whole (Expand), whatever the window's shape.
    static CanvasScaler* AddFitting(GameObject* canvasRoot, Vector2 reference = {540, 960});

protected:
    bool WantsUpdate() const override { return false; }

private:
    float Compute() const;
    struct Seen {
        ScaleMode mode;
        ScreenMatchMode match;
        Vector2 reference;
        float matchAmount, constant, share;
        int width, height;
        bool operator==(const Seen&) const = default;
    };
    mutable Seen seen_{};
    mutable float computed_ = 0;  // 0: nothing worked out yet
};

} // namespace engine
