#pragma once

namespace engine {
class Transform;
}

namespace game {

// What the trash bin and the box services ask of a box: whether it may go, and sending it.
class ITrashable {
public:
    virtual ~ITrashable() = default;
    virtual bool CanBeTrashed() = 0;
    virtual void TrashIt(engine::Transform* trashPoint) = 0;
};

}  // namespace game
