#pragma once
// The ender pearls held, wherever the label is placed (the ender store's header).
#include "items/EnderPearls.h"
#include "items/UICurrencyLabel.h"

class UIEnderPearl : public UICurrencyLabel<EnderPearls> {
public:
    engine::Handle<engine::Text> displayText;

    void UpdateCount() {
        if (engine::Text* t = displayText.get()) t->text = EnderPearls::UIstring();
    }

protected:
    engine::Text* Target() const override { return displayText.get(); }
};
