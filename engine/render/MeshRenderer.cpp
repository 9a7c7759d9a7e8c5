/*
 * Keeps the mesh and materials an object is drawn with, and fills them from content fields. The
 * constructor starts with a box and one default material, and the setters never leave the list
 * empty, so the rest of the code takes the first material without checking. Enabled renderers sit
 * in the registry that Renderer::Render walks.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::OnEnable() { Registry<MeshRenderer>::Join(this); }
void MeshRenderer::OnDisable() { Registry<MeshRenderer>::Leave(this); }

MeshRenderer::MeshRenderer() : mesh_(Mesh::Primitive(PrimitiveType::Box)), materials_{std::make_shared<Material>()} {}

void MeshRenderer::Configure(Fields& f) {
    std::string meshName;
    f("mesh", meshName);
    if (!meshName.empty()) {
        // An unknown name leaves the current mesh in place.
        if (auto m = Mesh::Find(meshName)) mesh_ = std::move(m);
    }
    if (f.Has("materials")) {
        std::vector<Material> list;
        f("materials", list);
        if (!list.empty()) {
            materials_.clear();
            for (auto& m : list) materials_.push_back(std::make_shared<Material>(std::move(m)));
        }
    }
    // Shortcuts for the common single-material case.
    if (f.Has("material")) {
        Material m;
        f("material", m);
        materials_.front() = std::make_shared<Material>(std::move(m));
    }
    // The shortcuts come after "materials" and "material", so a "color" beside a "material"
    // overrides that material's own colour.
    if (f.Has("color")) f("color", materials_.front()->color);
    if (f.Has("texture")) f("texture", materials_.front()->texture);
    if (f.Has("tiling")) f("tiling", materials_.front()->tiling);
    if (f.Has("emission")) f("emission", materials_.front()->emission);
    f("castShadows", castShadows);
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const { return materials_.front(); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    // Null becomes a default material, which keeps the list filled. Clearing ownMaterial_ makes
    // the next material() call copy before anything is changed.
    materials_.front() = m ? std::move(m) : std::make_shared<Material>();
    ownMaterial_ = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    // Null entries are removed, so the materials after them move up.
    std::erase(m, nullptr);
    materials_ = m.empty() ? std::vector{std::make_shared<Material>()} : std::move(m);
    ownMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        materials_.front() = std::make_shared<Material>(*materials_.front());
        ownMaterial_ = true;
    }
    return *materials_.front();
}

bool MeshRenderer::SetColorProperty(std::string_view property, const Color& value) {
    // material() is called only once a name has matched, so an unknown name does not even make the
    // private copy.
    if (property == "_Color") material().color = value;
    else if (property == "_EmissionColor") material().emission = value;
    else return false;
    return true;
}

Bounds MeshRenderer::bounds() const {
    const Bounds local = localBounds();
    const Mat4 m = transform()->localToWorldMatrix();
    Bounds out{Vec3(m * Vec4(local.center, 1)), Vec3{0}};
    const Vec3 lo = local.min(), hi = local.max();
    bool first = true;
    // The three bits of i pick low or high per axis: i = 5 (binary 101) gives hi.x, lo.y, hi.z.
    // All eight corners are needed because a rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vec3 w = Vec3(m * Vec4(corner, 1));
        if (first) {
            // The box starts at the first corner with no size, so it grows around the corners
            // alone.
            out = {w, Vec3{0}};
            first = false;
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}

}  // namespace engine
