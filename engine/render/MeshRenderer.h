#pragma once
// Draws a mesh at its object's transform with one material per submesh (the whole mesh
// is one submesh, so the first material is the one that shows). Content form:
//   {"type": "MeshRenderer", "mesh": "Box", "color": "#cc3333"}
//   {"type": "MeshRenderer", "mesh": "Models/Chair.gltf", "materials": [{"texture": "Textures/Wood.png"}]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer();

    void Configure(Fields& f) override;

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetMesh(PrimitiveType type) { mesh_ = Mesh::Primitive(type); }

    // Shared: changes reach every renderer holding the same material.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    // This renderer's own copy, made on first use, so changing it touches no other renderer.
    Material& material();
    // A colour of this renderer's own material by its shader property's name ("_Color",
    // "_EmissionColor"); false, changing nothing, for a name the shader does not have.
    bool SetColorProperty(std::string_view property, const Color& value);

    // The mesh's box in world space (the local box carried through the object's transform).
    Bounds bounds() const;
    Bounds localBounds() const { return mesh_ ? mesh_->bounds() : Bounds{}; }

    bool castShadows = true;  // kept for content; this renderer draws no shadows

protected:
    // Joins the scene's registry of its type while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownMaterial_ = false;
};

}  // namespace engine
