#pragma once
// Keeps exactly one object per id alive across scene switches.
#include <string>
#include <unordered_map>

#include "engine/Object.h"

class SingletonGameobjectHelper : public engine::Component {
public:
    std::string id;
    static std::unordered_map<std::string, engine::Handle<engine::GameObject>> s_singletons;

    // The id is scene data: set it before the object wakes (create the object inactive, set the
    // id, then activate it).
    void Awake() override;
    void OnDestroy() override;
};
