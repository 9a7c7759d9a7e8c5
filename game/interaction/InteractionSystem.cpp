/*
 * Decides what the player is aiming at, passes taps to it and runs everything about the carried
 * object. Each frame a ray from RayStart through RayPoint chooses the focus, toInteract, and then
 * a new press is cast through the camera and must hit that same object. GrabObject makes an object
 * the carried one, shows its buttons and puts its renderers on the "Tool" layer, and PerformAction
 * answers the buttons. Throwing, placing furniture and ResetGrabbed end a carry, and each restores
 * the layers before ReleaseCarried forgets the object.
 */
#include "game/interaction/InteractionSystem.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/expansion/gym/GymMachine.h"
#include "game/expansion/fuel/FuelCistern.h"
#include "game/expansion/jobs/SprayTool.h"
#include "game/expansion/jobs/WrenchTool.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerManager.h"
#include "game/interaction/GrabbedObject.h"
#include "game/interaction/IOpenable.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PrimaryPointer.h"
#include "game/player/PlayerObject.h"
#include "game/player/PlayerTool.h"
#include "game/sound/SoundEngine.h"
#include "game/text/LocalizationManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/MessageScreen.h"

namespace game {

namespace {
PlayerObject* Player() {
    PlayerManager* manager = PlayerManager::Instance();
    return manager ? manager->GetPlayerObject() : nullptr;
}

void PlayerSound(PlayerEffect effect) {
    if (SoundEngine* sound = SoundEngine::Instance()) sound->PlayPlayerEffect(effect);
}

// The Interactable on the collider's object, else the nearest one above it.
// An object can carry more than one way to be used (a shopper who can also haggle over a
// vehicle, or be talked to in the tutorial): the one that can be used now answers the aim.
Interactable* InteractableOf(const engine::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    for (const engine::Transform* t = hit.collider->gameObject()->transform(); t; t = t->parent()) {
        const engine::GameObject* go = t->gameObject();
        // An inactive object is passed over, but the climb to its parents goes on.
        if (!go->activeInHierarchy()) continue;
        const std::vector<Interactable*> ways = go->GetComponents<Interactable>();
        if (ways.empty()) continue;
        for (Interactable* way : ways)
            if (way->CanInteract) return way;
        // None can be used now. The first is still returned, so the focus step can refuse it and
        // show its long-press hint.
        return ways.front();
    }
    return nullptr;
}
}  // namespace

void InteractionSystem::Configure(engine::Fields& f) {
    f("RayStart", RayStart)("RayPoint", RayPoint)("InteractionDistance", InteractionDistance)(
        "placingHint", placingHint)("PlayerCamera", PlayerCamera)("GrabPosition", GrabPosition)("grabTime", grabTime)(
        "changeGrabbedObjectLayer", changeGrabbedObjectLayer)("inputLocked", inputLocked);
    nlohmann::json actions;
    f("objectActions", actions);
    if (actions.is_array()) {
        std::vector<std::string> problems;
        // Emptied only when the content brings a list; without one the present actions stay.
        objectActions.clear();
        for (const auto& a : actions) objectActions.emplace_back().Load(a, problems);
        for (const auto& p : problems) engine::Log::Error("InteractionSystem: {}", p);
    }
}

MainUIManager* InteractionSystem::MainUI() {
    // The game manager's screen comes first; the search through the scene serves the time when
    // that reference is not set.
    if (GameManager* gm = GameManager::Instance(); gm && gm->mainUIManager) return gm->mainUIManager.get();
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<MainUIManager>() : nullptr;
}

void InteractionSystem::AwakeSingleton() {
    // The map points into objectActions, so changing that list later would leave the pointers
    // dangling until the map is rebuilt.
    actionsMap.clear();
    for (const ActionData& a : objectActions) {
        // emplace keeps the first of two actions with the same type; the second is only logged.
        if (!actionsMap.emplace(a.actionType, &a).second)
            engine::Log::Error("InteractionSystem: two actions of type {}", ToString(a.actionType));
    }
    if (scene()) scene()->System<PrimaryPointer>();
}

// The slide allowed to a held press, a hundredth of the screen width: 19.2 on a screen 1920 wide.
// Interactable reads it while tracking.
void InteractionSystem::Start() { PressScope = static_cast<float>(engine::Screen::width()) / 100.f; }

// Null for a type the content does not define, which callers must expect; lists of available
// actions can carry that null on.
const ActionData* InteractionSystem::GetAction(ActionType act) const {
    const auto it = actionsMap.find(act);
    if (it != actionsMap.end()) return it->second;
    engine::Log::Error("InteractionSystem: no action of type {}", ToString(act));
    return nullptr;
}

void InteractionSystem::Update() {
    if (inputLocked) return;
    // The focus is settled before the press is looked at, so a tap acts on what is aimed at in
    // this frame. With the aim hidden the focus step is skipped, but taps still work.
    if (aimShowing) CheckInteractionPossible();
    CheckInteractionDone();
}

// A unit vector, or zero when a point is missing or the two nearly coincide. The focus step tests
// for zero before it casts.
engine::Vec3 InteractionSystem::RayDirection() const {
    if (!RayStart || !RayPoint) return engine::Vec3{0};
    const engine::Vec3 d = RayPoint->transform()->position() - RayStart->transform()->position();
    const float len = glm::length(d);
    return len <= 1e-5f ? engine::Vec3{0} : d / len;
}

void InteractionSystem::CheckInteractionPossible() {
    if (!RayStart) return;
    const engine::Vec3 origin = RayStart->transform()->position();
    const engine::Vec3 dir = RayDirection();
    engine::RaycastHit hit;
    if (glm::dot(dir, dir) > 0 && engine::Physics::Raycast(origin, dir, hit, InteractionDistance,
                                                           static_cast<engine::LayerMask>(InteractionLayerMask))) {
        // Remembered until ResetForNewMessage: once the aim has met something, a message loses its
        // guaranteed time.
        foundInteracted = true;
        Interactable* candidate = InteractableOf(hit);
        // The same object again, or a hit that belongs to no Interactable, leaves focus and text
        // as they are, which spares the work below on most frames of a steady aim.
        if (!candidate || candidate == toInteract.get()) return;
        // Whatever lies on the default layer in between hides the object.
        engine::RaycastHit blocker;
        // 1u selects layer 0 alone, and the ray ends at the hit: with the object 2 units away, a
        // wall at 1 blocks it and one at 3 is not tested.
        if (engine::Physics::Raycast(origin, dir, blocker, glm::distance(origin, hit.point), 1u)) return;
        if (candidate->CanBeInteracted(this)) {
            // The old focus loses its outline before the new one takes its place, as nothing would
            // point to it afterwards.
            if (toInteract) toInteract->ShowOutline(false);
            toInteract = candidate;
            const ActionData* action = candidate->GetDefaultAction(this);
            // Such an object holds the focus but gets no outline and no text.
            if (!action) return;
            candidate->ShowOutline(true);
            if (action->actionType == ActionType::PUT_ON) {
                // For a shelf the text and buttons come from the carried object, so
                // UpdateCurrentShelf writes them and the action's own name is not shown.
                UpdateCurrentShelf(candidate->AsShelf() ? candidate : nullptr);
                return;
            }
            std::string extra;
            if (auto* machine = dynamic_cast<GymMachine*>(candidate)) {
                extra = LocalizationManager::GetLocalizedString("TAP_TO_CHANGE_PRICE");
                if (MainUIManager* ui = MainUI(); ui && ui->BottomMessageScreen)
                    ui->BottomMessageScreen->GymMachine = machine;
            }
            if (const auto* cistern = dynamic_cast<const FuelCistern*>(candidate))
                ShowInteractionInfo(cistern->FocusText(), extra);
            else ShowInteractionInfo(LocalizationManager::GetLocalizedString(action->actionName), extra);
        } else {
            // A refused object never becomes the focus, so this branch runs again every frame the
            // aim rests on it.
            if (toInteract) toInteract->ShowOutline(false);
            toInteract = nullptr;
            UpdateCurrentShelf(nullptr);
            if (!candidate->ShouldDisplayLongClickInteractionHint()) {
                HideInteractionInfo();
                return;
            }
            if (const ActionData* action = candidate->GetDefaultAction(this))
                ShowInteractionInfo(LocalizationManager::GetLocalizedString(action->actionName), "");
        }
        return;
    }
    if (toInteract) {
        toInteract->ShowOutline(false);
        toInteract = nullptr;
        UpdateCurrentShelf(nullptr);
    }
    // A message shown at second 10 stays until second 15 if the aim meets nothing, but goes as
    // soon as the aim leaves an object met since then.
    if (foundInteracted || engine::Time::time() - messageTime >= 5.f) HideInteractionInfo();
}

void InteractionSystem::CheckInteractionDone() {
    PrimaryPointer* pointer = scene() ? &scene()->System<PrimaryPointer>() : nullptr;
    if (!pointer) return;
    if (pointer->WentDownThisFrame()) CheckInteraction();
    if (pointer->ReleasedThisFrame())
        if (MainUIManager* ui = MainUI()) ui->EndLongClick();
}

void InteractionSystem::CheckInteraction() {
    // A press on a button or panel must not also reach the object behind it.
    if (Utils::IsInputOverUI()) return;
    if (!PlayerCamera) return;
    const engine::Vec2 p = scene()->System<PrimaryPointer>().Position();
    // This ray goes through the finger or cursor, not along the aim, so the tap has to land on the
    // object itself.
    const engine::Ray ray = PlayerCamera->ScreenPointToRay(p);
    engine::RaycastHit hit;
    const bool hitSomething =
        engine::Physics::Raycast(ray, hit, InteractionDistance, static_cast<engine::LayerMask>(InteractionLayerMask));
    if (toInteract) {
        if (!hitSomething) return;
        engine::Log::Info("Perform interact on interactable!");
        Interactable* found = InteractableOf(hit);
        // While something is focused, a tap on any other object does nothing.
        if (found != toInteract.get()) return;
        engine::Log::Info("Has proper object!");
        Interactable* focus = toInteract.get();
        // Asked again because the object may have changed since it gained the focus.
        if (!focus->CanBeInteracted(this) || !focus->IsReadyForInteraction(this)) return;
        engine::Log::Info("Ready for interaction");
        focus->OnInteraction(this);
        // The response may have dropped the focus itself, so the pointer is checked anew.
        if (toInteract) {
            toInteract->ShowOutline(false);
            // A forgotten focus can be won again by the next focus step, which brings its outline
            // back if the object still allows it.
            if (toInteract->AutoLoseFocusOnInteraction()) toInteract = nullptr;
            else HideInteractionInfo();
        }
        return;
    }
    // Without a focus only empty hands can tap, and only objects marked as usable without the aim.
    if (CurrentGrabbedObject || !hitSomething) return;
    Interactable* found = InteractableOf(hit);
    if (found && found->CanInteractWithoutAim()) {
        found->OnInteraction(this);
        found->ShowOutline(false);
    }
}

// With defaultGrabHandling off the caller has to place the object and prepare the player; the
// buttons, event, sound and layers are handled here either way.
void InteractionSystem::GrabObject(GrabbedObject* obj, bool defaultGrabHandling, bool instantMove) {
    if (!obj) return;
    if (defaultGrabHandling) {
        const engine::Vec3 shift = obj->GetGrabShift();
        engine::Transform* t = obj->transform();
        // Attached first, because the position and rotation given next are relative to the hand.
        if (GrabPosition) t->SetParent(GrabPosition->transform(), true);
        if (instantMove) {
            t->SetLocalPosition(shift);
            // The quaternion with w = 1 is no rotation, the same end state as the turn to zero
            // angles below.
            t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        } else {
            engine::tween::DOLocalMove(t, shift, grabTime);
            engine::tween::DOLocalRotate(t, engine::Vec3{0}, grabTime);
        }
        if (PlayerObject* player = Player()) player->PrepareForGrabbed(true);
    }
    // Set before the actions are asked for and the event is raised, so both already see this
    // object as carried.
    CurrentGrabbedObject = obj;
    const auto actions = obj->GetAvailableActions(this);
    ShowActions(&actions);
    PlayerSound(PlayerEffect::PICK_UP);
    // Raised before the layers change, so listeners still find the object on its own ones.
    OnObjectGrabbed.Raise(obj);
    engine::Log::Info("grab object {}", obj->TypeName());
    engine::Log::Info("obj is cardboxFurniture {}", obj->IsCardboxFurniture());
    if (!changeGrabbedObjectLayer) return;
    if (obj->KeepsLayersWhileCarried()) {
        // -1 means there is no former layer to fall back on.
        lastGrabbedObjectLayer = -1;
        return;
    }
    grabbedObjectChangedLayer.clear();
    grabbedObjectOwnLayer.clear();
    for (engine::MeshRenderer* r : obj->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        grabbedObjectChangedLayer.emplace_back(r->gameObject());
    const int tool = engine::Layers::NameToLayer("Tool");
    if (grabbedObjectChangedLayer.empty() || tool < 0) {
        if (tool < 0) engine::Log::Warning("InteractionSystem: no layer is named Tool; carried objects keep theirs");
        grabbedObjectChangedLayer.clear();
        lastGrabbedObjectLayer = -1;
        return;
    }
    // Kept as the fallback for an object in the list that has no entry of its own.
    lastGrabbedObjectLayer = grabbedObjectChangedLayer.front()->layer();
    for (auto& go : grabbedObjectChangedLayer)
        if (go) {
            // emplace does not overwrite: an object with two renderers comes up twice, and the
            // second time its layer is already "Tool", which must not replace the true one.
            grabbedObjectOwnLayer.emplace(go.get(), go->layer());
            go->SetLayer(tool);
        }
}

void InteractionSystem::ResetGrabbed() {
    // Listeners run while the object still counts as carried.
    OnGrabbedThrowed.Raise(CurrentGrabbedObject.get());
    // Nothing of the carry may outlive it: the body's width, the objects put on the
    // "Tool" layer and the carried object's buttons all go back.
    if (PlayerObject* player = Player()) player->PrepareForGrabbed(false);
    RestoreCarriedLayers();
    ReleaseCarried();
}

void InteractionSystem::RestoreCarriedLayers() {
    if (!changeGrabbedObjectLayer) return;
    for (auto& go : grabbedObjectChangedLayer) {
        // Objects destroyed during the carry are skipped.
        if (!go) continue;
        const auto own = grabbedObjectOwnLayer.find(go.get());
        if (own != grabbedObjectOwnLayer.end()) go->SetLayer(own->second);
        else if (lastGrabbedObjectLayer != -1) go->SetLayer(lastGrabbedObjectLayer);
    }
    // Emptied so that a second call changes nothing and the next carry starts afresh.
    grabbedObjectChangedLayer.clear();
    grabbedObjectOwnLayer.clear();
    lastGrabbedObjectLayer = -1;
}

void InteractionSystem::ShowActions(const std::vector<const ActionData*>* actions) {
    // Null hides the bar, while an empty list is a shown bar without buttons; both leave
    // shownActions_ empty, so barShown_ tells them apart.
    barShown_ = actions != nullptr;
    shownActions_ = actions ? *actions : std::vector<const ActionData*>{};
    if (MainUIManager* ui = MainUI()) ui->ShowAvailableActions(actions);
}

void InteractionSystem::LeaveGrabbed(GrabbedObject* obj) {
    // Anything but the object now in the hand is ignored, so a late or repeated call cannot end
    // another carry.
    if (!obj || obj != CurrentGrabbedObject.get()) return;
    // A zero direction gives no push, but the collider and gravity come back.
    obj->ThrowAway(engine::Vec3{0});
    // Free boxes live at the scene's top until the store's box spawner takes them.
    obj->transform()->SetParent(nullptr, true);
    ResetGrabbed();
}

CardboxGeneral* InteractionSystem::GetGrabbedCardbox() const {
    return CurrentGrabbedObject ? CurrentGrabbedObject->AsCardbox() : nullptr;
}

Shelf* InteractionSystem::GetCurrentShelf() const { return CurrentShelf ? CurrentShelf->AsShelf() : nullptr; }

void InteractionSystem::ShowAim(bool fl) {
    aimShowing = fl;
    if (RayPoint) RayPoint->SetActive(fl);
}

// The aim stays hidden until the LEAVE action in PerformAction shows it again.
void InteractionSystem::SetCurrentCheckout(Interactable* check) {
    currentCheckout = check;
    ShowAim(false);
    HideInteractionInfo();
}

bool InteractionSystem::CanScanProduct(Interactable* check) const { return check && check->PlayerInCheckout(); }

void InteractionSystem::ClearToInteract() {
    if (!toInteract) return;
    toInteract->ShowOutline(false);
    toInteract = nullptr;
    // The shelf goes with the focus, or a PLACE pressed now would still fill it.
    UpdateCurrentShelf(nullptr);
}

// Starts the five seconds during which the focus step leaves a message alone while the aim meets
// nothing.
void InteractionSystem::ResetForNewMessage() {
    foundInteracted = false;
    messageTime = engine::Time::time();
}

void InteractionSystem::HandleLongClicked(Interactable* inter) {
    auto* piece = dynamic_cast<GrabbedObject*>(inter);
    // Only furniture is taken up by a long press, and only with empty hands.
    if (!piece || !piece->IsFurniture()) return;
    engine::Log::Info("Checking grabbed...");
    if (CurrentGrabbedObject) {
        engine::Log::Info("Checking grabbed: {}", CurrentGrabbedObject->gameObject()->name());
        return;
    }
    engine::Log::Info("Checking grabbed ok");
    inter->OnInteraction(this);
    // The focus is forgotten, and so is its outline: nothing else would turn it off.
    if (toInteract) toInteract->ShowOutline(false);
    toInteract = nullptr;
}

void InteractionSystem::AddGrabbedObjectChangedLayer(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* go : objects) AddGrabbedObjectChangedLayer(go);
}

void InteractionSystem::AddGrabbedObjectChangedLayer(engine::GameObject* object) {
    const int tool = engine::Layers::NameToLayer("Tool");
    if (!object || tool < 0) return;
    // For parts that join an object during the carry. The layer is noted before it is changed, so
    // RestoreCarriedLayers can put it back.
    grabbedObjectOwnLayer.emplace(object, object->layer());
    object->SetLayer(tool);
    grabbedObjectChangedLayer.emplace_back(object);
}

// Not of unit length: a level aim plus Up has length 1.41, so a throwStrength of 200 pushes with
// about 283. Without a usable aim it is straight up.
engine::Vec3 InteractionSystem::GetThrowDirection() const { return RayDirection() + engine::math::Up; }

void InteractionSystem::UpdateToolActive() {
    PlayerObject* player = Player();
    if (!player) return;
    // Hidden first, so that losing the focus or meeting an action other than CLEAN and REPAIR
    // leaves no tool in view.
    player->HideCurrentTool();
    Interactable* focus = toInteract.get();
    const ActionData* action = focus ? focus->GetDefaultAction(this) : nullptr;
    if (!action) return;
    if (action->GetActionType() == ActionType::CLEAN) player->ShowTool<SprayTool>();
    else if (action->GetActionType() == ActionType::REPAIR) player->ShowTool<WrenchTool>();
}

void InteractionSystem::ShowInteractionInfo(const std::string& info, const std::string& extraInfo) {
    engine::Log::Info("Showing action info: {}", info);
    if (MainUIManager* ui = MainUI()) ui->ShowInteractionInfo(info, extraInfo, false);
}

void InteractionSystem::HideInteractionInfo() {
    if (MainUIManager* ui = MainUI()) ui->HideInteractionInfo();
}

void InteractionSystem::UpdateCurrentShelf(Interactable* sh) {
    const bool shelfChanged = CurrentShelf.get() != sh;
    CurrentShelf = sh;
    GrabbedObject* carried = CurrentGrabbedObject.get();
    // Empty hands have no buttons to refresh, and furniture keeps its own while it is moved; the
    // shelf is noted in both cases.
    if (!carried || carried->IsFurniture()) return;
    // The focus step calls this every frame while the aim rests on something it cannot
    // take: the bar and the line change only when the shelf or the buttons do.
    const auto actions = carried->GetAvailableActions(this);
    // The lists compare pointers, which works because GetAction returns the same object for a type
    // each time.
    if (!shelfChanged && barShown_ && actions == shownActions_) return;
    ShowActions(&actions);
    ShowInteractionInfo(carried->GetInfo(this).value_or(""), "");
}

void InteractionSystem::ReleaseCarried() {
    CurrentGrabbedObject = nullptr;
    HideInteractionInfo();
    ShowActions(nullptr);
}

void InteractionSystem::PerformAction(ActionType actionType) {
    // Listeners come first, and the carried object is read after them, so a change they make to
    // the carry counts.
    OnActionDone.Raise(actionType);
    GrabbedObject* carried = CurrentGrabbedObject.get();
    if (!carried) {
        // With empty hands LEAVE at a checkout is the only action with an effect here; the rest
        // only reach the listeners.
        if (actionType == ActionType::LEAVE && currentCheckout) {
            currentCheckout->Leave();
            currentCheckout = nullptr;
            ShowAim(true);
            ShowActions(nullptr);
        }
        return;
    }
    switch (actionType) {
        case ActionType::THROW: {
            if (PlayerObject* player = Player()) {
                player->PrepareForGrabbed(false);
                player->HandleThrow();
            }
            carried->ThrowAway(GetThrowDirection());
            // Detached before root() is asked for below: now the object is its own root, while in
            // the hand the root would be whatever the hand belongs to.
            carried->transform()->SetParent(nullptr, true);
            OnGrabbedThrowed.Raise(carried);
            if (const int layer = engine::Layers::NameToLayer("interactable"); layer >= 0)
                carried->transform()->root()->gameObject()->SetLayer(layer);
            // Comes after the root's new layer, so a root that was itself moved to "Tool" ends on
            // the layer it had before the grab.
            RestoreCarriedLayers();
            ReleaseCarried();
            PlayerSound(PlayerEffect::THROW);
            return;
        }
        case ActionType::OPEN:
        case ActionType::CLOSE: {
            if (auto* openable = dynamic_cast<IOpenable*>(carried)) {
                if (actionType == ActionType::OPEN) openable->Open();
                else openable->Close();
            }
            // Asked for again because opening or closing can change which buttons the object
            // offers.
            const auto actions = carried->GetAvailableActions(this);
            ShowActions(&actions);
            PlayerSound(PlayerEffect::OPEN);
            return;
        }
        case ActionType::PLACE: {
            if (carried->IsFurniture()) {
                carried->SetOnPlace();
                // Raised before ReleaseCarried, so listeners still find the piece as the carried
                // object.
                OnGrabbedThrowed.Raise(carried);
                // A placed piece is part of the store again, drawn and hit like the rest.
                RestoreCarriedLayers();
                ReleaseCarried();
                PlayerSound(PlayerEffect::DROP);
                return;
            }
            Shelf* shelf = GetCurrentShelf();
            // Without a shelf in focus the button does nothing, not even a sound.
            if (!shelf) return;
            // A refusal shows its reason and leaves the object in the hand.
            if (const auto refusal = carried->GetCanPlaceInfo(shelf)) {
                ShowInteractionInfo(*refusal, "");
                return;
            }
            carried->PlaceItem(shelf);
            // A box that went with its last unit (a vehicle box) has ended the carry itself.
            if (CurrentGrabbedObject.get() == carried) ShowInteractionInfo(carried->GetInfo(this).value_or(""), "");
            PlayerSound(PlayerEffect::PUT_ON_SHELF);
            return;
        }
        // All other types are left to the object, LEAVE among them while something is carried.
        default: carried->PerformAction(actionType); return;
    }
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::InteractionSystem)
