/*
 * Draws a line as a box on a separate scene object, stretched between two stored ends. The setters
 * store their values and then call Apply, which works out whether the box shows and where it lies.
 * Ends set before Awake are kept and take effect once Awake has made the box.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(engine::LineRenderer)

void LineRenderer::Configure(Fields& f) { f("width", width)("color", color); }

void LineRenderer::Awake() {
    GameObject* go = scene()->CreateGameObject(gameObject()->name() + "Segment");
    auto* mesh = go->AddComponent<MeshRenderer>();
    mesh->SetMesh(PrimitiveType::Box);
    mesh->SetSharedMaterial(Material::Make(color));
    go->SetLayer(gameObject()->layer());
    segment_ = go;
    Apply();
}

void LineRenderer::OnEnable() { Apply(); }

void LineRenderer::OnDisable() {
    // visible_ stays as it was, so OnEnable can bring the line back.
    if (segment_) segment_->SetActive(false);
}

void LineRenderer::OnDestroy() {
    if (segment_) Destroy(segment_.get());
}

void LineRenderer::SetPositions(const Vec3& from, const Vec3& to) {
    from_ = from;
    to_ = to;
    Apply();
}

void LineRenderer::SetVisible(bool visible) {
    visible_ = visible;
    Apply();
}

bool LineRenderer::visible() const { return visible_ && segment_ && segment_->activeSelf(); }

void LineRenderer::Apply() {
    if (!segment_) return;
    const Vec3 d = to_ - from_;
    const float length = glm::length(d);
    // The length test also keeps the division below from running on coinciding ends.
    const bool show = visible_ && isActiveAndEnabled() && length > 1e-4f;
    segment_->SetActive(show);
    if (!show) return;
    Transform* t = segment_->transform();
    t->SetPosition((from_ + to_) * 0.5f);
    const Vec3 dir = d / length;
    // A line straight up or down needs another up to turn by.
    t->SetRotation(math::LookRotation(dir, std::abs(dir.y) > 0.99f ? Vec3{0, 0, 1} : math::Up));
    // The box is 1 m a side, so its z scale is the length itself: ends 4 m apart give 4.
    t->SetLocalScale({width, width, length});
}

}  // namespace engine
