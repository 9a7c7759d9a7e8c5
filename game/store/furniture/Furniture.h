#pragma once
// A piece the player buys and places (cupboards, cooking machines, decorations). It is
// not carried in the hand but moved in placement mode: it floats in front of the player
// (FixedReferencedPosition does that), shows the placing colour that says whether it may
// stand where it is, and is fixed in place with PLACE. Each physics step checks that it
// is inside the shop (walls around a floor piece, a wall beside a wall piece, a surface
// under a flat-surface piece, a ceiling above a ceiling piece), inside a special space
// it is restricted to, and that it overlaps nothing but floor and zones.
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/events/Event.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/tween/Tween.h"
#include "game/flow/ISavable.h"
#include "game/interaction/GrabbedObject.h"
#include "game/store/furniture/FurnitureSpaces.h"

namespace engine {
class Collider;
struct Material;
}  // namespace engine

namespace game {

class FurnitureData;
class MaterialSaver;

class Furniture : public GrabbedObject, public ISavable, public engine::PhysicsListener {
    ENGINE_COMPONENT(Furniture)
public:
    static constexpr int FloorLayer = 11;
    static constexpr int WallLayer = 12;
    static constexpr int SpecialSpaceLayer = 22;
    static constexpr engine::LayerMask WallMask = 1u << 12;
    static constexpr engine::LayerMask WallLayerMask = 1u << 12;
    static constexpr engine::LayerMask FlatSurfaceMask = 1u << 20;
    static constexpr engine::LayerMask CeilingMask = 1u << 21;
    static constexpr engine::LayerMask SpecialSpaceMask = 1u << 22;
    // Forward, left, right, back, down: the directions of the inside-shop rays.
    static const std::array<engine::Vec3, 5> checkVectors;
    static const engine::Vec3 onlyUpVector;
    // The special-space overlap query writes here (emptied before each query).
    static std::array<engine::Collider*, 32> buffer;
    // A piece has been placed.
    static inline engine::Event<Furniture*> OnPlace;

    std::vector<engine::Ref<MaterialSaver>> rends;
    // Parts shown only while the piece is being placed.
    std::vector<engine::Ref<engine::MeshRenderer>> PlacingHintRenderers;
    bool canPlace = true;
    bool checkingStay = false;
    float checkHeight = 1;
    std::vector<ActionType> RotateActions{ActionType::ROTATE_LEFT, ActionType::ROTATE_RIGHT};
    // The yaw the last rotation aims at; none before the first. It outlives a placement,
    // so turning a piece again goes on from where the last turn was aimed.
    std::optional<float> newAngle;
    engine::Tween tw;
    int furnitureId = -1;
    const FurnitureData* furnitureData = nullptr;
    bool blockMoving = false;
    // The surface layers the piece may stand on; their mask picks the inside-shop test.
    engine::LayerMask AllowedPlacing = 0;
    bool checkOnTriggerStay = true;
    // The kinds of special space the piece must stand in; empty: anywhere.
    std::vector<SpecialSpaceTypes> allowedSpaces;
    // Shown while the piece cannot be placed where it is.
    engine::Ref<engine::GameObject> placingAreaTip;
    bool insideShop = false;
    bool insideSpecialSpace = false;

    // "furnitureData" names the catalogue entry by its product id; "AllowedPlacing" takes a
    // mask or a list of layer names or numbers.
    void Configure(engine::Fields& f) override;
    bool IsFurniture() const override { return true; }

    int FurnitureId() const { return furnitureId; }
    void SetFurnitureId(int id) { furnitureId = id; }
    bool BlockMoving() const { return blockMoving; }
    void SetBlockMoving(bool value) { blockMoving = value; }
    void BlockCanInteract() { CanInteract = false; }
    void UnlockCanInteract() { CanInteract = true; }

    void OnInteractionAction(InteractionSystem* context) override;
    std::vector<const ActionData*> GetAvailableActions(InteractionSystem* context) override;
    void PerformAction(ActionType type) override;
    void SaveData(bool /*force*/) override {}
    virtual engine::LayerMask GetWallLayerMask() const { return WallLayerMask; }
    // Rays from the pivot raised by checkHeight in all five check directions, 100 long.
    virtual bool CheckInsideShop();
    virtual void ShowForPlacing();
    void SetOnPlace() override;
    virtual void OnSpawnedForPlacement() {}

    // Placement mode for this piece (new: it came out of a box); nothing while it is moved.
    void StartMoving(bool newF);
    void ShowCanPlace();
    void ChangeMaterial(const std::shared_ptr<engine::Material>& material);
    static bool CheckInsideShop(Furniture* piece);
    static bool CheckInsideSpecialSpace(Furniture* piece);
    static void ClearBuffer();

    // Where saves put the piece: while it is being moved, where it stood before the move
    // (a floating pose would come back overlapping walls or other pieces); otherwise where
    // it is.
    engine::Vec3 SavedPosition() const;
    engine::Vec3 SavedEulerAngles() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override { Touched(other); }
    void OnTriggerStay(engine::Collider* other) override { Touched(other); }

private:
    void Touched(engine::Collider* other);
    void SetCanPlace(bool value);
    void ShowPlacingHints(bool show);
    // The result of the last physics step's checks, applied once the frame's steps are done
    // so that the colour and the buttons change only when the result does.
    bool stepCanPlace_ = true;
    // The colliders placement turned into triggers, with what they were.
    std::vector<std::pair<engine::Ref<engine::Collider>, bool>> triggerSwitched_;
    std::optional<std::pair<engine::Vec3, engine::Quat>> poseBeforeMove_;
};

}  // namespace game
