#pragma once
// The runic store tab of the store and its free gift button. Not built yet: no tab exists
// (Instance gives none), so the runic gift tutorial keeps waiting for it; the members are the ones
// the tutorial uses.
#include "core/StandInCalls.h"
#include "engine/Object.h"

// The free gift of runic in the runic store: hidden once claimed and when pressed.
class UIRunicStoreGift : public engine::Component {
public:
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};

class UIRunicStoreTab : public engine::Component {
public:
    engine::Handle<UIRunicStoreGift> FreeRunicButton;

    static UIRunicStoreTab* Instance() {
        TW_STAND_IN("UIRunicStoreTab.Instance");
        return nullptr;
    }
};
