#pragma once
// Connects the player to the interactable objects: every frame it casts the focus ray
// from the head through the aim dot, outlines the object in focus and writes its action
// into the bottom line; it turns a touch of the screen into a tap on the focused object
// (or on one that takes taps without aim); it holds the carried object with its action
// buttons and executes those buttons. It also owns the table from action type to action.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/core/Singleton.h"
#include "game/interaction/ActionData.h"
#include "game/interaction/ActionType.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class CardboxGeneral;
class GrabbedObject;
class Interactable;
class MainUIManager;
class Shelf;

class InteractionSystem : public Singleton<InteractionSystem> {
    ENGINE_COMPONENT(InteractionSystem)
public:
    static inline int InteractionLayer = 6;
    static inline int InteractionLayerMask = 1 << 6;
    // Pointer travel in pixels that cancels a long press; a hundredth of the screen width
    // once the scene starts.
    static inline float PressScope = 20.f;

    engine::Ref<engine::GameObject> RayStart;
    // The visible aim dot in front of the head.
    engine::Ref<engine::GameObject> RayPoint;
    float InteractionDistance = 30.f;
    engine::Ref<engine::GameObject> placingHint;
    engine::Ref<Interactable> toInteract;
    engine::Ref<engine::Camera> PlayerCamera;
    // The hand anchor.
    engine::Ref<engine::GameObject> GrabPosition;
    float grabTime = 0.3f;
    std::vector<ActionData> objectActions;
    std::map<ActionType, const ActionData*> actionsMap;
    engine::Ref<GrabbedObject> CurrentGrabbedObject;
    // The focused object while it is a shelf whose default action is to put on it.
    engine::Ref<Interactable> CurrentShelf;
    // The checkout the player is operating.
    engine::Ref<Interactable> currentCheckout;
    bool changeGrabbedObjectLayer = true;
    std::vector<engine::Ref<engine::GameObject>> grabbedObjectChangedLayer;
    int lastGrabbedObjectLayer = -1;
    // The layer each object of grabbedObjectChangedLayer had before the carry: a piece
    // of furniture mixes layers (its handle is interactable, its body not).
    std::unordered_map<const engine::GameObject*, int> grabbedObjectOwnLayer;
    // While true the system does nothing each frame (a full screen is open).
    bool inputLocked = false;
    bool aimShowing = true;
    engine::Event<ActionType> OnActionDone;
    engine::Event<GrabbedObject*> OnObjectGrabbed;
    engine::Event<GrabbedObject*> OnGrabbedThrowed;
    bool foundInteracted = false;
    float messageTime = 0;

    void Configure(engine::Fields& f) override;

    // The interface manager of the scene (through the game manager when there is one).
    static MainUIManager* MainUI();

    const ActionData* GetAction(ActionType act) const;
    void PerformAction(ActionType actionType);
    void GrabObject(GrabbedObject* obj, bool defaultGrabHandling, bool instantMove);
    void ResetGrabbed();
    void LeaveGrabbed(GrabbedObject* obj);
    GrabbedObject* GetGrabbedObject() const { return CurrentGrabbedObject.get(); }
    CardboxGeneral* GetGrabbedCardbox() const;
    Shelf* GetCurrentShelf() const;
    Interactable* CurrentCheckout() const { return currentCheckout.get(); }
    void ShowAim(bool fl);
    // The checkout calls it when the player sits down at it.
    void SetCurrentCheckout(Interactable* check);
    bool CanScanProduct(Interactable* check) const;
    void ClearToInteract();
    void ResetForNewMessage();
    void HandleLongClicked(Interactable* inter);
    void AddGrabbedObjectChangedLayer(const std::vector<engine::GameObject*>& objects);
    void AddGrabbedObjectChangedLayer(engine::GameObject* object);
    engine::Vec3 GetThrowDirection() const;
    void LockInput(bool flag) { inputLocked = flag; }
    void UpdateToolActive();
    // The actions bar, remembering what it shows (a piece being placed changes its buttons
    // as its place does).
    void ShowActions(const std::vector<const ActionData*>* actions);

protected:
    void AwakeSingleton() override;
    void Start() override;
    void Update() override;

private:
    void ShowInteractionInfo(const std::string& info, const std::string& extraInfo);
    void HideInteractionInfo();
    void UpdateCurrentShelf(Interactable* sh);
    void CheckInteractionPossible();
    void CheckInteractionDone();
    void CheckInteraction();
    void ReleaseCarried();
    void RestoreCarriedLayers();
    engine::Vec3 RayDirection() const;

    std::vector<const ActionData*> shownActions_;
    bool barShown_ = false;
};

}  // namespace game
