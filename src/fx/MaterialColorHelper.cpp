#include "fx/MaterialColorHelper.h"

#include "engine/Renderer.h"

void MaterialColorHelper::ChangeColorToDefault() {
    if (IsBeingDestroyed()) return;
    engine::Renderer* r = MeshRendererInstance.get();
    if (r && !r->IsBeingDestroyed()) r->color = DefaultColor;
}
