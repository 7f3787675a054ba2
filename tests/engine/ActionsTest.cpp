/*
 * Checks when actions start, how they keep time, and what stopping, cloning, pausing or removing
 * does to them. The actions write notes as they run, the device steps the stage through a given
 * time, and the order or the number of the notes tells what ran.
 */
#include "tests/engine/OnStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Actions = OnStage;

TEST_F(Actions, EvenAnInstantOneWaitsForTheNextStep) {
    Node* node = addNode();
    // The inner action is started in the middle of a step, and it too must wait for the following
    // one.
    node->run(act::call([&] { node->run(note("second")); }));
    node->run(note("first"));
    EXPECT_THAT(notes, IsEmpty());
    device.step();
    EXPECT_THAT(notes, ElementsAre("first"));
    device.step();
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(Actions, ARepeatKeepsTimeOverManyRounds) {
    scene->run(act::forever(act::sequence({note("tick"), act::delay(0.12f)})));
    device.wait(60.05f);
    // Ticks fall at 0, 0.12 and so on up to 60.00 s, which is 500 rounds and the first tick. A
    // round that dropped the time by which the last one overran would make them fewer.
    EXPECT_EQ(notes.size(), 501u);
}

TEST_F(Actions, ACallbackMayStopItsOwnActionOrRemoveItsNode) {
    Handle<Action> poll = act::forever(act::sequence({act::call([&] { scene->stop(poll); }), note("after the stop")}));
    scene->run(poll);
    addNode()->run(act::sequence({act::callWithNode(&Node::removeFromParent), note("after the removal")}));
    device.wait(1);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(scene->hasActions());
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Actions, RunningARetainedActionTwiceLeavesOneRun) {
    Handle<Action> poll = act::forever(act::sequence({note("poll"), act::delay(0.5f)}));
    scene->run(poll);
    scene->run(poll);
    device.wait(0.75f);
    // One run notes at 0 and at 0.5 s; two runs would have left four notes.
    EXPECT_EQ(notes.size(), 2u);
    scene->stop(poll);
    device.wait(2);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(Actions, RelativeMovesAddUp) {
    Node* node = addNode();
    node->run(act::moveBy(1, {100, 0}));
    node->run(act::moveBy(0.5f, {0, 40}));
    device.wait(0.25f);
    // A shift from outside while both moves run must survive: 100 + 5 across and 40 + 5 up. A move
    // that set positions reckoned from its start would undo it.
    node->setPosition(node->position() + Vec2{5, 5});
    device.wait(1);
    EXPECT_THAT(node->position(), IsNear(105, 45));
}

TEST_F(Actions, ClonesRunSideBySideAndEndOnTheirMark) {
    Handle<Action> pop = act::sequence({act::scaleTo(0, 0.5f), act::scaleTo(0.8f, 1)->eased(ease::elasticOut)});
    Node *early = addNode(), *late = addNode();
    early->run(pop->clone());
    device.wait(0.7f);
    late->run(pop->clone());
    device.wait(0.1f);
    // The early clone is at 0.8 s, its very end, and the late one at 0.1 s, where the elastic
    // curve overshoots 1. Time shared between clones would spoil one of the two.
    EXPECT_EQ(early->scale(), (Vec2{1, 1}));
    EXPECT_GT(late->scale().x, 1.1f);
}

TEST_F(Actions, AFrameAnimationPutsTheOldFrameBackWhenItEndsOrIsStopped) {
    auto* sprite = scene->addChild(make<Sprite>("ball_red.png"));
    Handle<Action> plume = act::animate(frames().series("plume_0%i.png", 7), 0.1f);
    sprite->run(plume);
    device.wait(0.25f);
    EXPECT_EQ(sprite->frame()->name, "plume_02.png");
    // 0.25 and 0.45 s make up the 0.7 s of seven pictures at 0.1 s each.
    device.wait(0.45f);
    EXPECT_EQ(sprite->frame()->name, "ball_red.png");
    sprite->run(act::forever(plume));
    device.wait(1);
    sprite->stopAllActions();
    EXPECT_EQ(sprite->frame()->name, "ball_red.png");
}

TEST_F(Actions, TheyWaitOffTheStageAndWhilePaused) {
    Handle<Node> node = make<Node>();
    node->run(act::after(0.5f, [&] { notes.push_back("action"); }));
    // The second timer of the same name must not add to the first: one timer of a second fires
    // twice in the two seconds after resume(), two would fire four times.
    for (int twice = 0; twice < 2; ++twice) node->schedule("timer", 1, [&](float) { notes.push_back("timer"); });
    device.wait(3);
    scene->addChild(node.get());
    node->pause();
    device.wait(3);
    EXPECT_THAT(notes, IsEmpty());
    node->resume();
    device.wait(2);
    EXPECT_THAT(notes, ElementsAre("action", "timer", "timer"));
}
