#pragma once
// What the open and close buttons ask of a carried object: delivery boxes answer it.
namespace game {

class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpened() const = 0;
};

}  // namespace game
