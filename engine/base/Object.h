#pragma once

#include <utility>

namespace engine {

// Base of everything that is shared by counting. Objects come from make() and are kept by Handles.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class T>
    friend class Handle;
    friend void disownFresh(Object* fresh);

    void disown();

    // A new object counts its maker, so that a Handle taken inside a constructor cannot destroy it.
    int owners = 1;
};

// Keeps an Object alive.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* kept) : object(kept) {
        if (object) ++object->owners;
    }
    Handle(const Handle& other) : Handle(other.get()) {}
    Handle(Handle&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~Handle() {
        if (object) object->disown();
    }

    T* get() const { return static_cast<T*>(object); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    Object* object = nullptr;
};

void keepUntilEndOfStep(Object* object);
void disownFresh(Object* fresh);
void releaseUnkeptObjects();

// Makes an object that lives to the end of this step, and after that for as long as a Handle or a parent keeps it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* fresh = new T(std::forward<Arguments>(arguments)...);
    disownFresh(fresh);
    return fresh;
}

}  // namespace engine
