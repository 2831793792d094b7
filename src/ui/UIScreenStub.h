#pragma once
// A screen with nothing but a close action.
#include "ui/UIScreenManager.h"

class UIScreenStub : public UIScreenManager::UIScreen {
public:
    void HideDestroy() { RemoveSelf(); }
};
