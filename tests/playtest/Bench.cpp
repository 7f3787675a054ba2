// Measures how fast the game runs and how much memory it keeps. Each figure compares the game with what it stands on,
// timed in the same run, so that it means the same on a slow machine as on a fast one.

#include <SDL.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "Classes/Core/BoardConstants.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Menus/ScreenHelp.h"
#include "Classes/Menus/ScreenInfomation.h"
#include "Classes/Menus/ScreenMoregame.h"
#include "Classes/Menus/ScreenSflash.h"
#include "Classes/Menus/ScreenStart.h"
#include "engine/sdl/SdlDisplay.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Runner.h"
#include "tests/support/Game.h"
#include "tests/support/Player.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kFrame{576, 1024};
constexpr float kSixtieth = 1000.0f / 60;            // milliseconds
constexpr int kTripLevels[] = {13, 14, 15, 16, 17};  // none of them opens with a lesson

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

SdlDisplay& window() { return dynamic_cast<SdlDisplay&>(*platform().display); }

// Software GL draws when the pixels are asked for; reading one brings the drawing into the time.
void finishDrawing(SDL_Renderer* renderer) {
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void showFrame(const DrawList& list) {
    window().draw(list);
    window().present();
    finishDrawing(window().sdlRenderer());
}

// The game's own work on a frame, in milliseconds: its step and its draw list, but not what software GL then takes
// to draw it, which depends on the machine alone. The frame is drawn all the same.
double timedFrame(Device& device) {
    const auto start = Clock::now();
    device.step();
    const DrawList& list = stage().buildDrawList();
    const double milliseconds = millisecondsSince(start);
    showFrame(list);
    return milliseconds;
}

// In megabytes, from the kernel's account of this process.
double memoryFigure(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("the kernel does not tell " + field);
}

std::string numbers(std::initializer_list<double> figures) {
    std::string text;
    for (double figure : figures) text += format("%.17g ", figure);
    return text;
}

std::vector<double> parsed(const std::string& text) {
    std::vector<double> figures;
    for (size_t at = 0, end; (end = text.find(' ', at)) != std::string::npos; at = end + 1) {
        figures.push_back(std::stod(text.substr(at, end - at)));
    }
    return figures;
}

// ---- The busiest frame ----

// Every cell of the window holds a ball, in four colours that take turns, but for a group of the first colour at
// the bottom that one shot sets off.
constexpr int kFieldRows = 12;
constexpr PointInArray kShotAt{kFieldRows - 1, 5};

Rows fullField() {
    Rows field(kFieldRows);
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < ScreenGameplay::kColumns; ++column) {
            field[row] += static_cast<char>('2' + (column + 2 * row) % 4);
        }
    }
    field[kFieldRows - 1].replace(3, 5, "11111");
    field[kFieldRows - 2].replace(4, 3, "111");
    return field;
}

struct BusiestFrame {
    double update = 0, physics = 0;  // in milliseconds
    DrawList list;
};

// Box2D keeps the times of a world's last step. Cleared, they show whether this frame stepped it at all.
void forgetLastStep(b2World* world) {
    if (world) const_cast<b2Profile&>(world->GetProfile()) = {};
}

double lastStep(const b2World* world) { return world ? world->GetProfile().step : 0; }

// The shot bursts its group, and as the pops begin the falling pool lets go of all its balls over the field.
BusiestFrame playBusiestFrame(Game& game) {
    game.start(3);
    game.shootAt(kShotAt, slot(1));
    if (!game.waitUntil([&] { return game->isBursting(); }, 5)) throw std::runtime_error("the shot burst nothing");
    for (int ball = 0; ball < ScreenGameplay::kFallingPoolSize; ++ball) {
        const int column = ball % ScreenGameplay::kColumns, row = ball / ScreenGameplay::kColumns;
        const Vec2 from{_gMargin.x + (column + 0.5f) * 2 * _gRadiusBall, stage().size().height - 200 - row * 50.0f};
        game->launchFallingBall(colorOfSlot(1 + ball % 4, game->variableUtility.colorShift), from);
    }

    BusiestFrame busiest;
    b2World* worlds[] = {game->scene.getWorld(), game->scene.getWorldContainer()};
    for (int frame = 0; frame < 90; ++frame) {
        for (b2World* world : worlds) forgetLastStep(world);
        const auto start = Clock::now();
        game.step();
        const DrawList& list = stage().buildDrawList();
        const double update = millisecondsSince(start);
        showFrame(list);
        if (list.vertices.size() <= busiest.list.vertices.size()) continue;
        busiest = {update, lastStep(worlds[0]) + lastStep(worlds[1]), list};
    }
    return busiest;
}

// The same quads as a program of its own would give them to SDL: already in pixels, a call to each run of a texture.
class BareDrawing {
public:
    explicit BareDrawing(const DrawList& drawn) : list(drawn) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        for (const DrawList::Vertex& vertex : list.vertices) {
            vertices.push_back({{vertex.position.x * width / list.window.width,
                                 height - vertex.position.y * height / list.window.height},
                                {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                {vertex.uv.x, vertex.uv.y}});
        }
        for (int quad = 0; quad < std::ssize(list.vertices) / 4; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(4 * quad + corner);
        }
    }

