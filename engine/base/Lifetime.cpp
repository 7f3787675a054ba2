#include "engine/base/Lifetime.h"

#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& undoList() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void atShutDown(std::function<void()> undo) { undoList().push_back(std::move(undo)); }

void shutDown() {
    // Scenes go first, while everything that they call on leaving still stands; the display that holds the textures
    // goes last.
    stage().close();
    releaseUnkeptObjects();
    while (!undoList().empty()) {
        const std::function<void()> undo = std::move(undoList().back());
        undoList().pop_back();
        undo();
        releaseUnkeptObjects();
    }
    resetPlatform();
}

}  // namespace engine
