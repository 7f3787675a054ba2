/*
 * Traces a shot through the field as seen and works out what it bursts, paints or drops. fly only
 * reads: it steps a point through the window and returns a Flight. land applies that Flight,
 * through settle when the ball finds a place and through trigger when it is spent on what it
 * struck; both can go on to blast. dropLoose is a separate step for after land.
 */
#include "tests/playtest/SeenField.h"

#include <algorithm>
#include <limits>

#include "Classes/Gameplay/Rules/Field.h"

using engine::Vec2;

namespace {

constexpr float kRadius = 24, kRowHeight = 42;
constexpr float kShotSpeed = 1100, kStep = 1.0f / 60;
// This is 38.4, less than the 48 between neighbouring centres, so a shot can slip through a gap
// that full circles would close.
constexpr float kTouchDistance = 1.6f * kRadius;
constexpr float kBombReach = 4 * kRadius, kPowerReach = 4.5f * kRadius, kPaintReach = 5 * kRadius;
constexpr float kPowerTravel = 216;
constexpr int kSmallestGroup = 3;
constexpr SeenField::Cell kNoCell;

bool isOutOfBlastsWay(TYPEBALL kind) {
    return isDragonPart(kind) || kind == kBall_Animal || kind == kBall_TransparentNoPass;
}

}  // namespace

Vec2 SeenField::centreOf(Cell cell) const {
    // Odd rows sit half a ball to the right: cell (1, 2) is 5 * 24 = 120 right of cell (0, 0) and
    // 42 below it.
    return firstCell + Vec2{(2 * cell.column + cell.row % 2) * kRadius, -cell.row * kRowHeight};
}

SeenField::Cells SeenField::within(Vec2 point, float distance) const {
    Cells cells;
    forEachBall([&](Cell cell) { cells[indexOf(cell)] = (centreOf(cell) - point).length() <= distance; });
    return cells;
}

SeenField::Cell SeenField::firstTouched(Vec2 point, const Cells& ignored) const {
    // The touch distance is less than a row's height, so only the rows just above and just below
    // the point matter. A point 100 below the first row gives 2, and rows 2 and 3 are searched.
    const int rowAbove = static_cast<int>(std::floor((firstCell.y - point.y) / kRowHeight));
    const int middle = static_cast<int>((point.x - firstCell.x) / (2 * kRadius));
    for (int row = std::max(topRow, rowAbove); row <= std::min(endRow - 1, rowAbove + 1); ++row) {
        for (int column = std::max(0, middle - 1); column <= std::min(kColumns - 1, middle + 1); ++column) {
            const Cell cell{row, column};
            if ((*this)[cell] == kBall_None || ignored[indexOf(cell)]) continue;
            if ((centreOf(cell) - point).length() <= kTouchDistance) return cell;
        }
    }
    return kNoCell;
}

SeenField::Cell SeenField::freeCellBeside(Cell struck, Vec2 point) const {
    Cell nearest;
    float least = std::numeric_limits<float>::max();
    forEachAround(struck, [&](Cell cell) {
        const float distance = (centreOf(cell) - point).length();
        if ((*this)[cell] == kBall_None && distance < least) nearest = cell, least = distance;
    });
    return nearest;
}

SeenField::Flight SeenField::fly(float aim, bool powerShot) const {
    const float radians = aim * kRadiansPerDegree;
    const float leftWall = firstCell.x, rightWall = centreOf({0, kColumns - 1}).x;
    // The field is held still during the flight, so its sinking is added to the shot's upward
    // speed instead.
    Vec2 stride = Vec2{std::sin(radians) * kShotSpeed, std::cos(radians) * kShotSpeed + descent} * kStep;
    const float lowestTouch = centreOf({endRow - 1, 0}).y - kTouchDistance;
    Vec2 point = shooter;
    Flight flight;
    Cells passed;
    for (float bored = 0; point.y <= centreOf({topRow, 0}).y && bored < kPowerTravel;) {
        point += stride;
        // The direction is tested too, so that a point still outside the wall after turning back
        // is not turned again.
        if ((point.x < leftWall && stride.x < 0) || (point.x > rightWall && stride.x > 0)) {
            stride.x = -stride.x;
            ++flight.banks;
        }
        // A power shot tires only once it has swept a ball. At about 18.3 a step it gets 12 more
        // steps, the first count to pass 216.
        if (powerShot && flight.swept.any()) bored += kShotSpeed * kStep;
        if (point.y < lowestTouch) continue;
        const Cell cell = firstTouched(point, passed);
        if (cell == kNoCell) continue;
        const TYPEBALL kind = (*this)[cell];
        if (!powerShot && kind != kBall_Transparent) {
            flight.struck = cell;
            if (!isTrigger(kind) && kind != kBall_Tornado) flight.landing = freeCellBeside(cell, point);
            return flight;
        }
        passed.set(indexOf(cell));
        flight.swept[indexOf(cell)] = !isOutOfBlastsWay(kind);
        if (kind == kBall_Immortal) break;
    }
    if (powerShot) {
        flight.swept |= within(point, kPowerReach);
    } else if (topRow == 0) {
        // A ball that touched nothing sticks to the ceiling only if row 0 is in sight; otherwise
        // it is lost. At 100 right of the wall, 2.08 rounds to column 2.
        flight.landing = {0, std::clamp<int>(std::lround((point.x - leftWall) / (2 * kRadius)), 0, kColumns - 1)};
    }
    return flight;
}

