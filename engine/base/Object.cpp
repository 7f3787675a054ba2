#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: at exit, the objects in it could outlive the display that holds their textures.
std::vector<Handle<Object>>& unkept() {
    static auto* objects = new std::vector<Handle<Object>>;
    return *objects;
}

}  // namespace

void Object::disown() {
    if (--owners == 0) delete this;
}

void keepUntilEndOfStep(Object* object) { unkept().emplace_back(object); }

void disownFresh(Object* fresh) {
    keepUntilEndOfStep(fresh);
    fresh->disown();
}

void releaseUnkeptObjects() {
    // A destructor may add to the list.
    while (!unkept().empty()) {
        const Handle<Object> last = std::move(unkept().back());
        unkept().pop_back();
    }
}

}  // namespace engine
