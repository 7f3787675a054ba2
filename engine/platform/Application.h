#pragma once

#include "engine/platform/Display.h"

namespace engine {

// What a host tells the game. Making one makes it the current application.
class Application {
public:
    Application() { instance = this; }
    virtual ~Application() {
        if (instance == this) instance = nullptr;
    }
    static Application* current() { return instance; }

    virtual ContextAttributes contextAttributes() const = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

private:
    static Application* instance;
};

}  // namespace engine
