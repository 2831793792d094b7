#include "ui/widgets/UIBarFill.h"

#include "core/ResourceManager.h"
#include "engine/ui/Image.h"

using namespace engine;

Color UIBarFill::Midway() const {
    return customColorScheme ? midwayColor : ResourceManager::progressBarMidway;
}

Color UIBarFill::Full() const {
    return customColorScheme ? fullColor : ResourceManager::progressBarFull;
}

void UIBarFill::Awake() {
    colorSetAsFull = false;
    if (barImage) barImage->color = Midway();
}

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
