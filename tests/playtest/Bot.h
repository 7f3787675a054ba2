#pragma once

#include <functional>

#include "tests/playtest/SeenField.h"
#include "tests/support/Device.h"

// Plays the gameplay scene that is on a device, by touch. It goes by what a player sees, takes his time and shares his
// unsteady hand; it dismisses tutorials, and uses no tools and no continues.
class Bot {
public:
    enum class Style { Careful, Careless };  // the careless one aims at random

    // The seed is that of its hand alone.
    Bot(Device& device, uint64_t seed, Style style = Style::Careful) : device(device), hand(seed), style(style) {}

    // Waits until the next shot may be aimed. False when none will come: a board other than a tutorial is open, or
    // another scene is on the stage. Throws when the game does neither, as do the two below.
    bool waitForTurn();
    // Waits for its turn, thinks and fires, and returns with the shot in the air. False as above.
    bool shoot();
    // Shoots for as long as it can, and returns the state that stopped it.
    GAMEPLAY_STATE play();

private:
    void dismissTutorial(ScreenGameplay& scene);
    float chooseAim(ScreenGameplay& scene);
    bool wouldSwap(ScreenGameplay& scene) const;
    float tremor();

    Device& device;
    engine::Random hand;
    Style style;
};
