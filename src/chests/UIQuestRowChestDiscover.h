#pragma once
// The chest discovery quest row: the blocks broken toward the next chest out of the goal, tracked
// from the start; it pulses when a block breaks in a biome that does not count. Hidden until
// chest discovery opens, and subscribed to the discovery only while activated.
#include "progression/UIQuestRow.h"

class UIBarFill;
class UIPopColorAnimation;

class UIQuestRowChestDiscover : public UIQuestRow {
public:
    engine::Handle<engine::Image> progressIcon;
    engine::Handle<UIPopColorAnimation> wrongBiomeAni;

    void Init() override;
    void ActivateView() override;
    void DeactivateView() override;
    void UpdateView() override;
    void PulseBiomeError();
    // The blocks counted toward the next chest out of the goal, as text and bar (either may be
    // absent); the discovery panel shows them the same way.
    static void ShowDiscoveryProgress(engine::Text* text, UIBarFill* bar);

    void OnDestroy() override { DeactivateView(); }

private:
    void Subscribe(bool add);
};
