/*
 * Copies the scroll position one way, from list to slider; the frame update and the binding share
 * one method, which needs both handles set.
 */
#include "ui/widgets/UIEnhancedScrollSlider.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

using namespace engine;

void UIEnhancedScrollSlider::Update() { UpdateSlider(); }

void UIEnhancedScrollSlider::OnValueChanged(Vector2) { UpdateSlider(); }

void UIEnhancedScrollSlider::UpdateSlider() {
    Slider* s = targetSlider.get();
    ScrollRect* r = scrollRect.get();
    if (s && r) s->set_normalizedValue(r->verticalNormalizedPosition());
}
