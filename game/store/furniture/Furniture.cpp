/*
 * Carries a piece of furniture through a move, from being picked up to being put down, and decides
 * where it may stand. StartMoving keeps the old pose and hands the piece to the interaction system
 * and the furniture manager; ShowForPlacing prepares its look, colliders and body. From then on
 * FixedUpdate works out a verdict, Touched can turn it down, and Update publishes it through
 * SetCanPlace. SetOnPlace undoes the preparation, saves the piece and tells the listeners.
 */
#include "game/store/furniture/Furniture.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/catalogue/Catalogue.h"
#include "game/catalogue/FurnitureData.h"
#include "game/interaction/InteractionSystem.h"
#include "game/scene/MaterialSaver.h"
#include "game/store/furniture/FixedReferencedPosition.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/premises/Environment.h"

namespace game {

ENGINE_REGISTER_COMPONENT(game::Furniture)

const std::array<engine::Vec3, 5> Furniture::checkVectors = {engine::Vec3{0, 0, 1}, engine::Vec3{-1, 0, 0},
                                                             engine::Vec3{1, 0, 0}, engine::Vec3{0, 0, -1},
                                                             engine::Vec3{0, -1, 0}};
const engine::Vec3 Furniture::onlyUpVector{0, 1, 0};
// Shared by all pieces, so its contents count only until the next special space check.
std::array<engine::Collider*, 32> Furniture::buffer{};

namespace {
// Indices into checkVectors; the order there and here must stay the same.
constexpr int kForward = 0, kLeft = 1, kRight = 2, kBack = 3, kDown = 4;

// A bare number is the mask itself, while numbers in an array are layers: 12 sets bits 2 and 3,
// but [12] sets bit 12. Unknown layers are logged and skipped, and a value that is neither number
// nor array gives an empty mask.
engine::LayerMask ReadMask(const nlohmann::json& j, std::string_view owner) {
    if (j.is_number_unsigned() || j.is_number_integer()) return j.get<engine::LayerMask>();
    engine::LayerMask mask = 0;
    for (const auto& layer : j.is_array() ? j : nlohmann::json::array()) {
        int number = -1;
        if (layer.is_number_integer()) number = layer.get<int>();
        else if (layer.is_string()) number = engine::Layers::NameToLayer(layer.get<std::string>());
        if (number < 0 || number >= engine::Layers::Count)
            engine::Log::Error("{}: AllowedPlacing names no layer {}", owner, layer.dump());
        else mask |= engine::Layers::Bit(number);
    }
    return mask;
}

bool Ray(const engine::Vec3& from, const engine::Vec3& dir, float length, engine::LayerMask mask) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(from, dir, hit, length, mask);
}
}  // namespace

void Furniture::Configure(engine::Fields& f) {
    GrabbedObject::Configure(f);
    int dataId = -1;
    std::vector<std::string> rotate;
    f("furnitureData", dataId)("furnitureId", furnitureId)("blockMoving", blockMoving)(
        "PlacingHintRenderers", PlacingHintRenderers)("checkHeight", checkHeight)("RotateActions", RotateActions)(
        "checkOnTriggerStay", checkOnTriggerStay)("allowedSpaces", allowedSpaces)("placingAreaTip", placingAreaTip);
    // Read from the raw data because it comes in several forms; without the key the present mask
    // stays.
    if (f.Has("AllowedPlacing")) AllowedPlacing = ReadMask(f.Raw()["AllowedPlacing"], gameObject()->name());
    if (dataId < 0) return;
    furnitureData = Catalogue::Main().GetFurnitureData(dataId);
    if (!furnitureData) engine::Log::Error("furniture {}: no furniture with id {}", gameObject()->name(), dataId);
}

void Furniture::Awake() {
    GrabbedObject::Awake();
    if (placingAreaTip) {
        engine::Log::Info("furniture: {} placingAreaTip setactive false", gameObject()->name());
        placingAreaTip->SetActive(false);
    }
}

// ---- moving -------------------------------------------------------------------------------------

void Furniture::StartMoving(bool newF) {
    // A second start during a move would overwrite the kept pose with one from midway.
    if (grabbed) return;
    poseBeforeMove_.reset();
    // A new piece has no earlier pose to keep.
    if (!newF) poseBeforeMove_.emplace(transform()->position(), transform()->rotation());
    grabbed = true;
    ReadyForInteraction = false;
    CanInteract = false;
    if (InteractionSystem* system = InteractionSystem::Instance()) system->GrabObject(this, false, false);
    if (FurnitureManager* manager = FurnitureManager::Instance()) manager->SetFurnitureMoving(this, newF);
}

void Furniture::OnInteractionAction(InteractionSystem*) {
    if (!blockMoving) StartMoving(false);
}

std::vector<const ActionData*> Furniture::GetAvailableActions(InteractionSystem* context) {
    std::vector<const ActionData*> list;
    if (!grabbed || !context) return list;
    for (const ActionType type : RotateActions)
        if (const ActionData* action = context->GetAction(type)) list.push_back(action);
    if (canPlace)
        if (const ActionData* place = context->GetAction(ActionType::PLACE)) list.push_back(place);
    return list;
}

