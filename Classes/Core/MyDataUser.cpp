#include "Classes/Core/MyDataUser.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/data/Store.h"
#include "engine/data/Value.h"
#include "engine/platform/Platform.h"

namespace {

// Neighbours swap: the first character with the second, the third with the fourth, and so on. Saved games can be read
// only with the table they were written with, so this never changes.
constexpr std::string_view storageSubstitution = "0q1x2h3_4m5c6?7t8e9wa/bnd.fzg=ivj:kslrouyp";

bool isInAlphabet(char c) { return storageSubstitution.find(c) != std::string_view::npos; }

// Its own inverse. A character outside the alphabet stays as it is, so that any value reads back as it was written.
char substitute(char c) { return isInAlphabet(c) ? storageSubstitution[storageSubstitution.find(c) ^ 1] : c; }

std::string substituteValue(std::string text) {
    for (char& c : text) c = substitute(c);
    return text;
}

// Keys are never read back: a capital letter repeats what stands before it.
std::string encodeKey(std::string key) {
    char carry = '_';
    for (char& c : key) c = carry = isInAlphabet(c) ? substitute(c) : carry;
    return key;
}

}  // namespace

MyDataUser* MyDataUser::_instance = nullptr;

MyDataUser* MyDataUser::getInstance() {
    if (!_instance) engine::lazyInstance(_instance)->setPrefix();
    return _instance;
}

MyDataUser::Change::Change() { engine::store().begin(); }

MyDataUser::Change::~Change() { engine::store().end(); }

std::string MyDataUser::rateStarKey(int level) { return engine::format("rateStar%i", level); }

void MyDataUser::SaveDataEncode(const std::string& key, const std::string& value) {
    engine::store().set(encodeKey(key), substituteValue(value));
}

int MyDataUser::GetDataInt(const std::string& key) const { return engine::Value(getDataString(key)).asInt(); }

int64_t MyDataUser::GetDataInt64(const std::string& key) const { return engine::Value(getDataString(key)).asInt64(); }

std::string MyDataUser::getDataString(const std::string& key) const {
    return substituteValue(engine::store().get(encodeKey(key)));
}

void MyDataUser::setPrefix() {
    if (GetDataInt("lunchFirstTime") != 0) {
        load();
    } else {
        seed();
    }
}

void MyDataUser::load() {
    lunchFirstTime = GetDataInt("lunchFirstTime");
    // As the lives and the tools do where they are read, since no play can leave less.
    gold = std::max(0, GetDataInt("gold"));
    life = GetDataInt("life");
    endTime = GetDataInt64("endTime");
    second = GetDataInt("second");
    numberToolHammer = GetDataInt("numberToolHammer");
    numberToolBallSpecicalStar = GetDataInt("numberToolBallSpecicalStar");
    numberToolBallExploreRow = GetDataInt("numberToolBallExploreRow");
    numberToolBallBomb = GetDataInt("numberToolBallBomb");
    numberToolBallChangeColor = GetDataInt("numberToolBallChangeColor");
    posMCAtLevel = GetDataInt("posMCAtLevel");
    levelCompleted = GetDataInt("levelCompleted");
    bestScore = GetDataInt("bestScore");
    music = GetDataInt("music");
    sound = GetDataInt("sound");
    currentIDOfAds = GetDataInt("currentIDOfAds");
    linkAds = getDataString("linkAds");
}

void MyDataUser::seed() {
    const Change change;
    setGold(10);
    setLife(kMaxLives);
    setEndTime(engine::wallClock().seconds());
    setSecond(kSecondsPerLife);
    setNumberToolHammer(3);
    setNumberToolBallSpecicalStar(1);
    setNumberToolBallExploreRow(1);
    setNumberToolBallBomb(1);
    setNumberToolBallChangeColor(1);
    setPosMCAtLevel(1);
    setLevelCompleted(1);
    setBestScore(0);
    setMusic(1);
    setSound(1);
    setLinkAds("");
    setCurrentIDOfAds(0);
    setRateStar(rateStarKey(1), 0);
    // Last, so that a first launch that is cut short is done again in full.
    setLunchFirstTime(1);
}
