#pragma once

// What every host does first: makes the game the engine's current application, for the life of the process.
extern "C" void loadVossary();
