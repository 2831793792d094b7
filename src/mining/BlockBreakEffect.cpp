#include "mining/BlockBreakEffect.h"

#include "engine/Resources.h"

void BlockBreakEffect::RegisterPlaceholderTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("ExplodeCubes", parent);
        go->AddComponent<BlockBreakEffect>();
        return go;
    });
}
