#pragma once

// A cell of the ball grid. (-1, -1) is off the board.
struct PointInArray {
    int row = -1;
    int column = -1;

    bool operator==(const PointInArray&) const = default;
};
