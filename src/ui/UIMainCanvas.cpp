#include "ui/UIMainCanvas.h"

UIMainCanvas* UIMainCanvas::instance = nullptr;

void UIMainCanvas::Awake() {
    if (instance && instance != this && instance->IsAlive()) {
        engine::Object::Destroy(this);
        return;
    }
    instance = this;
}

void UIMainCanvas::OnDestroy() {
    if (instance == this) instance = nullptr;
}
