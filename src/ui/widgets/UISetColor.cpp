/*
 * mColorSet remembers that the colour was applied, so ResetColor acts at most once after each
 * SetColor.
 */
#include "ui/widgets/UISetColor.h"

#include "engine/ui/Image.h"

using namespace engine;

void UISetColor::Start() {
    if (initallySet) SetColor();
}

void UISetColor::SetColor() {
    if (Image* img = target.get()) img->color = colorChange;
    mColorSet = true;
    if (withDelegate) onChange.Invoke();
}

void UISetColor::ResetColor() {
    if (!mColorSet) return;
    // Resetting means white, not the colour the image had before.
    if (Image* img = target.get()) img->color = Color::White();
    mColorSet = false;
    if (withDelegate) onChange.Invoke();
}
