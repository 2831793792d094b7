/*
 * Awake claims the single instance or destroys this component; OnDestroy releases the claim.
 */
#include "ui/UIMainCanvas.h"


engine::SingleInstance<UIMainCanvas> UIMainCanvas::instance;

void UIMainCanvas::Awake() {
    if (!instance.ClaimFirst(this)) {
        engine::Object::Destroy(this);
        return;
    }
}

void UIMainCanvas::OnDestroy() {
    instance.Release(this);
}
