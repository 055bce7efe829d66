#pragma once

// Nothing in the game holds a pointer that can outlive its target. Whatever can be pointed at, or can own a listener,
// a tween or a callback, is an Owner; everybody else watches its Lifetime, usually through a Ref.

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

/// Prints the message and aborts. For broken invariants only; bad content throws ContentError.
[[noreturn]] void Fatal(std::string_view message);

/// Tells whether an Owner still lives. A default-made one never did.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _block(other._block) {
        if (_block) ++_block->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~Lifetime() {
        if (_block && --_block->watchers == 0) delete _block;
    }

    bool IsAlive() const { return _block && _block->isAlive; }
    /// Whether it was taken from an owner, living or not.
    bool IsSet() const { return _block != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    struct Block {
        int watchers = 1;
        bool isAlive = true;
    };
    Block* _block = nullptr;
};

class Owner {
public:
    Owner() { _life._block = new Lifetime::Block; }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { EndLife(); }

    const Lifetime& Life() const { return _life; }

protected:
    void EndLife() { _life._block->isAlive = false; }

private:
    Lifetime _life;
};

/// A weak handle that reads as null once its target is destroyed. T is an Owner, or an interface that one implements;
/// it may be incomplete where the handle is only declared. Following an empty handle is fatal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Owner, T>) {
            _life = target->Life();
        } else {
            _life = dynamic_cast<const Owner&>(*target).Life();
        }
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_life.IsAlive()) Fatal(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace platform