void SeenField::flood(Cell cell, Cells& found, TYPEBALL only) const {
    const TYPEBALL kind = (*this)[cell];
    // kBall_None as `only` lets in balls of any kind. Cells already found end the recursion.
    if (kind == kBall_None || (only != kBall_None && kind != only) || found[indexOf(cell)]) return;
    found.set(indexOf(cell));
    forEachAround(cell, [&](Cell next) { flood(next, found, only); });
}

SeenField::Cells SeenField::groupAt(Cell cell) const {
    Cells group;
    flood(cell, group, (*this)[cell]);
    return group;
}

void SeenField::land(const Flight& flight, TYPEBALL shot) {
    if (flight.swept.any()) blast(flight.swept, false);
    if (flight.landing != kNoCell) {
        settle(flight.landing, shot);
    } else if (flight.struck != kNoCell) {
        trigger(flight.struck, shot);
    }
}

void SeenField::settle(Cell cell, TYPEBALL shot) {
    bool spent = false, cracked = false, painted = false;
    forEachAround(cell, [&](Cell next) {
        const TYPEBALL kind = (*this)[next];
        if (isRock(kind)) set(next, kind == kBall_Rock ? kBall_RockBreak : kBall_None);
        cracked |= isRock(kind);
        spent |= isTrigger(kind);
        painted |= kind == kBall_MakeSameColor;
        trigger(next, shot);
    });
    if (spent) return;
    set(cell, shot);
    // forEachBall stops at endRow, so without this blast would miss a ball that landed in a new
    // lowest row.
    endRow = std::max(endRow, cell.row + 1);
    if (painted) return;
    if (const Cells group = groupAt(cell); group.count() >= kSmallestGroup) {
        blast(group, false);
    } else if (cracked) {
        set(cell, kBall_None);
    }
}

void SeenField::trigger(Cell cell, TYPEBALL shot) {
    const TYPEBALL kind = (*this)[cell];
    if (kind == kBall_MakeSameColor) {
        set(cell, shot);
        const Cells reached = within(centreOf(cell), kPaintReach);
        forEachBall([&](Cell other) {
            if (reached[indexOf(other)] && isPlainColor((*this)[other])) set(other, shot);
        });
    }
    if (!isTrigger(kind)) return;
    set(cell, kBall_None);
    // The trigger's own cell is emptied before this, so two bombs in reach of each other do not
    // set each other off forever.
    Cells reached = kind == kBall_Bomb ? within(centreOf(cell), kBombReach) : Cells{};
    forEachBall([&](Cell other) {
        if (kind == kBall_ExploreRow && other.row == cell.row) reached.set(indexOf(other));
        if (kind == kBall_ChangeColor && (*this)[other] == shot) reached.set(indexOf(other));
    });
    blast(reached, kind == kBall_ExploreRow);
}

void SeenField::blast(const Cells& cells, bool freesParts) {
    forEachBall([&](Cell cell) {
        const TYPEBALL kind = (*this)[cell];
        if (!cells[indexOf(cell)] || (isOutOfBlastsWay(kind) && !(freesParts && isDragonPart(kind)))) return;
        // Neither of these two kinds asks for the shot's colour, so kBall_None will do.
        if (kind == kBall_Bomb || kind == kBall_ExploreRow) trigger(cell, kBall_None);
        set(cell, kBall_None);
    });
}

void SeenField::dropLoose() {
    Cells hanging;
    for (int column = 0; column < kColumns; ++column) flood({topRow, column}, hanging, kBall_None);
    int lastRow = topRow;
    forEachBall([&](Cell cell) {
        if (hanging[indexOf(cell)]) {
            lastRow = cell.row;
        } else {
            set(cell, kBall_None);
        }
    });
    // The rows were visited downwards, so lastRow is the lowest with a hanging ball. An empty
    // field keeps one row.
    endRow = lastRow + 1;
}
