/*
 * Checks single balls on small boards: how they are drawn, burst, drop, change colour and fly.
 * Boards are written as rows of cell signs, with a dot for an empty cell, and game.board() is
 * compared with the same notation. Pops and colour changes take a delay, so the tests step time
 * between starting them and reading the board. Several results live in static members of Ball,
 * which one ball sets and others see, so they have to be back at rest between cases.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/Effects/LayerObjectsAboveMapBall.h"
#include "Classes/Effects/LayerObjectsUnderMapBall.h"
#include "tests/support/Game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// Each of the two lower balls hangs from one pair alone.
const Rows kTwoPairs{"1 1 . 2 2 . 5", "3 . . 4"};

// Some kinds put an extra picture into a layer above or below the map. Both layers are summed, so
// it does not matter which one a kind uses.
size_t overlayCount() {
    return LayerObjectsAboveMapBall::getInstance()->children().size() +
           LayerObjectsUnderMapBall::getInstance()->children().size();
}

}  // namespace

TEST(Balls, EveryKindIsDrawnAndLeavesNothingBehindWhenRedrawn) {
    Game game{level({"1 2"})};
    Ball* ball = game->ballAt({0, 0});
    for (int number = kBall_Red; number < kBallKindCount; ++number) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<TYPEBALL>(number);
        ball->initBall(kind, true);
        // Drawn twice on purpose: the second call must replace the first one's overlay, so the
        // count below is 1 and not 2.
        ball->initBall(kind, true);
        EXPECT_EQ(ball->frame()->isBlank(), kind == kBall_TransparentNoPass || kind == kBall_Ice);
        EXPECT_EQ(overlayCount(), kind == kBall_Immortal || kind == kBall_MakeSameColor || kind == kBall_Animal);
        game.wait(1.1f);
        stage().buildDrawList();
        // Relies on the order of the enum: the kinds from kBall_SpecialStar to kBall_Tornado are
        // the ones that move by themselves.
        EXPECT_EQ(ball->hasActions(), kind >= kBall_SpecialStar && kind <= kBall_Tornado);
        EXPECT_TRUE(ball->isFrozen() && ball->getFreeze()->hasActions());

        // The frozen flag is still set here, yet an empty cell must come out unfrozen, blank and
        // without rotation.
        ball->initBall(kBall_None, true);
        game.step();
        for (Sprite* picture : {static_cast<Sprite*>(ball), ball->getBallUnder(), ball->getBallAbove()}) {
            EXPECT_TRUE(picture->frame()->isBlank() && picture->rotation() == 0);
        }
        EXPECT_FALSE(ball->isFrozen());
        EXPECT_EQ(overlayCount(), 0);
    }
    EXPECT_THAT(game.warnings, IsEmpty());
}

TEST(Balls, EachKindBurstsInItsOwnWay) {
    struct Case {
        TYPEBALL kind;
        bool withScore;
        TYPEBALL left;
        std::string movement;
    };
    const Case cases[]{
        {kBall_Blue, true, kBall_None, "ball_explosion"},
        {kBall_Blue, false, kBall_None, "ball_explosion"},
        {kBall_Black, true, kBall_None, "ball_explosion"},
        {kBall_Immortal, true, kBall_None, "ball_immortal_explosion"},
        {kBall_Rock, true, kBall_RockBreak, "rock_crack"},
        {kBall_Rock, false, kBall_None, "rock_explosion"},
        {kBall_RockBreak, true, kBall_None, "rock_explosion"},
        {kBall_Transparent, true, kBall_None, "ball_transparent_explosion"},
        {kBall_Animal, true, kBall_None, "ball_babydragon_explosion"},
        {kBall_Bomb, true, kBall_None, ""},
        {kBall_DragonWing, true, kBall_None, ""},
        {kBall_X2, true, kBall_X2, ""},
        {kBall_SpecialStar, true, kBall_SpecialStar, ""},
    };
    Game game{level({"1 2"})};
    const auto burstOnScreen = [&] {
        for (Node* node : game.shownNodes()) {
            auto* armature = dynamic_cast<Armature*>(node);
            // Only the column's x is compared, and the first match wins, so an earlier burst must
            // have ended before the next case begins.
            if (armature && armature->worldPosition().x == game.pointOf({0, 0}).x) return armature->movementName();
        }
        return std::string();
    };
    // The gold counter waits beside the screen with a 10 of its own.
    const auto pointsOnBall = [&] {
        return std::ranges::any_of(game.shownNodes(), [&](Node* node) {
            auto* label = dynamic_cast<Label*>(node);
            return label && label->text() == "10" && (label->worldPosition() - game.pointOf({0, 0})).length() < 100;
        });
    };
    Ball* ball = game->ballAt({0, 0});
    for (const auto& [kind, withScore, left, movement] : cases) {
        SCOPED_TRACE(kind);
        // The burst state is static and would outlive a case: the transparent flag must be down
        // again when the animal case reads it.
        Ball::resetBursts();
        ball->initBall(kind, false);
        ball->explosion(withScore);
        // A rock hit with score first turns into a broken rock and needs a second burst; without
        // score it goes at once. The X2 and star balls stay as they are.
        EXPECT_EQ(ball->getType(), left);
        EXPECT_EQ(burstOnScreen(), movement);
        EXPECT_EQ(pointsOnBall(), isPlainColor(kind) && withScore);
        EXPECT_EQ(Ball::_haveBallTransparentExplosion, kind == kBall_Transparent);
        // Lets the armature and the points label finish, as the searches above would otherwise
        // find them in the next case.
        game.wait(2);
    }
}

TEST(Balls, LooseBallsFallAfterTheLastPopWhateverHappensMeanwhile) {
    const std::pair<const char*, void (*)(Game&)> events[]{
        {"nothing", [](Game&) {}},
        {"a falling check", [](Game& game) { game->scene.checkFallingBalls(); }},
        {"the last pop is cancelled",
         [](Game& game) {
             game->ballAt({0, 1})->initBall(kBall_None, false);
         }},
    };
    for (const auto& [name, happen] : events) {
        SCOPED_TRACE(name);
        Game game{level(kTwoPairs)};
        // The pops are due at 0.1 and 0.5 seconds for the left pair, and at 0.3 and 0.25 for the
        // right pair, which starts 0.2 later.
        game->ballAt({0, 0})->explosion(0.1f);
        game->ballAt({0, 1})->explosion(0.5f);
        game.wait(0.2f);
        game->ballAt({0, 3})->explosion(0.1f);
        game->ballAt({0, 4})->explosion(0.05f);
        game.wait(0.2f);
        // At 0.4 seconds three pops are done and one is pending. The pending ball already counts
        // as gone on the board but is still drawn, and the two lower balls still hang.
        EXPECT_EQ(game.board(), rows({". . . . . . 5", "3 . . 4"}));
        EXPECT_FALSE(game->ballAt({0, 1})->frame()->isBlank());

        happen(game);
        // Now at 0.55 seconds, past the last pop at 0.5, so the lower balls have dropped in all
        // three variants, even when that pop was cancelled.
        game.wait(0.15f);
        EXPECT_EQ(game.board(), rows({". . . . . . 5"}));
        EXPECT_EQ(Ball::_numberSameBall, 0);
    }
}

TEST(Balls, PopsFromBeforeARestartDoNotCountAfterIt) {
    Game game{level(kTwoPairs)};
    game->ballAt({0, 3})->explosion(0.3f);
    game->resetLevel();
    game.skipIntro();
    EXPECT_EQ(game.board(), rows(kTwoPairs));

    // Clears the left pair alone. Ball 3 must drop, which a pop left over from before the restart
    // would hold up, while ball 4 still hangs from the right pair.
    game->ballAt({0, 0})->explosion(0.1f);
    game.wait(0.2f);
    game->ballAt({0, 1})->explosion(0.1f);
    game.wait(0.2f);
    EXPECT_EQ(game.board(), rows({". . . 2 2 . 5", ". . . 4"}));
}

TEST(Balls, AColourChangeThawsAPlainBallAndRevivesNoMatchedOne) {
    Game game{level({"a K 1 5"})};
    Ball::_typeBallMakeSameColor = game.colorOf(slot(2));
    // Reaches the frozen ball, the K and the plain 1, but not column 3, so the 5 stays as a
    // control.
    for (int column = 0; column < 3; ++column) game->ballAt({0, column})->changeColor(0.1f);
    game.wait(0.3f);
    EXPECT_EQ(game.board(), rows({"a K 1 5"}));
    // The board is unchanged after 0.3 seconds, so the colour change is still under way when this
    // ball pops. It must end empty and not come back as a 2.
    game->ballAt({0, 2})->explosion(0.3f);
    game.wait(1);
    EXPECT_EQ(game.board(), rows({"2 K . 5"}));
}

TEST(Balls, AShotDragsATrailOfItsColourUntilItLands) {
    Game game{level({"1 2 3 4 5 1 2 3 4 5 1"})};
    game.load(slot(3));
    // The trails are indexed by colour, so the loaded ball's own colour picks the one that has to
    // emit; the others stay idle.
    Particles* trail = game->readyBall->getTrails()[game.colorOf(slot(3))];
    game.shootAt({0, 5});
    game.wait(0.2f);
    EXPECT_EQ(std::ranges::count_if(game->readyBall->getTrails(), &Particles::isEmitting), 1);
    EXPECT_GT(trail->count(), 0);
    EXPECT_EQ(trail->position(), game->readyBall->position());
    game.settle();
    game.wait(0.5f);
    // The particles already in the air need a moment to fade after landing, hence the extra half
    // second.
    EXPECT_EQ(trail->count(), 0);
}
