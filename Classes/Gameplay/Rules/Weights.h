#pragma once

#include "Classes/Gameplay/Rules/Field.h"

// Draws from entries that have a `kind` and a `percent`. What is left of the hundred gives kBall_None.
template <class Entries>
TYPEBALL drawByPercent(const Entries& entries) {
    int roll = randomBelow(100);
    for (const auto& entry : entries) {
        roll -= entry.percent;
        if (roll < 0) return entry.kind;
    }
    return kBall_None;
}
