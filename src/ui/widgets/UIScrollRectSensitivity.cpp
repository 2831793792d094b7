/*
 * Awake looks for a ScrollRect on this object only when none was assigned.
 */
#include "ui/widgets/UIScrollRectSensitivity.h"

#include "engine/ui/ScrollRect.h"

void UIScrollRectSensitivity::Awake() {
    if (!targetRect) targetRect = GetComponent<engine::ScrollRect>();
}