void Furniture::PerformAction(ActionType type) {
    float turn = 0;
    if (type == ActionType::ROTATE_RIGHT) turn = 90;
    else if (type == ActionType::ROTATE_LEFT) turn = -90;
    else return;
    // Builds on the angle the last turn was heading for. Two quick right turns from 0 aim at 90
    // and then 180, even if the first has only reached 40 when it is stopped.
    const float base = newAngle.value_or(transform()->eulerAngles().y);
    newAngle = base + turn;
    tw.Kill();
    tw = engine::tween::DORotate(transform(), engine::Vec3{0, *newAngle, 0}, 0.3f).OnComplete([this] {
        CalculateLocalBounds();
    });
}

void Furniture::ShowPlacingHints(bool show) {
    for (const auto& hint : PlacingHintRenderers)
        if (hint) hint->gameObject()->SetActive(show);
}

void Furniture::ShowForPlacing() {
    ShowPlacingHints(true);
    // The savers are made on the first move and used again on later ones. Hint renderers are left
    // out so that they keep their own material.
    if (rends.empty()) {
        for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!r->enabled()) continue;
            const bool hint = std::any_of(PlacingHintRenderers.begin(), PlacingHintRenderers.end(),
                                          [r](const engine::Ref<engine::MeshRenderer>& h) { return h.get() == r; });
            if (hint) continue;
            auto* saver = r->gameObject()->AddComponent<MaterialSaver>();
            saver->Init(r);
            rends.emplace_back(saver);
        }
    }
    triggerSwitched_.clear();
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>()) {
        if (!c->enabled()) continue;
        // The old flag is noted before it is changed, since SetOnPlace puts back exactly these.
        // Triggers don't push against what the piece is carried through.
        triggerSwitched_.emplace_back(c, c->isTrigger);
        c->isTrigger = true;
    }
    // One body for the life of the piece: a second move finds the one the first added.
    if (!rigid) rigid = GetComponent<engine::Rigidbody>();
    if (!rigid) rigid = gameObject()->AddComponent<engine::Rigidbody>();
    // The piece is moved through its transform, so forces and gravity must leave it alone.
    rigid->SetIsKinematic(true);
    rigid->SetUseGravity(false);
    checkingStay = true;
    // Starts from the present verdict, so an Update before the first physics step changes nothing.
    stepCanPlace_ = canPlace;
    ShowCanPlace();
}

void Furniture::ShowCanPlace() {
    if (const Environment* env = Environment::Instance())
        ChangeMaterial(canPlace ? env->PlacingFurnitureMaterial : env->PlacingFailFurnitureMaterial);
    InteractionSystem* system = InteractionSystem::Instance();
    // The prompts are refreshed because PLACE is in the list only while the piece can be placed.
    if (system && system->CurrentGrabbedObject.get() == this) {
        const auto actions = GetAvailableActions(system);
        system->ShowActions(&actions);
    }
    if (checkingStay && placingAreaTip) {
        engine::Log::Info("furniture: {} placingAreaTip setactive {}", gameObject()->name(), !canPlace);
        placingAreaTip->SetActive(!canPlace);
    }
}

void Furniture::ChangeMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const auto& saver : rends)
        if (saver) saver->SetNewMaterial(material);
}

void Furniture::SetOnPlace() {
    // A turn still under way would leave the saved pose short of where the piece ends up.
    if (tw.IsActive()) tw.Complete();
    // Finishes a turn towards a wall for the same reason.
    if (auto* follower = GetComponent<FixedReferencedPosition>()) follower->CompleteTurn();
    checkingStay = false;
    // From here SavedPosition and SavedEulerAngles give the live pose, as they should by the time
    // SaveData runs.
    grabbed = false;
    CanInteract = true;
    ShowPlacingHints(false);
    for (const auto& saver : rends)
        if (saver) saver->RestoreOriginal();
    for (const auto& [collider, wasTrigger] : triggerSwitched_)
        if (collider) collider->isTrigger = wasTrigger;
    triggerSwitched_.clear();
    if (placingAreaTip) placingAreaTip->SetActive(false);
    if (FurnitureManager* manager = FurnitureManager::Instance()) manager->EndDragging(this);
    poseBeforeMove_.reset();
    SaveData(true);
    // Comes last, so listeners find the piece released, restored and saved.
    OnPlace.Raise(this);
}

engine::Vec3 Furniture::SavedPosition() const {
    // A save made during a move records where the piece stood before it; a new piece has only its
    // live pose.
    return grabbed && poseBeforeMove_ ? poseBeforeMove_->first : transform()->position();
}

engine::Vec3 Furniture::SavedEulerAngles() const {
    return grabbed && poseBeforeMove_ ? engine::math::EulerAngles(poseBeforeMove_->second) : transform()->eulerAngles();
}

