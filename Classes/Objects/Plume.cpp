/*
 * Shows and hides the feathers and keeps a count of the visible ones, shared by all of them.
 * createAction must run before the first show, which clones the shared waver.
 */
#include "Classes/Objects/Plume.h"

#include "Classes/Effects/Animations.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "engine/base/Lifetime.h"

using namespace engine;

Handle<Action> Plume::_animWaver;
int Plume::_numberPlumeShow = ScreenGameplay::kColumns;
int Plume::_numberPlumeShowTempt = 0;

Plume::Plume(ScreenGameplay* game) : Sprite("plume_00.png"), game(game) {}

Plume* Plume::create(ScreenGameplay* game) { return make<Plume>(game); }

void Plume::createAction() {
    shareAction(_animWaver, framesForever("plume_0%i.png", 7, 0.8f / 7));
    // The counters are static, so they are put back to their starting values at shutdown.
    atShutDown([] {
        _numberPlumeShow = ScreenGameplay::kColumns;
        _numberPlumeShowTempt = 0;
    });
}

void Plume::show(bool withFlight) {
    // Keeps a repeated call from counting the same plume twice.
    if (isVisible()) return;
    // With 3 showing, both counters become 4; a later hide lowers only the first, back to 3.
    _numberPlumeShowTempt = ++_numberPlumeShow;
    setVisible(true);
    run(act::fadeIn(0.5f));
    run(_animWaver->clone());
    if (withFlight) game->playEffectPlume(position());
}

void Plume::hide() {
    if (!isVisible()) return;
    --_numberPlumeShow;
    stopAllActions();
    setVisible(false);
    setOpacity(0);  // so that it next fades in from nothing
}
