#pragma once
// The mobs' object templates, built in code until art exists: each kind of the catalogue is a
// shape in its colour over the field with the 2D collider taps hit ("Mobs/<MobType>"), and the
// end effects are a short burst, some carrying a kill's special reward ("Mobs/Effects/<name>").
class MobTemplates {
public:
    static constexpr const char* kPathPrefix = "Mobs/";
    static constexpr const char* kEffectsPrefix = "Mobs/Effects/";
    static constexpr float kBurstSeconds = 0.6f;

    static void Register();
};
