/*
 * Turns the seconds given to an interval action into a progress that update() receives, eased if a
 * curve was set.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Agenda.h"

namespace engine {

IntervalAction* IntervalAction::eased(std::function<float(float)> shape) {
    curve = std::move(shape);
    return this;
}

void IntervalAction::start(Node& node) {
    target = &node;
    elapsed = 0;
    begin();
}

bool IntervalAction::advance(Node&, float& time, const bool&) {
    elapsed += time;
    const bool ended = elapsed >= duration - kTimeSlack;
    // With a duration of 1, an elapsed time of 1.25 leaves 0.25 for whatever runs next.
    time = std::max(static_cast<float>(elapsed - duration), 0.0f);
    const float share = ended ? 1 : static_cast<float>(elapsed / duration);
    // The curve is passed over at the end, so the last value is exactly 1 whatever the curve
    // gives.
    update(curve && !ended ? curve(share) : share);
    return ended;
}

}  // namespace engine