    void draw() const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const DrawList::Batch& batch : list.batches) {
            SDL_Texture* texture = SdlDisplay::sdlTexture(batch.texture);
            const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderGeometry(renderer, texture, vertices.data(), std::ssize(vertices), &corners[6 * batch.firstQuad],
                               6 * batch.quadCount);
        }
        SDL_RenderPresent(renderer);
        finishDrawing(renderer);
    }

private:
    const DrawList& list;
    SDL_Renderer* renderer = window().sdlRenderer();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> corners;
};

// The frame's update, and its drawing through the display, over the bare drawing of its quads. Software GL takes
// far longer to draw than the game to update, and its time swings with the machine's load, so each drawing is timed
// again and again, in turns with the other.
double overBareDrawing(const BusiestFrame& frame) {
    const BareDrawing bare(frame.list);
    std::vector<double> throughDisplay, straight;
    for (int time = 0; time < 15; ++time) {
        auto start = Clock::now();
        showFrame(frame.list);
        throughDisplay.push_back(millisecondsSince(start));
        start = Clock::now();
        bare.draw();
        straight.push_back(millisecondsSince(start));
    }
    return (frame.update + median(throughDisplay)) / median(straight);
}

// The figures of the busiest frame: the update over the physics, the frame over the bare drawing, and the draw calls.
std::string measureBusiestFrame(int rounds) {
    Game game{level(fullField(), {.shots = 99}), {.device = {.pixels = true}}};
    std::vector<double> overPhysics, overBare, drawCalls;
    for (int round = 0; round < rounds; ++round) {
        const BusiestFrame frame = playBusiestFrame(game);
        if (frame.physics <= 0) throw std::runtime_error("the busiest frame stepped no world");
        overPhysics.push_back(frame.update / frame.physics);
        overBare.push_back(overBareDrawing(frame));
        drawCalls.push_back(static_cast<double>(frame.list.batches.size()));
    }
    if (!game.warnings.empty()) throw std::runtime_error(game.warnings.front());
    return numbers({median(overPhysics), median(overBare), std::ranges::max(drawCalls)});
}

// ---- The way about the menus ----

class Traveller : public Player {
public:
    Traveller() : Player(DeviceOptions{.frame = kFrame, .pixels = true}) {}

    // Unwatched, a step is drawn only as it comes to a new scene, which is enough to bring its pictures to the screen.
    // Watched, each is drawn, and `watch` is told what it cost.
    void frame() {
        if (!watch) return step();
        watch(timedFrame(*this));
    }
    // Pictures load on other threads, so the time that this may take is the clock's, not the game's.
    void until(const std::function<bool()>& condition, const char* what) {
        for (const auto start = Clock::now(); !condition(); frame()) {
            if (Clock::now() - start > std::chrono::minutes(1))
                throw std::runtime_error("waited in vain for " + std::string(what));
        }
    }
    template <class T>
    void arriveAt(const char* what) {
        until([this] { return layer<T>() && !stage().isChangingScene(); }, what);
        showFrame(stage().buildDrawList());
    }
    void tapNow(const Node* node) {
        const Vec2 point = node->worldBox().centre();
        stage().touchBegan({0, point});
        stage().touchEnded({0, point});
        frame();
    }
    void pressNow(int tag) {
        until([&] { return button(tag); }, "a button");
        tapNow(button(tag));
    }

    void toHome() {
        launch();
        showFrame(stage().buildDrawList());
        arriveAt<ScreenStart>("the home menu");
    }
    void homeToMap(int mode) {
        pressNow(kTagMenuStart);
        pressNow(mode);
        arriveAt<ScreenChooseLevel>("the map");
    }
    // From the map into play, and back through the pause board.
    void play(const std::function<void()>& enter) {
        MyDataUser::getInstance()->setLife(kMaxLives);
        enter();
        arriveAt<ScreenGameplay>("the level");
        until([this] { return GameplayAccess(*layer<ScreenGameplay>()).gameState == kState_Playing; }, "play");
    }
    void playLevel(int level) {
        play([&] {
            tapNow(levelButton(level));
            pressNow(kTagPlay);
        });
    }
    void leaveLevel() {
        for (int tag : {kTagPause, kTagHomePause, kTagOk}) pressNow(tag);
        arriveAt<ScreenChooseLevel>("the map again");
    }
    void tripToLevel(int level) {
        playLevel(level);
        leaveLevel();
    }

    std::function<void(double)> watch;
};

