// The rows in play follow the lowest ball, and the map scrolls to keep them in sight.

#include "Classes/Gameplay/Rules/Field.h"

using namespace engine;

// Moves the range of rows in play and scrolls the map to match. growWindow adds a row at the
// bottom and, for a mission, scrolls only once the window is over its limit; further requests are
// just counted while one is pending. shrinkWindow ends the range at the first empty row from the
// anchor on and scrolls back what was gained.
void ScreenGameplay::growWindow() {
    ++posAppearEnd;
    if (isEndless()) {
        ++posAppearStart;
    } else if (posAppearEnd - posAppearStart > kMissionWindowRows && !variableUtility.levelFinished) {
        ++posAppearStart;
        containMapBall->setCountMoveUp(containMapBall->getCountMoveUp() + 1);
        if (containMapBall->getCountMoveUp() > 1) return;
        posAppearStart == 1 ? containMapBall->runActionMoveUpHalfRow() : containMapBall->runActionMoveUpOneRow();
    }
}

void ScreenGameplay::shrinkWindow() {
    const int anchor = anchorRow();
    int end = anchor;
    while (end < posAppearEnd && !isRowEmpty(end)) ++end;
    posAppearEnd = std::max(end, anchor + 1);
    if (isEndless()) return followEndlessField();

    const int rows = posAppearStart - std::max(0, posAppearEnd - kMissionWindowRows);
    if (rows > 0) containMapBall->runActionNotCallBack(scrollBack(rows));
}

Action* ScreenGameplay::scrollBack(int rows) {
    posAppearStart -= rows;
    // Back at row 0 the map moves less than whole rows, by kPeekingRowShare; the duration still
    // counts them whole.
    const float way = posAppearStart == 0 ? rows - kPeekingRowShare : rows;
    return act::moveBy(rows * kScrollSecondsPerRow, {0, -way * ContainMapBall::rowHeight()});
}
