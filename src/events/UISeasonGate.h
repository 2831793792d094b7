#pragma once
// Two gates that show or hide a piece of the interface (a menu button, mostly) by the special
// event in play, once the normal chests are open: UISeasonGate opens during one or two chosen
// events (or any), UIBadgeSeasonGate during one chosen event (or any) and also whenever a badge
// track waits to be claimed. With checkFurance they stay shut until the furnace is open (the
// badge gate still opens for an unclaimed track). They look again at every event update,
// tutorial change and biome change, the badge gate also after a claim.
#include "engine/Object.h"
#include "events/SpecialEvent.h"

class UISeasonGateBase : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;  // its own object when not set
    bool activeInAnySeason = false;
    bool checkFurance = false;
    SpecialEvent activeDuringSeason = SpecialEvent::None;

    void SetupEventSubs();
    void CheckGate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
    // Open by the event in play, before the furnace rule.
    virtual bool OpenForSeason() const;
    // Open whatever the season and furnace say.
    virtual bool ForcedOpen() const { return false; }
    virtual void Subscribe(bool add);
};

class UISeasonGate : public UISeasonGateBase {
public:
    SpecialEvent secondaryActiveSeason = SpecialEvent::None;

protected:
    bool OpenForSeason() const override;
};

class UIBadgeSeasonGate : public UISeasonGateBase {
protected:
    bool ForcedOpen() const override;
    void Subscribe(bool add) override;
};