// The heaviest frame from the press on the play button to the start of play, of levels after the first, in 60ths.
std::string measureLevelStarts(int starts) {
    Traveller player;
    player.unlock(20);
    player.toHome();
    player.homeToMap(kTagModeWorld);
    player.tripToLevel(kTripLevels[0]);
    std::vector<double> heaviest;
    for (int start = 1; start <= starts; ++start) {
        double longest = 0;
        player.watch = [&](double milliseconds) { longest = std::max(longest, milliseconds); };
        player.playLevel(kTripLevels[start % std::size(kTripLevels)]);
        player.watch = nullptr;
        player.leaveLevel();
        heaviest.push_back(longest / kSixtieth);
    }
    return numbers({median(heaviest)});
}

// Through the splash, the home menu and its pages, both maps and both kinds of play.
std::string measurePeakMemory() {
    Traveller player;
    player.unlock(20);
    player.toHome();
    player.pressNow(kTagMenuSetting);
    player.pressNow(kTagSettingHelp);
    player.arriveAt<ScreenHelp>("the help");
    player.pressNow(kTagBack);
    player.arriveAt<ScreenStart>("the home menu");
    player.pressNow(kTagMenuSetting);
    player.pressNow(kTagSettingAbout);
    player.arriveAt<ScreenInfomation>("the about page");
    player.pressBack();
    player.arriveAt<ScreenStart>("the home menu");
    player.pressNow(kTagMenuMoreGame);
    player.arriveAt<ScreenMoregame>("the other games");
    player.pressNow(kTagBack);
    player.arriveAt<ScreenStart>("the home menu");
    player.homeToMap(kTagModeWorld);
    player.tripToLevel(kTripLevels[0]);
    player.pressNow(kTagHome);
    player.arriveAt<ScreenStart>("the home menu");
    player.homeToMap(kTagModeEndless);
    player.play([&] { player.tapNow(player.shown("btn_map0_normal.png")); });
    player.leaveLevel();
    if (!player.warnings.empty()) throw std::runtime_error(player.warnings.front());
    return numbers({memoryFigure("VmHWM")});
}

// What the process holds after the 10th trip between the map and a level, and after the last.
std::string measureMemoryGrowth(int trips) {
    constexpr int kSettledTrip = 10;
    Traveller player;
    player.unlock(20);
    player.toHome();
    player.homeToMap(kTagModeWorld);
    double settled = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        player.tripToLevel(kTripLevels[trip % std::size(kTripLevels)]);
        if (trip == kSettledTrip) settled = memoryFigure("VmRSS");
    }
    if (!player.warnings.empty()) throw std::runtime_error(player.warnings.front());
    return numbers({(memoryFigure("VmRSS") - settled) / settled * 100});
}

// ---- The launch ----

std::string timeGameLaunch() {
    const auto start = Clock::now();
    Device device({.frame = kFrame, .pixels = true});
    device.launch();
    if (!device.layer<ScreenSflash>()) throw std::runtime_error("the game does not open at its splash");
    showFrame(stage().buildDrawList());
    return numbers({millisecondsSince(start)});
}

std::string timeBareWindow() {
    const auto start = Clock::now();
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* bare = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrame.width,
                                        kFrame.height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = bare ? SDL_CreateRenderer(bare, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    finishDrawing(renderer);
    const double milliseconds = millisecondsSince(start);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(bare);
    SDL_Quit();
    return numbers({milliseconds});
}

}  // namespace

bool runBench(Arguments& arguments) {
    const int rounds = arguments.number("--rounds", 7, 1), trips = arguments.number("--trips", 200, 11);
    arguments.finish();

    // As the desktop program runs it. One process at a time, so that nothing else runs while one is timed; and each
    // of them fresh from this one, which has not touched the screen.
    returnLargeBlocksToTheSystem();
    Arguments oneByOne({"--jobs", "1"});
    Runner runner(oneByOne);
    std::vector<Runner::Job> jobs = {
        {"the busiest frame", [=] { return measureBusiestFrame(rounds); }},
        {"the level starts", [=] { return measureLevelStarts(rounds); }},
        {"the peak of memory", measurePeakMemory},
        {"the growth of memory", [=] { return measureMemoryGrowth(trips); }},
    };
    for (int round = 0; round < rounds; ++round) {
        jobs.push_back({"a bare window", timeBareWindow});
        jobs.push_back({"the launch", timeGameLaunch});
    }
    std::vector<std::vector<double>> figures;
    for (const auto& result : runner.run(jobs)) figures.push_back(result ? parsed(*result) : std::vector<double>{});
    if (runner.anyFailed()) return false;

    std::vector<double> launchOverBare;
    for (size_t job = 4; job < jobs.size(); job += 2) launchOverBare.push_back(figures[job + 1][0] / figures[job][0]);
    std::printf("step_vs_physics %.2f\n", figures[0][0]);
    std::printf("frame_vs_bare_draw %.2f\n", figures[0][1]);
    std::printf("draw_calls %.0f\n", figures[0][2]);
    std::printf("level_start_frames %.2f\n", figures[1][0]);
    std::printf("start_vs_bare_window %.2f\n", median(launchOverBare));
    std::printf("peak_rss_mb %.0f\n", figures[2][0]);
    std::printf("rss_growth_percent %.2f\n", figures[3][0]);
    return true;
}
