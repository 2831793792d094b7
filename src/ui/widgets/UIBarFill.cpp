#include "ui/widgets/UIBarFill.h"

#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

Color UIBarFill::Midway() const {
    return customColorScheme ? midwayColor : ResourceManager::progressBarMidway;
}

Color UIBarFill::Full() const {
    return customColorScheme ? fullColor : ResourceManager::progressBarFull;
}

void UIBarFill::StartNotFull() {
    colorSetAsFull = false;
    if (barImage) barImage->color = Midway();
}

void UIBarFill::Awake() { StartNotFull(); }

void UIBarFill::SetBarFillPercent(float percentFull) {
    percentFull = Mathf::Clamp01(percentFull);
    Image* bar = barImage.get();
    if (!bar) return;
    bar->fillAmount = percentFull;
    if (percentFull == 1 && !colorSetAsFull) {
        bar->color = Full();
        colorSetAsFull = true;
    } else if (percentFull < 1 && colorSetAsFull) {
        bar->color = Midway();
        colorSetAsFull = false;
    }
}

UIBarFill* UIBarFill::Create(Transform* track, Color midway, Color full) {
    GameObject* fill = ScreenTemplates::Panel(track, "Fill", 0, 0, 0, 0);
    RectOf(fill)->SetAnchors({0, 0}, {1, 1});
    auto* image = fill->GetComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillAmount = 0;
    image->raycastTarget = false;
    auto* bar = fill->AddComponent<UIBarFill>();
    bar->barImage = image;
    bar->customColorScheme = true;
    bar->midwayColor = midway;
    bar->fullColor = full;
    // On a shown screen the bar woke before it had its image and colours; until it is once full
    // it would keep the panel's white, the colour of the label over it.
    bar->StartNotFull();
    return bar;
}
