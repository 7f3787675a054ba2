#pragma once

#include <functional>

namespace engine {

// Registers something to undo when the game ends: a singleton to delete, a static Handle to empty.
void atShutDown(std::function<void()> undo);

// Ends the game and leaves the process as it was before the launch, so that another launch may follow.
void shutDown();

// Returns `instance`, making it on first use and deleting it again when the game ends.
template <class T>
T* lazyInstance(T*& instance) {
    if (!instance) {
        instance = new T;
        atShutDown([&instance] {
            delete instance;
            instance = nullptr;
        });
    }
    return instance;
}

}  // namespace engine
