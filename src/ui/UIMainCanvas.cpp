#include "ui/UIMainCanvas.h"

#include "engine/SingleInstance.h"

UIMainCanvas* UIMainCanvas::instance = nullptr;

void UIMainCanvas::Awake() {
    if (!engine::ClaimInstance(instance, this)) {
        engine::Object::Destroy(this);
        return;
    }
}

void UIMainCanvas::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}
