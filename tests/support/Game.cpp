/*
 * Turns boards in text into level files, plays them on a Device and writes the field back as text.
 * A level passes through level() and replaceAsset() to open(), which shows the scene and binds
 * `access` to it; skipIntro() then leads to play. Both board() and the expected boards go through
 * rows(), so equal fields give equal strings.
 */
#include "tests/support/Game.h"

#include <algorithm>
#include <string_view>

#include "Classes/Objects/ContainMapBall.h"
#include "Classes/Objects/Tool.h"

using namespace engine;

namespace {

// The position of a sign is its tile code in the level file. Slots come first and the same slots
// under ice follow, so slot 2 is code 2 and its iced form 'b' is code 7. Of the two '#' only the
// first is ever written, because find() stops there.
constexpr std::string_view kSignOfTile = ".12345abcdeoNHETW@=CBKR##AIM";
// Indexed by ball type, whose order differs from the tile codes; a change to either order must be
// followed here. '?' marks types without a sign.
constexpr std::string_view kSignOfKind = ".12345KIxyzMRro#?=BC?@NHETWA??";

std::string signsOf(std::string row) {
    std::erase(row, ' ');
    return row;
}

std::string tilesOf(const Rows& board) {
    std::string tiles;
    for (const std::string& row : board) {
        std::string signs = signsOf(row);
        // Fills a short row with empty cells and cuts a long one, so that each row gives exactly
        // kColumns codes.
        signs.resize(ScreenGameplay::kColumns, '.');
        for (char sign : signs) {
            const size_t code = kSignOfTile.find(sign);
            if (code == std::string_view::npos) throw std::invalid_argument(format("no tile is written '%c'", sign));
            tiles += format("%s%zu", tiles.empty() ? "" : ",", code);
        }
    }
    return tiles;
}

// A plain colour's type depends on the level's colour shift, so it is taken back to its slot
// before the sign is looked up.
char signOf(const Ball* ball, int colorShift) {
    if (!isPlainColor(ball->getType())) return kSignOfKind[ball->getType()];
    return kSignOfTile[slotOfColor(ball->getType(), colorShift) + (ball->isFrozen() ? kPlainColorCount : 0)];
}

}  // namespace

std::string level(const Rows& board, const LevelRules& rules) {
    const int height = static_cast<int>(board.size());
    const std::pair<const char*, int> properties[] = {
        {"mission", rules.mission},
        {"maxscore", rules.maxScore},
        {"numberballshoot", rules.shots},
        {"number_animal", rules.animals},
        {"timer", rules.seconds},
        {"number_rows", height},
        {"pos_appear_end", rules.windowEnd ? rules.windowEnd : height},
    };
    const std::string size = format(R"(width="%i" height="%i")", ScreenGameplay::kColumns, height);
    std::string file = "<map " + size + R"(><layer name="balls" )" + size + "><properties>";
    for (const auto& [name, value] : properties) file += format(R"(<property name="%s" value="%i"/>)", name, value);
    return file + R"(</properties><data encoding="csv">)" + tilesOf(board) + "</data></layer></map>";
}

std::string rows(const Rows& board) {
    std::string text;
    for (size_t row = 0; row < board.size(); ++row) {
        std::string signs = signsOf(board[row]);
        signs.erase(signs.find_last_not_of('.') + 1);
        // Odd rows are indented as they hang, half a cell to the right. An empty one gets no
        // space, since that would stop the trimming of empty rows at the end.
        text += row % 2 && !signs.empty() ? "\n " : "\n";
        for (char sign : signs) text += {sign, ' '};
    }
    return text.erase(text.find_last_not_of('\n') + 1);
}

Game::Game(const GameOptions& options) : Device(options.device) {
    launchWithoutMenus();
    for (const ToolInfo& tool : kTools) tool.storeCount(options.tools);
}

Game::Game(const std::string& levelFile, const GameOptions& options) : Game(options) {
    replaceAsset(format("level/level%i.tmx", options.number), levelFile);
    start(options.number);
}

Game::Game(int levelNumber, const GameOptions& options) : Game(options) { start(levelNumber); }

void Game::start(int levelNumber) {
    open(levelNumber);
    skipIntro();
}

void Game::open(int levelNumber) {
    MyDataUser* record = MyDataUser::getInstance();
    // Only ever raises the progress, so a record that a test has set further ahead is kept.
    if (record->getLevelCompleted() < levelNumber) record->setLevelCompleted(levelNumber);
    show(ScreenGameplay::scene(levelNumber, record->getLevelCompleted(), 0));
    // Has to follow show(), as the access takes its pointers from the finished layer. It is built
    // anew for each level because its references cannot be bound again.
    access.emplace(*layer<ScreenGameplay>());
}

void Game::skipIntro() {
    await("the banner's end", [this] { return !access->scene.child(kTagTaskboard)->isVisible(); });
    if (access->gameState == kState_Intro) tap(stage().size().centre());
    if (access->gameState == kState_Board) {
        // The board must have stopped moving before its button is pressed.
        await("the tutorial board", [this] { return !button(kTagClose)->parent()->parent()->hasActions(); });
        press(kTagClose);
    }
    settle();
}

void Game::shootToward(Vec2 point) {
    await("the shooter", [this] { return access->isShooterAtRest(); });
    tap(point);
}

void Game::shootAt(PointInArray cell) { shootToward(pointOf(cell)); }

void Game::shootAt(PointInArray cell, Slot color) {
    load(color);
    shootAt(cell);
}

void Game::load(Slot color) {
    await("the shooter", [this] { return access->isShooterAtRest(); });
    access->readyBall->initBall(colorOf(color), false);
}

void Game::choose(TYPETOOL tool) { tap(access->tool(tool)); }

void Game::swap() { tap(access->armatureChangeBall); }

void Game::settle() {
    await("rest", [this] {
        // Any state but play counts as rest, so a board that opens ends the wait. The map's own
        // actions are asked for separately, because isAtRest() lets it scroll.
        return access->gameState != kState_Playing || (access->isAtRest() && !access->containMapBall->hasActions());
    });
}

GAMEPLAY_STATE Game::playOut() {
    // Relies on the order of the states: the offer to continue and the results must not come
    // before kState_OutOfBubble.
    await("a decision", [this] { return access->gameState >= kState_OutOfBubble; });
    return access->gameState;
}

std::string Game::board() const {
    Rows signs(ScreenGameplay::kRows);
    for (int row = 0; row < ScreenGameplay::kRows; ++row) {
        for (int column = 0; column < ScreenGameplay::kColumns; ++column) {
            signs[row] += signOf(access->ballAt({row, column}), access->variableUtility.colorShift);
        }
    }
    return rows(signs);
}

TYPEBALL Game::colorOf(Slot color) const { return colorOfSlot(color.number, access->variableUtility.colorShift); }

// The minute is waitUntil()'s default and runs on the game's clock, not in real time. Throwing
// ends the test here rather than letting it go on from a state it did not expect.
void Game::await(const char* what, const std::function<bool()>& condition) {
    if (!waitUntil(condition)) throw std::runtime_error(format("waited a minute in vain for %s", what));
}
