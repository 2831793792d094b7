/*
 * Connects the chest widgets to their slots and releases them again, passing over handles whose
 * widget is gone.
 */
#include "chests/ui/UIChestController.h"

#include "chests/ui/UIChestWidget.h"

void UIChestController::_init() {
    for (auto* list : {&chestWidgets, &freeChestWidgets}) {
        int32_t index = 0;
        for (const auto& widget : *list) {
            if (!widget) continue;
            // Numbering restarts for each list and must precede the two calls below, which work on
            // the numbered widget.
            widget->chestIndex = index++;
            widget->UpdateView();
            widget->Activate();
        }
    }
}

void UIChestController::Deactivate() {
    for (auto* list : {&chestWidgets, &freeChestWidgets})
        for (const auto& widget : *list)
            if (widget) widget->Deactivate();
}
