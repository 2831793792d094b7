/*
 * Builds the pieces that popup screens are put together from and hands back raw pointers to them.
 * BuildPopup comes first and gives the panel that TextAt then fills, while ShowChest works on an
 * image the caller already has. The popup root is returned inactive, so the caller must activate
 * it once its parts are wired.
 */
#include "pickaxes/PickaxeTemplates.h"

#include "chests/ChestController.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"

using namespace engine;

PickaxeTemplates::Popup PickaxeTemplates::BuildPopup(Transform* parent, const std::string& screenName, float width,
                                                     float height) {
    Popup out;
    out.root = ScreenTemplates::ScreenRoot(parent, screenName, false);
    out.root->SetActive(false);
    GameObject* shade = ScreenTemplates::Panel(out.root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    // A tap beside the panel closes the popup, as the back key does.
    shade->AddComponent<Button>()->onClick.Add(Action::Anonymous([] {
        if (UIScreenManager* m = UIScreenManager::Instance.get()) m->Back();
    }));
    out.panel = ScreenTemplates::Panel(out.root->transform(), "Panel", 0, 0, width, height);
    out.panel->GetComponent<Image>()->color = PopupLook::kPanel;
    // The group sits on the panel and not on the root, so fading it leaves the shade's own colour
    // alone.
    out.fade = out.panel->AddComponent<CanvasGroup>();
    return out;
}

Text* PickaxeTemplates::TextAt(GameObject* panel, const std::string& name, int fontSize, float y, float width, float height) {
    GameObject* go = ScreenTemplates::Label(panel->transform(), name, "", fontSize);
    // Its text is set in code: no term may ever write over it.
    Object::DestroyImmediate(go->GetComponent<Localize>());
    ScreenTemplates::Place(go, {0.5f, 0.5f}, {0, y}, {width, height});
    return go->GetComponent<Text>();
}

void PickaxeTemplates::ShowChest(Image* image, ChestSize size) {
    if (!image) return;
    ChestController* chests = ChestController::instance();
    const auto* sprite = chests ? chests->GetDisplayDataForSize(size).sprite.get() : nullptr;
    // The image holds a sprite name, so a missing controller or sprite clears it and no earlier
    // picture stays behind.
    image->sprite = sprite ? sprite->name : std::string();
    // Set on both paths, because a reused image may still carry the brown of the box.
    image->color = sprite ? Color::White() : Color{0.55f, 0.38f, 0.2f, 1};
}