// ---- the checks of each physics step ------------------------------------------------------------

void Furniture::FixedUpdate() {
    if (!checkingStay) return;
    insideShop = CheckInsideShop(this);
    insideSpecialSpace = CheckInsideSpecialSpace(this);
    // Set afresh in each step, so a contact from an earlier step doesn't linger; Touched can then
    // only turn it to false.
    stepCanPlace_ = insideShop && insideSpecialSpace;
}

void Furniture::Touched(engine::Collider* other) {
    if (!checkOnTriggerStay || !checkingStay || !other) return;
    const int layer = other->gameObject()->layer();
    // The piece may rest on the floor and stand in a special space, so these contacts don't count.
    if (layer == FloorLayer || layer == SpecialSpaceLayer) return;
    stepCanPlace_ = false;
}

void Furniture::Update() {
    Interactable::Update();
    if (checkingStay) SetCanPlace(stepCanPlace_);
}

void Furniture::SetCanPlace(bool value) {
    // Update calls this on every frame of a move; materials and prompts are redone only when the
    // verdict changes.
    if (canPlace == value) return;
    canPlace = value;
    ShowCanPlace();
}

bool Furniture::CheckInsideShop() {
    // Starts above the pivot and needs a hit within 100 in all five directions, the one below
    // included.
    const engine::Vec3 from = transform()->position() + engine::Vec3{0, checkHeight, 0};
    for (const engine::Vec3& dir : checkVectors)
        if (!Ray(from, dir, 100.f, GetWallLayerMask())) return false;
    return true;
}

bool Furniture::CheckInsideShop(Furniture* piece) {
    if (!piece) return false;
    const engine::Vec3 p = piece->transform()->position();
    const engine::Vec3 c = piece->boundsInfo.center;
    const engine::Vec3 e = piece->boundsInfo.extents;
    // Each ray starts on the face of the piece's bounds it looks out of.
    const auto start = [&](int dir) {
        switch (dir) {
            case kForward: return engine::Vec3{p.x, p.y, p.z + c.z + e.z};
            // With the pivot at x 4, a centred box and a half width of 0.5, this ray starts at
            // 3.5. It leaves from the front corner and the right one from the back corner, so the
            // two cover opposite ends of the piece.
            case kLeft: return engine::Vec3{p.x + c.x - e.x, p.y, p.z + c.z + e.z};
            case kRight: return engine::Vec3{p.x + c.x + e.x, p.y, p.z + c.z - e.z};
            case kBack: return engine::Vec3{p.x, p.y, p.z + c.z - e.z};
            case kDown: return engine::Vec3{p.x, p.y + c.y - e.y, p.z};
            default: return p;
        }
    };
    const auto all = [&](std::initializer_list<int> dirs, float length, engine::LayerMask mask) {
        for (int d : dirs)
            if (!Ray(start(d), checkVectors[static_cast<size_t>(d)], length, mask)) return false;
        return true;
    };
    // Compares the whole mask, so a piece allowed on several layers takes the default case.
    switch (piece->AllowedPlacing) {
        case WallMask:
            // One side close to a wall is enough. The 0.0005 gap left by FixedReferencedPosition
            // is well within the 0.1 reach.
            for (int d : {kForward, kLeft, kRight, kBack})
                if (Ray(start(d), checkVectors[static_cast<size_t>(d)], 0.1f, WallMask)) return true;
            return false;
        case FlatSurfaceMask: return all({kDown}, 0.1f, FlatSurfaceMask);
        case CeilingMask: return Ray(p, onlyUpVector, 30.f, CeilingMask);
        // Needs walls ahead and on both sides within 30; the back is not tested.
        default: return all({kForward, kLeft, kRight}, 30.f, WallMask);
    }
}

void Furniture::ClearBuffer() { buffer.fill(nullptr); }

bool Furniture::CheckInsideSpecialSpace(Furniture* piece) {
    if (!piece) return false;
    // An empty list means the piece is not tied to a special space.
    if (piece->allowedSpaces.empty()) return true;
    const engine::Vec3 at = piece->transform()->position();
    for (const SpecialSpaceTypes allowed : piece->allowedSpaces) {
        ClearBuffer();
        // Triggers are asked for, so a space marked out by a trigger collider is found. The sphere
        // is centred on the pivot, not on the middle of the bounds.
        const auto found =
            engine::Physics::OverlapSphere(at, 0.5f, SpecialSpaceMask, engine::QueryTriggerInteraction::Collide);
        // Overlaps beyond the buffer's 32 are not looked at.
        const size_t count = std::min(found.size(), buffer.size());
        std::copy_n(found.begin(), count, buffer.begin());
        for (size_t i = 0; i < count; ++i) {
            const SpecialSpace* space = buffer[i]->gameObject()->GetComponent<SpecialSpace>();
            if (space && space->SpaceType() == allowed) return true;
        }
    }
    return false;
}

}  // namespace game
