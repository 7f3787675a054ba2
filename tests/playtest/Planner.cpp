/*
 * Tries aims half a degree apart, plays each on a copy of the seen field, and picks the one that
 * stays good when the hand errs. planShot asks fly for each flight, and worthOf scores it by
 * comparing the field before the shot, after the burst and after the drop. The scores share one
 * unit, the burst ball, so the weights below matter only relative to each other.
 */
#include "tests/playtest/Planner.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using Cell = SeenField::Cell;

constexpr float kAimStep = 0.5f;
constexpr int kErrorSteps = 5;  // to each side; the hand seldom errs by more

// What a player cares for, counted in burst balls.
constexpr float kCaptiveWorth = 10, kTopCellWorth = 4, kRowWorth = 1.5f, kEndlessRowWorth = 4;
constexpr float kDropBonus = 0.3f, kScoringDropBonus = 2;
constexpr float kCrackWorth = 0.8f, kPartnerWorth = 0.9f, kPaintWorth = 0.8f;
constexpr float kWasteCost = 0.6f, kCoverCost = 0.15f, kBankCost = 0.1f;

// A captive is tested first and so counts 10 in any mission. In endless play the lowest row is
// worth 1.6 and each row above it 0.2 less, down to 0.4.
float worthOfRemoving(const SeenField& field, MISSION mission, Cell cell) {
    const TYPEBALL kind = field[cell];
    if (isDragonPart(kind) || kind == kBall_Animal) return kCaptiveWorth;
    if (kind == kBall_Transparent) return 0.2f;
    if (cell.row == 0 && (mission == kMission_ClearOnTop || mission == kMission_Timer)) return kTopCellWorth;
    // In endless play it is the lowest balls that end the run.
    if (mission == kMission_Endless) return std::max(0.4f, 1.6f - 0.2f * (field.endRow - 1 - cell.row));
    return 1;
}

// A ball that stays is best beside one of its own colour, where the next such ball bursts them both.
float worthOfLeaving(const SeenField& after, MISSION mission, Cell cell) {
    float worth = after.groupAt(cell).count() > 1 ? kPartnerWorth : 0;
    after.forEachAround(cell, [&](Cell next) {
        if (after[next] != kBall_None && after[next] != after[cell]) worth -= kCoverCost;
    });
    // What stays must still be removed later, so that worth is a debt: an ordinary ball beside one
    // of its colour and two others comes to 0.9 - 0.3 - 1 = -0.4.
    return worth - worthOfRemoving(after, mission, cell);
}

float worthOf(const SeenField& before, MISSION mission, const SeenField::Flight& flight, TYPEBALL shot) {
    SeenField burst = before;
    burst.land(flight, shot);
    // Kept apart from burst, so that a ball present there but gone here is known to have dropped.
    SeenField after = burst;
    after.dropLoose();

    float worth = (before.endRow - after.endRow) * (mission == kMission_Endless ? kEndlessRowWorth : kRowWorth);
    before.forEachBall([&](Cell cell) {
        if (after[cell] == before[cell]) return;
        if (after[cell] != kBall_None) {
            worth += after[cell] == kBall_RockBreak ? kCrackWorth : kPaintWorth;
            return;
        }
        worth += worthOfRemoving(before, mission, cell);
        if (burst[cell] != kBall_None) worth += mission == kMission_RequiredScore ? kScoringDropBonus : kDropBonus;
    });
    const bool stays = flight.landing != Cell{} && after[flight.landing] != kBall_None;
    worth += stays ? worthOfLeaving(after, mission, flight.landing) : -kWasteCost;
    return worth - flight.banks * flight.banks * kBankCost;
}

}  // namespace

Plan planShot(const SeenField& field, MISSION mission, TYPEBALL shot) {
    constexpr int kSteps = static_cast<int>(kWidestAim / kAimStep);
    std::vector<float> worths;
    SeenField::Flight previous;
    // Goes five steps past the widest aim on both sides, so that the outermost aims can be
    // averaged too.
    for (int step = -kSteps - kErrorSteps; step <= kSteps + kErrorSteps; ++step) {
        const SeenField::Flight flight = field.fly(step * kAimStep, shot == kBall_PowerShoot);
        const bool known = !worths.empty() && flight == previous;
        worths.push_back(known ? worths.back() : worthOf(field, mission, flight, shot));
        previous = flight;
    }

    std::array<float, 2 * kErrorSteps + 1> chances;
    float allChances = 0;
    for (int i = 0; i < std::ssize(chances); ++i) {
        const float deviations = (i - kErrorSteps) * kAimStep / kAimError;
        allChances += chances[i] = std::exp(-deviations * deviations / 2);
    }

    std::vector<Plan> plans;
    for (int step = -kSteps; step <= kSteps; ++step) {
        // worths[0] belongs to step -155, so begin + step + 150 is the worth at step - 5, the
        // first of the eleven under the curve.
        const float worth = std::inner_product(chances.begin(), chances.end(), worths.begin() + step + kSteps, 0.0f);
        plans.push_back({step * kAimStep, worth / allChances});
    }
    return std::ranges::max(plans, {}, &Plan::worth);
}
