/*
 * Keeps a grid mesh and a wave material in step with the component's public settings. OnEnable
 * finds the renderer and mesh filter, takes over the renderer's sorting values and forces a full
 * apply. After that Update compares the settings with applied_, the snapshot of the last pass, and
 * a difference leads to Apply, which writes the shader values and the sorting and rebuilds the
 * grid. Prepare has to run before mesh or material is touched, so Apply calls it as well.
 */
#include "fx/WavySprite.h"

#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

void WavySprite::Awake() { Instance.ClaimLast(this); }

void WavySprite::OnEnable() {
    renderer_ = GetComponent<engine::Renderer>();
    holder_ = GetComponent<engine::MeshFilter>();
    Prepare();
    // The renderer's sorting values win over the fields. They are read before Apply, which would
    // otherwise write the fields over them.
    if (engine::Renderer* r = renderer_.get()) {
        sortingLayer = r->sortingLayerName;
        orderInLayer = r->sortingOrder;
    }
    Apply(true);
    if (meshToShow) StartCoroutine(ShowAtEndOfFrame());
}

engine::Routine WavySprite::ShowAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // Looked up after the wait, because the renderer may be gone by then.
    if (engine::Renderer* r = meshToShow.get()) r->set_enabled(true);
}

// Creates only what is missing, so repeated calls keep the same mesh and material.
void WavySprite::Prepare() {
    engine::MeshFilter* holder = holder_.get();
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>();
        mesh->name = "WavySpriteMesh";
        mesh->vertices.reserve(kListRoom);
        mesh->uv.reserve(kListRoom);
        mesh->colors.reserve(kListRoom);
        // A mesh the holder had goes, and the new one takes its place.
        if (holder) holder->sharedMesh = mesh;
    }
    if (!material) {
        material = std::make_shared<engine::Material>();
        material->name = "WavySpriteMaterial";  // drawn by the kShader wave shader
        if (engine::Renderer* r = renderer_.get(); r && !r->sharedMaterial) r->sharedMaterial = material;
    }
}

WavySprite::Applied WavySprite::Wanted() const {
    // The texture is compared by pointer, the other settings by value.
    return {texture, divisionsX, divisionsY, waveDirection, staticSide, waveFrequency, waveForce, waveSpeed, sortingLayer, orderInLayer};
}

void WavySprite::Update() {
    if (Wanted() != applied_) Apply(false);
}

void WavySprite::Apply(bool force) {
    Prepare();
    const Applied want = Wanted();
    // The defaults in applied_ can equal real settings, such as Vertical and Bottom, so the first
    // pass writes everything without comparing.
    const bool first = force || !everApplied_;
    if (first || want.waveDirection != applied_.waveDirection)
        material->SetFloat("_WaveDirection", waveDirection == waveDirections::Vertical ? 0.0f : 1.0f);
    // The value sent is not the enum's own number: Top is 0 in the enum and goes out as 1, while
    // None is 4 and goes out as 0.
    if (first || want.staticSide != applied_.staticSide) {
        float side = 0;
        switch (staticSide) {
        case objSides::Top: side = 1; break;
        case objSides::Right: side = 2; break;
        case objSides::Bottom: side = 3; break;
        case objSides::Left: side = 4; break;
        case objSides::None: side = 0; break;
        }
        material->SetFloat("_StaticSide", side);
    }
    material->SetFloat("_WaveFrequency", waveFrequency);
    material->SetFloat("_WaveForce", waveForce);
    material->SetFloat("_WaveSpeed", waveSpeed);
    if (first || want.texture != applied_.texture) {
        material->mainTexture = texture ? texture->name : std::string();
        // The longer side becomes 1 and the other follows the aspect: 200 by 100 pixels gives 1 by
        // 0.5. A missing or empty texture gives a unit square.
        if (!texture || texture->height <= 0 || texture->width <= 0) {
            meshWidth = meshHeight = 1;
        } else if (texture->width > texture->height) {
            meshWidth = 1;
            meshHeight = static_cast<float>(texture->height) / static_cast<float>(texture->width);
        } else {
            meshWidth = static_cast<float>(texture->width) / static_cast<float>(texture->height);
            meshHeight = 1;
        }
    }
    engine::Renderer* r = renderer_.get();
    if (r && (first || want.sortingLayer != applied_.sortingLayer || want.orderInLayer != applied_.orderInLayer)) {
        r->sortingLayerName = sortingLayer;
        r->sortingOrder = orderInLayer;
    }
    applied_ = want;
    everApplied_ = true;
    BuildMesh();
}

void WavySprite::BuildMesh() {
    // Divisions are the inner grid lines: 10 gives 12 vertices and 11 cells along an axis. With
    // fewer than 2 vertices there is no cell, and a count of 1 would make u or v divide by zero.
    const int nx = divisionsX + 2, ny = divisionsY + 2;
    mesh->vertices.clear();
    mesh->uv.clear();
    mesh->colors.clear();
    if (nx < 2 || ny < 2) {
        mesh->triangles.clear();
        return;
    }
    // Room for a cell per vertex; the cells fill it from the front and the rest stays zero.
    mesh->triangles.assign(static_cast<size_t>(nx) * static_cast<size_t>(ny) * 6, 0);
    size_t t = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(nx - 1);
            const float v = static_cast<float>(j) / static_cast<float>(ny - 1);
            mesh->vertices.push_back({(u - 0.5f) * meshWidth, v * meshHeight, 0});
            mesh->uv.push_back({u, v});
            // Each vertex past the first row and column closes the cell to its lower left.
            if (i == 0 || j == 0) continue;
            auto at = [nx](int ci, int cj) { return static_cast<int32_t>(cj * nx + ci); };
            // Two triangles share the cell's diagonal. With nx = 12, vertex (1, 1) writes 0, 12,
            // 13 and 13, 1, 0.
            for (int32_t index : {at(i - 1, j - 1), at(i - 1, j), at(i, j), at(i, j), at(i, j - 1), at(i - 1, j - 1)})
                mesh->triangles[t++] = index;
        }
}
