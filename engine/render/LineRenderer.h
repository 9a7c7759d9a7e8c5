#pragma once
// A straight line of some width between two points in the world (a hose, a cable),
// drawn as a thin box that the component keeps stretched between them. Content form:
//   {"type": "LineRenderer", "width": 0.03, "color": "#222222"}
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class MeshRenderer;

class LineRenderer : public Component {
    ENGINE_COMPONENT(LineRenderer)
public:
    float width = 0.03f;
    Color color{0.1f, 0.1f, 0.1f, 1.f};

    void Configure(Fields& f) override;

    // World positions of the two ends.
    void SetPositions(const Vec3& from, const Vec3& to);
    Vec3 start() const { return from_; }
    Vec3 end() const { return to_; }
    // Shown or hidden without losing its ends.
    void SetVisible(bool visible);
    bool visible() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    Ref<GameObject> segment_;
    Vec3 from_{0}, to_{0};
    bool visible_ = true;
};

}  // namespace engine
