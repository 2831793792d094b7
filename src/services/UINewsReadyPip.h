#pragma once
// The attention dot on a menu button: lit while there is unread news, a gift in the inbox or an
// uncollected seasonal badge reward, for the sources it watches. The inbox and badge flags are
// only ever set; they clear when the dot is made again.
#include "engine/Object.h"

class UINewsReadyPip : public engine::Component {
public:
    engine::Handle<engine::GameObject> targetGO;
    bool useNews = false, useInbox = false, useSeasonalBadge = false;
    bool dontShowDuringBeta = false;
    bool news = false, inbox = false, badge = false;

    void Start() override;
    void OnDestroy() override;
    void UpdateView();
    void OnNewsReceived();
    void OnInventoryGet();
    void OnBadgeLevelUp();

private:
    void Subscribe(bool on);
};
