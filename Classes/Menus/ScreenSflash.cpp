/*
 * Shows the splash while the sounds and sheets are loaded, then moves on to the home menu. The
 * constructor puts up three pictures and schedules loadingResource, which preloads the sounds and
 * requests the textures asynchronously. Each texture reports to loadingCallBack, and the last
 * report starts a short wait that ends in changeScreen. Only textures are counted, so the sounds
 * have no part in deciding when the splash ends.
 */
#include "Classes/Menus/ScreenSflash.h"

#include "Classes/Core/SharedArt.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

// These three are loaded, shown and removed by the splash itself, and do not belong in kTextures,
// whose length sets the number of reports awaited.
constexpr const char* kBackground = "other_bg/bg_sflash.png";
constexpr const char* kRay = "other_bg/bg_sflash_ray.png";
constexpr const char* kLogo = "other_bg/logo_sflash.png";
// The wait runs from the last texture's report and the fade follows it, so the change is complete
// about two seconds after that report.
constexpr float kLingerSeconds = 1, kFadeSeconds = 1;

// Only the middle of each file name: "main" becomes sound/music_bg_main.mp3, the same file as
// kMenuMusic, which changeScreen plays.
constexpr const char* kTracks[] = {"main", "gameplay1", "gameplay2", "gameplay3"};

// clang-format off
constexpr const char* kEffects[] = {
    "ball_bomb_explosion", "ball_collision_ball", "ball_collision_hole", "ball_collision_wall", "ball_drop_in_hole",
    "ball_drop_in_hole1", "ball_explorerow_explosion", "ball_explosion", "ball_explosion_rock", "ball_fall_in_tornado",
    "ball_ice_break", "board_show", "btn_changeball", "btn_choosetool", "btn_click", "buy_successful", "clear_thetop",
    "double_score", "fireworks_explosion_1", "fireworks_explosion_2", "fireworks_explosion_3",
    "free_apartdragon_start", "free_apartdragon_end", "free_dragon", "get_star", "lose", "mc_comeon", "mc_doublescore",
    "mc_excellence", "mc_goodshot", "mc_ohoh", "mc_ohyeah", "mc_perfect", "mc_powershot", "mc_readygo", "mc_yeah",
    "score_increase", "win", "bird_newball", "dragon_specialball"};

// Unlike the sounds, these are whole file names. An entry added here is waited for without further
// change, as the constructor takes the count from the array.
constexpr const char* kTextures[] = {
    "processingBatchNode.png", "sprite_sheet_batchnode.png", "sprite_sheet_start_menu.pvr.ccz",
    "sprite_sheet_pakrit.pvr.ccz", "sprite_sheet_board_level.pvr.ccz", "sprite_sheet_board_start_menu.pvr.ccz",
    "sprite_sheet_board_tutorial.pvr.ccz", "sprite_sheet_board1.pvr.ccz", "sprite_sheet_board2.pvr.ccz",
    "sprite_sheet_button.pvr.ccz", "sprite_sheet1.pvr.ccz"};
// clang-format on

}  // namespace

Scene* ScreenSflash::scene() { return Scene::around(create()); }

ScreenSflash* ScreenSflash::create() { return make<ScreenSflash>(); }

ScreenSflash::ScreenSflash() : winSize(stage().size()), numberOfSprite(std::size(kTextures)) {
    // The sheets are enciphered, so their key is set before any of them is requested.
    setKey();
    createScreen();
    // Has to come before the ray is run, as it fills actionRay.
    createActions();
    spriteRay->run(actionRay);
    spriteLogo->setScale(0.6f);
    spriteLogo->run(act::scaleTo(0.5f, 1)->eased(ease::bounceOut));
    // Leaves the loading to the scheduler, so that the constructor returns without waiting for it.
    scheduleOnce("loadingResource", 0, [this](float dt) { loadingResource(dt); });
}

void ScreenSflash::setKey() { setSheetKey(); }

void ScreenSflash::createScreen() {
    // The first frame waits for all three, so none waits for another.
    textures().loadTogether({kBackground, kRay, kLogo});
    // The scale follows the height alone: a window 1280 high gives 1280 / 1024 = 1.25.
    addAt(this, Sprite::fromFile(kBackground), {0.5f, 0.5f}, 0)->setScale(winSize.height / 1024);
    spriteRay = addAt(this, Sprite::fromFile(kRay), {0.5f, 0.5f}, 1);
    spriteLogo = addAt(this, Sprite::fromFile(kLogo), {0.5f, 0.5f}, 2);
}

// A full turn in 36 seconds, or 10 degrees a second.
void ScreenSflash::createActions() { actionRay = act::forever(act::rotateBy(36, 360)); }

void ScreenSflash::loadingResource(float) {
    for (const char* track : kTracks) audio().preloadMusic(format("sound/music_bg_%s.mp3", track));
    for (const char* effect : kEffects) audio().preloadEffect(format("sound/sound_%s.wav", effect));
    for (const char* file : kTextures) {
        textures().loadAsync(file, [splash = Handle(this)](Texture* texture) { splash->loadingCallBack(texture); });
    }
}

// A texture that failed counts too: the scene that needs it reports it.
void ScreenSflash::loadingCallBack(Texture*) {
    // The count goes up inside the log call, so removing that line would leave the splash waiting
    // for ever.
    logLine("Number of loaded sprite = %i", ++numberOfLoadedSprite);
    // The count rises by one with each report, so it equals the total just once, and changeScreen
    // is scheduled a single time. With the 11 textures above, that is at the 11th report.
    if (numberOfLoadedSprite == numberOfSprite) run(act::after(kLingerSeconds, [this] { changeScreen(); }));
}

void ScreenSflash::changeScreen() {
    playMusic(kMenuMusic);
    CallJavaFromCHelper::promoteRateGame();
    Firebase::logCustomEvent("HomeScreen");
    stage().replace(ScreenStart::scene(), kFadeSeconds);
}

void ScreenSflash::onExit() {
    for (const char* file : {kBackground, kRay, kLogo}) textures().remove(file);
}
