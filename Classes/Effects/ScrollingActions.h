#pragma once

#include "engine/actions/Action.h"

// Counts from one whole number to another. Such an action is made for one run, and cannot be cloned.
class ScrollingAction : public engine::IntervalAction {
public:
    ScrollingAction(int from, int to, float seconds) : IntervalAction(seconds), from(from), to(to) {}

    engine::Action* clone() const override { return nullptr; }

protected:
    virtual void showValue(int value) = 0;

private:
    void update(float progress) override;

    int from, to;
};

// Counts on a Label.
class LabelNumberScrollingAction : public ScrollingAction {
public:
    using ScrollingAction::ScrollingAction;
    static LabelNumberScrollingAction* create(int from, int to, float seconds);

private:
    void showValue(int value) override;
};

// Counts the percentage of a ProgressBar.
class ProgressTimeScrollingAction : public ScrollingAction {
public:
    using ScrollingAction::ScrollingAction;
    static ProgressTimeScrollingAction* create(int from, int to, float seconds);

private:
    void showValue(int value) override;
};
