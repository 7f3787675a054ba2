// The bat, which makes an endless run harder, and the hatchling, which brings tools.

#include "Classes/Core/MyDataUser.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Weights.h"
#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"
#include "Classes/Objects/Tool.h"

using namespace engine;

namespace {

constexpr float kWarningSeconds = 2;
constexpr int kWeightsBeforeColors = 2;  // the empty cell and the transparent ball

// Counts a second. True when the carrier is due, a little after its call has been heard.
bool countDownToFlight(float& timer, bool& warned, float interval, const char* call) {
    timer += 1;
    // exchange is reached only once the interval is over, and it marks the call as given, so the
    // sound plays once per flight. With an interval of 30, it is heard on the 30th second and the
    // carrier flies on the 32nd.
    if (timer >= interval && !std::exchange(warned, true)) playSound(call);
    if (timer < interval + kWarningSeconds) return false;
    timer = 0;
    warned = false;
    return true;
}

}  // namespace

void ScreenGameplay::tickCarriers(float dt) {
    VariableUtilityEndless& state = variableUtilityEndless;
    const DataEndlessBallObjectsOnMap objects = DataEndless::getInstance()->getDataEndlessBallObjectsOnMap();
    // The score is tested first, so the timer does not move until the score has passed the mark.
    // The first flight therefore comes a full interval after that, not at once.
    if (score > objects.color1RequiredScoreAppear &&
        countDownToFlight(state.batTimer, state.batWarned, objects.timedelayBetweenTwoTimeBatFly,
                          "sound/sound_bird_newball.wav")) {
        scheduleBatFly(dt);
    }
    const DataEndlessBallSkillCollection gifts = DataEndless::getInstance()->getDataEndlessBallSkillCollection();
    if (score > gifts.requiredScoreAppear && countDownToFlight(state.babyDragonTimer, state.babyDragonWarned,
                                                               gifts.timedelay, "sound/sound_dragon_specialball.wav")) {
        scheduleBabyDragonFly(dt);
    }
}

void ScreenGameplay::launchCarrier(Carrier* carrier, TYPEBALL kind, float speed) {
    // Gives 40 to 60 degrees or 120 to 140, so the carrier sets off up to the right or up to the
    // left, but never level or straight up.
    const int leastDegrees = randomBelow(2) == 0 ? 40 : 120;
    const float angle = (leastDegrees + randomBelow(21)) * kRadiansPerDegree;
    // At most a quarter of the board to either side of the shooter: with a width of 600, from -150
    // to 149.
    const int aside = randomBelow(_gWorldWidth / 2) - _gWorldWidth / 4;
    carrier->setPosition(readyBall->getOriginalPos() + Vec2(aside, 0));
    carrier->startFly(kind, {std::cos(angle), std::sin(angle)}, speed);
}

void ScreenGameplay::scheduleBatFly(float) {
    const DataEndlessBallObjectsOnMap tuning = DataEndless::getInstance()->getDataEndlessBallObjectsOnMap();
    // Matched with objectUnlocks by position, so the two must keep the same order and a new object
    // needs an entry in both.
    const std::array requiredScores{tuning.color1RequiredScoreAppear,      tuning.color2RequiredScoreAppear,
                                    tuning.ballIceRequiredScoreAppear,     tuning.ballRockRequiredScoreAppear,
                                    tuning.ballTornadoRequiredScoreAppear, tuning.ballBlackRequiredScoreAppear,
                                    tuning.ballImmortalRequiredScoreAppear};
    std::vector<TYPEBALL_OBJECT>& unlocks = variableUtilityEndless.objectUnlocks;
    // Only the first object still locked is ever on offer. Until the bat delivers it, those after
    // it wait, however high the score is.
    const auto next = std::ranges::find(unlocks, false, &TYPEBALL_OBJECT::unlocked);
    if (next == unlocks.end() || score < requiredScores[next - unlocks.begin()]) return;

    // Each time it is shot down, it comes back faster.
    const int percentFaster = next->offerCount++ * tuning.percentIncreaseVelocityOfBatFly;
    // The list holds colours as slots, so the board's shift is applied to get the colour that is
    // really shown.
    const TYPEBALL kind = isPlainColor(next->kind) ? colorOfSlot(next->kind, variableUtility.colorShift) : next->kind;
    launchCarrier(bat, kind, tuning.velocityOfBatFly + percentFaster * tuning.velocityOfBatFly / 100);
}

void ScreenGameplay::batCarrayBallSuccessful(TYPEBALL kind) {
    std::vector<TYPEBALL_OBJECT>& unlocks = variableUtilityEndless.objectUnlocks;
    // The kind is compared with the list's own, unshifted kinds, so a colour must arrive here as
    // its slot. It is shifted only at the end, for colorList.
    const auto delivered = std::ranges::find(unlocks, kind, &TYPEBALL_OBJECT::kind);
    if (delivered == unlocks.end()) return;
    delivered->unlocked = true;
    if (!isPlainColor(kind)) return;

    std::vector<TYPEBALL_NORMAL>& weights = variableUtilityEndless.colorWeights;
    // Added before the shares are worked out, so that the new colour is counted among those that
    // divide the rest.
    weights.push_back({kind, 0});
    const int colors = static_cast<int>(weights.size()) - kWeightsBeforeColors;
    // The first two weights keep their part and the colours split what is left evenly, rounded
    // down. With 10 and 15 taken, three colours get 25 each and four get 18, which leaves 3
    // percent given to none.
    const int share = (100 - weights[0].percent - weights[1].percent) / colors;
    for (TYPEBALL_NORMAL& weight : weights | std::views::drop(kWeightsBeforeColors)) weight.percent = share;
    // Has to follow the loop, since the new colour's weight was zero until then. It works on the
    // rows before posAppearStart.
    generateBallNormalOnMap(weights.back(), 0, posAppearStart);
    colorList.push_back(colorOfSlot(kind, variableUtility.colorShift));
}

void ScreenGameplay::scheduleBabyDragonFly(float) {
    const DataEndlessBallSkillCollection tuning = DataEndless::getInstance()->getDataEndlessBallSkillCollection();
    const TYPEBALL_NORMAL gifts[] = {{kBall_Hammer, tuning.hammerPercent},
                                     {kBall_ExploreRow, tuning.ballExploreRowPercent},
                                     {kBall_SpecialStar, tuning.specicalStarPercent},
                                     {kBall_Bomb, tuning.bombPercent},
                                     {kBall_ChangeColor, tuning.changeColorPercent}};
    const TYPEBALL kind = drawByPercent(gifts);
    // When the draw gives nothing, no hatchling flies. Its timer has already been set back, so the
    // next chance comes a full interval later.
    if (kind != kBall_None) launchCarrier(babyDragonCarrayBall, kind, tuning.velocityOfBabyDragon);
}

void ScreenGameplay::playEffectbabyDragonCarryBallFail(TYPEBALL kind, Vec2 from) {
    const Tool* tool = toolOf(kind);
    // This only plays the flight to the tool's button; the use itself is added in
    // babyDragonCarryBallFail. A kind without a tool gives null and is ignored in both.
    if (tool) ManagerEffectsGlobal::getInstance()->playEffectCollectBall(kind, from, tool->position());
}

void ScreenGameplay::babyDragonCarryBallFail(TYPEBALL kind) {
    // Adds a single use, and the sum stops at its upper limit instead of overflowing.
    if (Tool* tool = toolOf(kind)) tool->setNumber(addSaturating(tool->getNumber(), 1));
}
