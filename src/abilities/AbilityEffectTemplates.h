#pragma once
// The templates of the abilities' scene effects, with placeholder looks: shapes in colours drawn by
// the world renderer, clips whose events carry the effects' logic, generated sounds. Registered
// with the abilities' resources at boot.
class AbilityEffectTemplates {
public:
    static void Register();
};
