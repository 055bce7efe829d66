#pragma once

#include "platform/physics/rigid_body.h"
#include "shell/game.h"

namespace game::props {

/// Relays the collisions of the body on its object. A method is held once, however often it is registered; those
/// without a parameter run first.
class CollisionListener final : public Component {
public:
    template <class O, class... Args>
    void Register(O* owner, void (O::*method)(Args...)) {
        Unregister(owner, method);
        (sizeof...(Args) == 0 ? _callbackWithoutParameter : _callbackWithParameter).Listen(owner, method);
    }
    template <class O, class Method>
    void Unregister(O* owner, Method method) {
        _callbackWithoutParameter.Remove(owner, method);
        _callbackWithParameter.Remove(owner, method);
    }

private:
    void OnCreate() override;

    Signal<Collision> _callbackWithoutParameter, _callbackWithParameter;
};

}  // namespace game::props
