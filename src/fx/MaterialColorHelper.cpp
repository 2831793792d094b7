/*
 * Every colour change goes through SetColor, which writes to the material that GetMaterialUsed
 * picks for the current mode. Start remembers the colour it finds, flashes and direct changes
 * write over it, and OnDestroy restores it.
 */
#include "fx/MaterialColorHelper.h"

#include "engine/Material.h"
#include "engine/Renderer.h"

void MaterialColorHelper::Start() {
    // In RendererChange mode this also makes the renderer's instance the standard material.
    if (engine::Material* m = GetMaterialUsed()) {
        m_startColor = m->color;
        m_colorSet = true;
    }
}

void MaterialColorHelper::OnDestroy() {
    // Without a material at the start there is no remembered colour to put back.
    if (!m_colorSet) return;
    SetColor(m_startColor);
    // Tells a flash that is still waiting not to paint DefaultColor over the restored colour.
    m_itemDestroyed = true;
}

engine::Material* MaterialColorHelper::GetMaterialUsed() {
    if (CurrentColorMode == ColorMode::MaterialChange) return StandardMaterial.get();
    if (!MeshMaterialInstance) {
        engine::Renderer* r = MeshRendererInstance.get();
        if (!r) return nullptr;
        // The renderer's own copy, made once: changing it leaves the other users of the shared one alone.
        MeshMaterialInstance = r->sharedMaterial ? std::make_shared<engine::Material>(*r->sharedMaterial)
                                                 : std::make_shared<engine::Material>();
        // The copy starts from the renderer's tint, so that tint is what Start remembers in
        // RendererChange mode.
        MeshMaterialInstance->color = r->color;
        r->sharedMaterial = MeshMaterialInstance;
        StandardMaterial = MeshMaterialInstance;
    }
    return MeshMaterialInstance.get();
}

void MaterialColorHelper::SetColor(engine::Color c) {
    if (engine::Material* m = GetMaterialUsed()) m->color = c;
    if (CurrentColorMode != ColorMode::RendererChange) return;
    engine::Renderer* r = MeshRendererInstance.get();
    if (r && !r->IsBeingDestroyed()) r->color = c;
}

void MaterialColorHelper::ChangeColorForFrame() {
    // A call during a running flash is dropped, not queued.
    if (isChanging) return;
    isChanging = true;
    StartCoroutine(Flash(NewColor));
}

void MaterialColorHelper::ChangeColorForFrame(int index) {
    if (index < 0 || index >= static_cast<int>(NewColorArray.size())) return;
    StartCoroutine(Flash(NewColorArray[static_cast<size_t>(index)]));
}

engine::Routine MaterialColorHelper::Flash(engine::Color c) {
    SetColor(c);
    co_await engine::WaitForSeconds{HitWaitForSeconds};
    // A flash ends on DefaultColor, not on the colour shown before it.
    if (!m_itemDestroyed) SetColor(DefaultColor);
    isChanging = false;
}

void MaterialColorHelper::ChangeColorToNew() {
    if (!IsBeingDestroyed()) SetColor(NewColor);
}

void MaterialColorHelper::ChangeColorToDefault() {
    if (!IsBeingDestroyed()) SetColor(DefaultColor);
}
