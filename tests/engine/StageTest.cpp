/*
 * Drives the stage through simulated touches and passing time, and checks scene changes, fixed
 * steps, node geometry, observers, buttons and scrolling views. Both suites share one fixture
 * under two names. Handlers, actions and listeners write to `notes`, so a single comparison shows
 * what ran, in which order, and what stayed silent.
 */
#include "tests/engine/OnStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Scenes = OnStage;
using Touches = OnStage;

TEST_F(Scenes, AChangeWaitsForTheEndOfTheStepAndAFadeTakesNoInput) {
    auto* next = make<Scene>();
    Button* coming = addButton(next, {100, 100}, "new");
    addButton(scene, {100, 100}, "old");
    stage().replace(next, 0.5f);
    EXPECT_EQ(stage().scene(), scene);
    for (int i = 0; i < 30; ++i) device.tap({100, 100});
    EXPECT_THAT(notes, IsEmpty());
    device.tap(coming);
    EXPECT_THAT(notes, ElementsAre("new"));

    // The replacement waits for the end of the step, so the note right after it still runs. The
    // one 0.1 seconds later goes with the scene.
    next->run(act::sequence(
        {act::call([] { stage().replace(make<Scene>()); }), note("same step"), act::delay(0.1f), note("later")}));
    device.wait(1);
    EXPECT_THAT(notes, ElementsAre("new", "same step"));
}

TEST_F(Scenes, AKeptLayerLosesItsActionsAndTimersButWorksAgainInANewScene) {
    // The handle keeps the layer alive while it belongs to no scene.
    Handle<Node> layer = addNode();
    addButton(layer, {100, 100}, "pressed");
    auto* banner = layer->addChild(make<Armature>("Taskboard"));
    banner->setListener([&](Armature*, MovementEvent event, const std::string& name) {
        if (event == MovementEvent::Complete) notes.push_back(name);
    });
    layer->run(act::sequence({act::delay(1), note("stale action")}));
    layer->schedule("timer", 1, [&](float) { notes.push_back("stale timer"); });
    device.show(make<Scene>());
    banner->play("Endless");
    device.wait(10);
    device.show(Scene::around(layer));
    device.tap({100, 100});
    device.wait(5);
    // The banner was told to play while off the stage. Had it run during those ten seconds, its
    // name would come before the press.
    EXPECT_THAT(notes, ElementsAre("pressed", "Endless"));
}

TEST_F(Scenes, StepsAreFixedAndNeverCatchUpAfterALoadOrTheBackground) {
    EXPECT_EQ(stage().advance(5), 1);  // the first scene has just been loaded
    int steps = 0;
    // 144 frames of 1/144 second make one second, or 60 steps, give or take one for rounding. Some
    // frames are too short to bring a step.
    for (int frame = 0; frame < 144; ++frame) steps += stage().advance(1.0f / 144);
    EXPECT_NEAR(steps, 60, 1);
    EXPECT_EQ(stage().advance(1), Stage::kMaxStepsPerFrame);
    // The time beyond the step limit is dropped, not saved for the next frame.
    EXPECT_EQ(stage().advance(0), 0);
    device.app.enterBackground();
    EXPECT_EQ(stage().advance(1), 0);
    EXPECT_TRUE(device.audio->musicPaused);
    device.app.enterForeground();
    EXPECT_EQ(stage().advance(600), 1);
    EXPECT_FALSE(device.audio->musicPaused);
}

TEST_F(Scenes, YIsUpAndRotationIsClockwiseAboutTheAnchor) {
    Node* arm = addNode();
    arm->setSize({10, 100});
    arm->setAnchor({0.5f, 0});
    arm->setPosition({200, 300});
    arm->setRotation(90);
    arm->setScale(2);
    // The anchor is at (5, 0) in the node, so this point lies 100 above it. Doubled to 200 and
    // turned clockwise, that points right: 200 + 200 = 400.
    EXPECT_THAT(arm->toWorld({5, 100}), IsNear(400, 300));
    EXPECT_THAT(arm->toLocal({400, 300}), IsNear(5, 100));
    EXPECT_THAT(arm->boundingBox().centre(), IsNear(300, 300));
}

