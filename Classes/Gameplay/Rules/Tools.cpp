// Taking up a tool, putting it down, and the hammer's blow.

#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/Hammer.h"
#include "Classes/Objects/Tool.h"

using namespace engine;

// Lets one tool at a time take over the shooter or the next touch. Choosing a ball tool puts its
// ball in the shooter and keeps the displaced colour in typeBallSaved, while the hammer only sets
// toolChosen and waits for a touch on the field. putDownTools undoes either choice, and spendTool
// settles the cost once the tool is used.
Tool* ScreenGameplay::toolOf(TYPEBALL kind) const {
    const ToolInfo* info = toolOfBall(kind);
    return info ? arrayTool[info->type - kTool_Hammer] : nullptr;
}

void ScreenGameplay::touchTools(Vec2 point) {
    if (!isShooterAtRest() || readyBall->getType() == kBall_PowerShoot) return;
    const auto found =
        std::ranges::find_if(arrayTool, [=](const Tool* tool) { return tool->boundingBox().contains(point); });
    if (found == arrayTool.end()) return;
    Tool* tool = *found;
    // Noted before putDownTools clears it, so that a second touch on a chosen tool only puts it
    // down.
    const bool wasChosen = tool->isChosen();
    putDownTools();
    if (wasChosen || !tool->choose()) return;

    playSound("sound/sound_btn_choosetool.wav");
    toolChosen = tool->getType();
    if (toolChosen == kTool_Hammer) return;
    // Any earlier tool ball has been exchanged for its colour by now, so a tool's kind is not
    // saved here.
    typeBallSaved = readyBall->getType();
    readyBall->initBall(toolInfo(tool->getType()).ball, false);
}

void ScreenGameplay::putDownTools() {
    for (Tool* tool : arrayTool) tool->disChoose();
    toolChosen = 0;
    if (typeBallSaved != kBall_None) readyBall->initBall(std::exchange(typeBallSaved, kBall_None), false);
}

// typeBallSaved is left as it is, because endToolShot still needs the colour when the flight ends.
void ScreenGameplay::spendTool(Tool* tool) {
    tool->setNumber(tool->getNumber() - 1);
    tool->disChoose();
    toolChosen = 0;
}

void ScreenGameplay::strikeWithHammer(Vec2 point) {
    // Keeps the rest of this touch from aiming, although toolChosen may be cleared below.
    variableUtility.touchConsumed = true;
    hammer->hit(point);
    const auto struck = findBall(posAppearStart, posAppearEnd, [&](const Ball* ball, PointInArray) {
        return !isDragonPart(ball->getType()) && OverlapTester::pointInCircle(ball->getBoundingCircle(), inMap(point));
    });
    // A miss costs nothing, and the hammer stays chosen.
    if (!struck) return logLine("Miss Hammer");

    spendTool(toolHammer);
    const TYPEBALL kind = ballAt(*struck)->getType();
    const bool blasts = kind == kBall_ExploreRow || kind == kBall_Bomb;
    if (blasts || isPlainColor(kind)) variableUtility.shotMayCountHit = true;
    if (kind != kBall_MakeSameColor) scorePops(destroyBallAt(*struck), true);
    if (!blasts) runCheckFallingBalls();
    replaceVanishedColors();
}
