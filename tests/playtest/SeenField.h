#pragma once

#include <array>
#include <bitset>

#include "Classes/Core/PointInArray.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/TypeBall.h"
#include "engine/base/Geometry.h"

// The balls as a player sees them, and what he expects a shot to do to them. This is his idea of the rules, not the
// rules: the game decides what really happens.
class SeenField {
public:
    static constexpr int kRows = ScreenGameplay::kRows, kColumns = ScreenGameplay::kColumns;
    using Cell = PointInArray;
    using Cells = std::bitset<kRows * kColumns>;

    // Where a shot goes. It is the same for every plain colour.
    struct Flight {
        Cells swept;   // broken on the way
        Cell struck;   // the ball that stops it
        Cell landing;  // none when it is lost, swallowed or spent on a trigger
        int banks = 0;

        bool operator==(const Flight&) const = default;
    };

    static constexpr int indexOf(Cell cell) { return cell.row * kColumns + cell.column; }
    TYPEBALL operator[](Cell cell) const { return static_cast<TYPEBALL>(kinds[indexOf(cell)]); }
    void set(Cell cell, TYPEBALL kind) { kinds[indexOf(cell)] = static_cast<uint8_t>(kind); }

    // Calls `visit` with every cell in sight that holds a ball.
    void forEachBall(auto visit) const {
        for (int row = topRow; row < endRow; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if ((*this)[{row, column}] != kBall_None) visit(Cell{row, column});
            }
        }
    }
    // Calls `visit` with each neighbour that is in sight.
    void forEachAround(Cell cell, auto visit) const {
        for (Cell next : ScreenGameplay::getSixBallAround(cell.row, cell.column)) {
            if (next.row >= topRow) visit(next);
        }
    }
    // The balls of one kind that touch this one, and this one.
    Cells groupAt(Cell cell) const;

    // The aim is in degrees to the right of straight up.
    Flight fly(float aim, bool powerShot) const;
    // Lets the shot land and takes away what it bursts.
    void land(const Flight& flight, TYPEBALL shot);
    // Takes away what no longer hangs. The top row in sight is trusted to hang from something.
    void dropLoose();

    int topRow = 0, endRow = 0;  // the rows in sight; the end is exclusive
    engine::Vec2 firstCell;      // where cell (0, 0) is in the window
    engine::Vec2 shooter;
    float descent = 0;  // how fast the field sinks

private:
    engine::Vec2 centreOf(Cell cell) const;
    Cells within(engine::Vec2 point, float distance) const;
    Cell firstTouched(engine::Vec2 point, const Cells& ignored) const;
    Cell freeCellBeside(Cell struck, engine::Vec2 point) const;
    void flood(Cell cell, Cells& found, TYPEBALL only) const;
    void settle(Cell cell, TYPEBALL shot);
    void trigger(Cell cell, TYPEBALL shot);
    void blast(const Cells& cells, bool freesParts);

    std::array<uint8_t, kRows * kColumns> kinds{};
};
