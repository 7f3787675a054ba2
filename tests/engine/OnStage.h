/*
 * Launches a device without menus and puts a bare scene on its stage before each test, so a test
 * can add nodes, send touches and let time pass. Buttons and call actions append to `notes`, which
 * the test then compares with the order it expects.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/Device.h"

// An empty scene on the stage.
struct OnStage : testing::Test {
    explicit OnStage(const DeviceOptions& options = {}) : device(options) {
        device.launchWithoutMenus();
        device.show(scene = engine::make<engine::Scene>());
    }

    engine::Node* addNode() { return scene->addChild(engine::make<engine::Node>()); }
    engine::Action* note(const std::string& what) {
        return engine::act::call([this, what] { notes.push_back(what); });
    }
    // A button that notes its name when pressed.
    engine::Button* addButton(engine::Node* parent, engine::Vec2 position, const std::string& name, int z = 0) {
        auto* button = engine::make<engine::Button>(engine::frames().get("btn_ok_normal.png"),
                                                    engine::frames().get("btn_ok_press.png"));
        button->setPosition(position);
        button->setHandler([this, name](engine::Button*) { notes.push_back(name); });
        return parent->addChild(button, z);
    }

    Device device;
    // Stays the first scene even after a test shows another, so it must not be used once that one
    // has gone.
    engine::Scene* scene;
    std::vector<std::string> notes;
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// The text of the DataError that `attempt` throws; empty when it throws none.
template <class Attempt>
std::string errorOf(Attempt attempt) {
    try {
        attempt();
    } catch (const engine::DataError& error) {
        // Another kind of exception passes through and fails the test.
        return error.what();
    }
    return "";
}
