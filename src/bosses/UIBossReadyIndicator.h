#pragma once
// Views that show an object while a boss is ready: the ready badge, and the summon button that
// brings Meatloaf at once (placed nowhere for now).
#include "engine/Object.h"

class UIBossReadyIndicator : public engine::Component {
public:
    engine::Handle<engine::GameObject> indicator;

    void UpdateView();
    void Start() override;
    void OnEnable() override { UpdateView(); }
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class UIBossSummonButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> displayRoot;

    void UpdateView();
    void OnButtonPress();
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ShowDisplay();
    void OnBossStarted(class BossScript*) { UpdateView(); }
    void Subscribe(bool add);
};
