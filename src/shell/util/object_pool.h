#pragma once

#include <deque>
#include <functional>

namespace game::util {

/// Recycles items, the oldest first. It neither activates nor destroys them.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> instantiateEvent) : _instantiateEvent(std::move(instantiateEvent)) {}

    T Get() {
        if (_pool.empty()) return _instantiateEvent();
        T item = std::move(_pool.front());
        _pool.pop_front();
        return item;
    }
    void Return(T item) { _pool.push_back(std::move(item)); }
    void Clear() { _pool.clear(); }

private:
    std::function<T()> _instantiateEvent;
    std::deque<T> _pool;
};

}  // namespace game::util
