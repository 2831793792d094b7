#pragma once
// Button actions of the store's layout around the offerwall: a control shown only once the runic
// machine is open, the offerwall itself, and the way to the runic machine's tab. Main thread only.
#include "engine/Object.h"

class UIOfferwallHelper : public engine::Component {
public:
    // The tab of the equipment menu that holds the runic machine.
    static constexpr int kRuneMenuTab = 3;

    engine::Handle<engine::GameObject> TriggerEnabledObject;

    // Shows TriggerEnabledObject exactly while the runic machine is open.
    void CheckEnabledTrigger();
    void ShowOfferwall();
    // The equipment menu on the runic machine's tab.
    void ShowRueMenu();

    void OnEnable() override { CheckEnabledTrigger(); }

protected:
    bool WantsUpdate() const override { return false; }
};
