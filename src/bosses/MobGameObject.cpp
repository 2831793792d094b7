#include "bosses/MobGameObject.h"

#include <string>

#include "core/StandInCalls.h"

std::vector<engine::GameObject*> MobGameObject::MobsOnScreen() {
    std::vector<engine::GameObject*> out;
    for (MobGameObject* mob : engine::Object::FindObjectsOfType<MobGameObject>())
        if (mob->gameObject()->CompareTag(kTag)) out.push_back(mob->gameObject());
    return out;
}

void MobGameObject::EndMobAndAward(engine::Vector2, int32_t additionalDrop) {
    TW_STAND_IN("MobGameObject.EndMobAndAward", std::to_string(additionalDrop));
    engine::Object::Destroy(gameObject());
}
