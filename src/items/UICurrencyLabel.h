#pragma once
// A label of one special currency's amount: written when it is enabled and again on every change
// of the amount while enabled. The counters (RunicDust, EnderPearls, ArtifactDust) share the shape
// it needs: CurrencyUpdated and UIstring.
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

template <class Currency>
class UICurrencyLabel : public engine::Component {
public:
    void OnEnable() override {
        const engine::Action update(this, &UICurrencyLabel::Write);
        Currency::CurrencyUpdated.Remove(update);  // never twice
        Currency::CurrencyUpdated.Add(update);
        Write();
    }
    void OnDisable() override { Currency::CurrencyUpdated.Remove(engine::Action(this, &UICurrencyLabel::Write)); }

protected:
    // The label written to; may be missing.
    virtual engine::Text* Target() const = 0;
    bool WantsUpdate() const override { return false; }

private:
    void Write() {
        if (engine::Text* t = Target()) t->text = Currency::UIstring();
    }
};
