#pragma once

namespace Game {

/// A component on the top object of a pooled template that wants to know when it is taken and returned.
class IInitable {
public:
    virtual ~IInitable() = default;

    /// After the object has been placed and activated.
    virtual void Init() = 0;
    /// After the object has been deactivated.
    virtual void DeInit() = 0;
};

} // namespace Game
