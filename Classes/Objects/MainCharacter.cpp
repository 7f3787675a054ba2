/*
 * Builds the animations of the character once and switches between them through feel. The loops
 * run until another mood replaces them, while the throw ends by calling throwBallDone, which goes
 * back to normal.
 */
#include "Classes/Objects/MainCharacter.h"

#include "Classes/Core/NodeTags.h"
#include "Classes/Effects/Animations.h"

using namespace engine;

MainCharacter::MainCharacter(ScreenGameplay* game)
    : Sprite("mc_normal_00.png"),
      normalLoop(framesForever("mc_normal_0%i.png", 2, 0.2f)),
      loseLoop(framesForever("mc_lose_0%i.png", 4, 0.2f)),
      winLoop(framesForever("mc_win_0%i.png", 4, 0.2f)),
      throwOnce(act::sequence({framesOnce("mc_throw_0%i.png", 5, 0.06f), act::call([this] { throwBallDone(); })})),
      game(game) {}

MainCharacter* MainCharacter::create(ScreenGameplay* game) { return make<MainCharacter>(game); }

void MainCharacter::feel(MCFELLING mood, const Action* animation) {
    state = mood;
    Node* nextBall = child(kTagPrepareBall);
    // The next ball shows only in the normal mood. A throw leaves it as it is.
    if (nextBall && mood != kMC_Throw) nextBall->setVisible(mood == kMC_Normal);
    stopAllActions();
    run(animation->clone());
}
