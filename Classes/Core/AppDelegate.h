#pragma once

#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    engine::ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    // The launch up to the first scene: the view, the board constants, the record and the first reward video.
    void prepare();
};
