// The hexagonal grid: where a cell lies, and which cells touch it.

#include "Classes/Gameplay/Rules/Field.h"

using namespace engine;

// Lists the neighbours in a ring from the left one. For column 3, an even row touches columns 2
// and 3 above and below, an odd row 3 and 4.
std::array<PointInArray, 6> ScreenGameplay::getSixBallAround(int row, int column) {
    // Odd rows are shifted right by half a ball.
    const int left = column - 1 + row % 2, right = left + 1;
    std::array<PointInArray, 6> around{
        {{row, column - 1}, {row - 1, left}, {row - 1, right}, {row, column + 1}, {row + 1, right}, {row + 1, left}}};
    for (PointInArray& cell : around) {
        // The column is checked against the neighbour's own row, since odd rows are one cell
        // shorter.
        if (cell.row < 0 || cell.row >= kRows || cell.column < 0 || cell.column >= columnsIn(cell.row)) cell = {};
    }
    return around;
}

Vec2 ScreenGameplay::cellPosition(PointInArray cell) const {
    // With a radius of 30, column 2 lies at 150 in row 0 and at 180 in row 1.
    return {_gRadiusBall * (1 + cell.row % 2 + 2 * cell.column),
            mapHeight - _gRadiusBall - cell.row * ContainMapBall::rowHeight()};
}

Vec2 ScreenGameplay::inWindow(const Ball* mapBall) const { return containMapBall->position() + mapBall->position(); }

Vec2 ScreenGameplay::inMap(Vec2 windowPoint) const { return windowPoint - containMapBall->position(); }

float ScreenGameplay::rowY(int row) const {
    // Callers ask for posAppearEnd, which can be past the board; such a row is measured on from
    // the last real one.
    const int onBoard = std::min(row, kRows - 1);
    return inWindow(arrayBall[onBoard][0]).y - (row - onBoard) * ContainMapBall::rowHeight();
}

int ScreenGameplay::firstRowInReach() const { return std::max(0, posAppearStart - (isEndless() ? 1 : 3)); }

bool ScreenGameplay::isRowEmpty(int row) const { return std::ranges::all_of(arrayBall[row], &Ball::isEmpty); }

void ScreenGameplay::stackBlocks(const Grid<Ball*, kBlockRows>& upper, const Grid<Ball*, kBlockRows>& lower) {
    // Only the pointers are arranged; the balls keep their places on the map.
    std::ranges::copy(upper, arrayBall.begin());
    std::ranges::copy(lower, arrayBall.begin() + kBlockRows);
}