TEST_F(Scenes, AnObserverHearsUntilItsSubscriptionGoes) {
    Subscription second;
    // The first observer drops the second while the post is still going round, and the second must
    // not hear even that one.
    Subscription first = observe("ping", [&] { notes.push_back("first"), second = nullptr; });
    second = observe("ping", [&] { notes.push_back("second"); });
    post("ping");
    first = nullptr;
    post("ping");
    EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(Touches, TheTopmostButtonThatIsShownAndEnabledTakesIt) {
    // The board's z of 1 puts its button above the one added to the scene later with z 0.
    Node* board = scene->addChild(make<Node>(), 1);
    Menu* menu = board->addChild(make<Menu>());
    addButton(menu, {100, 100}, "top");
    addButton(scene, {100, 100}, "beneath");
    device.tap({100, 100});
    menu->setEnabled(false);
    device.tap({100, 100});
    menu->setEnabled(true);
    board->setVisible(false);
    device.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("top", "beneath", "beneath"));
}

TEST_F(Touches, APressCountsOnlyWhenLiftedOnAButtonThatIsStillThere) {
    Button* button = addButton(scene, {100, 100}, "pressed");
    device.drag({100, 100}, {300, 100});
    stage().touchBegan({0, {100, 100}});
    EXPECT_EQ(button->frame()->name, "btn_ok_press.png");
    // Hiding the button between touch and lift cancels the press, yet its normal picture must come
    // back.
    button->setVisible(false);
    stage().touchEnded({0, {100, 100}});
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(button->frame()->name, "btn_ok_normal.png");
}

TEST_F(Touches, ADragThatBeginsOnAButtonScrollsGlidesAndComesToRestInside) {
    auto* map = make<Node>();
    map->setSize({576, 3000});
    auto* view = scene->addChild(make<ScrollView>(Size{576, 800}, map));
    addButton(map, {100, 700}, "inside");
    addButton(map, {100, 900}, "clipped");
    // The view is 800 high, so a button at 900 is cut off and takes no touch.
    device.tap({100, 900});
    device.tap({100, 700});
    device.drag({100, 700}, {100, 400});
    const float letGoAt = view->offset().y;
    EXPECT_NEAR(letGoAt, -300, 30);
    device.wait(3);
    EXPECT_LT(view->offset().y, letGoAt - 150);
    EXPECT_THAT(notes, ElementsAre("inside"));

    // These drags pull the map past its edge, and it must then spring back to exactly 0.
    for (int i = 0; i < 3; ++i) device.drag({300, 100}, {300, 790});
    EXPECT_GT(view->offset().y, 0);
    device.wait(2);
    EXPECT_EQ(view->offset().y, 0);
}

TEST_F(Touches, AListSelectsOnATapButNotOnADragOrADisabledItem) {
    auto* list = scene->addChild(make<ListView>(Size{400, 300}, 10, ListView::Align::Left));
    for (int i = 0; i < 4; ++i) {
        auto* row = make<Node>();
        row->setSize({400, 100});
        // The row's button lies where the taps land, and the row must be selected all the same.
        addButton(row, {200, 50}, "")->setHandler(nullptr);
        list->addItem(row);
    }
    list->setListener([&](ListView*, ListView::Selection event) {
        notes.push_back(format("%s %i", event == ListView::Selection::Start ? "start" : "end", list->selectedIndex()));
    });
    device.tap({200, 140});
    list->items()[1]->setEnabled(false);
    device.tap({200, 140});
    // Rows are 100 high and start from the top at 300, so 230 is in row 0 and 140 in row 1. Moving
    // 40 turns the touch into a drag, which leaves a start without an end.
    device.drag({200, 230}, {200, 270});
    EXPECT_THAT(notes, ElementsAre("start 1", "end 1", "start 0"));
}
