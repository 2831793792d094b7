/*
 * Shows the baked potato's picture and, when EndAnimation is called, breaks the blocks, sets off
 * the explosion and tells the ability that it is complete.
 */
#include "abilities/PotatoPrepped.h"

#include "abilities/AbilityArt.h"
#include "abilities/AbilityController.h"
#include "abilities/ExpandingExplosionAbility.h"
#include "engine/CameraShaker.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "mining/BlockLevelManager.h"

void PotatoPrepped::Start() {
    if (!pictureRenderer) return;
    pictureRenderer->sprite = AbilityArt::ObjectPath(picture);
    pictureRenderer->color = color;
}

// Done here rather than in EndAnimation, so the screens are released however the object goes.
void PotatoPrepped::OnDestroy() { ExpandingExplosionAbility::ReleaseScreens(); }

void PotatoPrepped::EndAnimation() {
    // A repeated call must not break the blocks or complete the ability twice.
    if (ended_) return;
    ended_ = true;
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(3.0f, 16.29f, 0.5f, 0.5f, {0.37f, 0.15f, 0}, {0, 0, 0});
    BlockLevelManager::BreakBlocks(AmountOfBlocksToBreak, 0.0f, true, kBlockTag, true);
    if (explosionTemplate) {
        engine::GameObject* boom = engine::GameObject::Instantiate(*explosionTemplate);
        boom->transform()->set_position(transform()->position());
        engine::Object::Destroy(boom, 2.0f);
    }
    // Only the picture goes now; the object itself lingers 3 s, longer than the explosion's 2 s.
    if (pictureRenderer) pictureRenderer->set_enabled(false);
    if (auto* potato = AbilityController::GetAbility<ExpandingExplosionAbility>(AbilityType::Potato)) potato->CompleteAbility();
    engine::Object::Destroy(gameObject(), 3.0f);
}
