#pragma once

#include <climits>
#include <cstdint>
#include <string>

inline constexpr int kMaxLives = 5;
inline constexpr int kSecondsPerLife = 1800;
inline constexpr int kLifePrice = 2;

// What adds to the gold, a tool count or the score that becomes the best score: it stops at the largest number
// instead of wrapping round.
constexpr int addSaturating(int count, int more) {
    int sum = 0;
    return __builtin_add_overflow(count, more, &sum) ? (more > 0 ? INT_MAX : INT_MIN) : sum;
}

// The player's record. Every setter stores its value at once, or, within a Change, when the change ends.
class MyDataUser {
public:
    // What is set while one lives is stored together when the outermost one ends, so that a kill at any moment
    // leaves the record as it was before the change or as it is after it. Getters see each value at once.
    class Change {
    public:
        Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        ~Change();
    };

    static MyDataUser* getInstance();

    int getLunchFirstTime() const { return lunchFirstTime; }
    void setLunchFirstTime(int value) { save("lunchFirstTime", lunchFirstTime = value); }
    int getGold() const { return gold; }
    void setGold(int value) { save("gold", gold = value); }
    int getLife() const { return life; }
    void setLife(int value) { save("life", life = value); }
    int64_t getEndTime() const { return endTime; }
    void setEndTime(int64_t value) { save("endTime", endTime = value); }
    int getSecond() const { return second; }
    void setSecond(int value) { save("second", second = value); }
    int getNumberToolHammer() const { return numberToolHammer; }
    void setNumberToolHammer(int value) { save("numberToolHammer", numberToolHammer = value); }
    int getNumberToolBallSpecicalStar() const { return numberToolBallSpecicalStar; }
    void setNumberToolBallSpecicalStar(int value) {
        save("numberToolBallSpecicalStar", numberToolBallSpecicalStar = value);
    }
    int getNumberToolBallExploreRow() const { return numberToolBallExploreRow; }
    void setNumberToolBallExploreRow(int value) { save("numberToolBallExploreRow", numberToolBallExploreRow = value); }
    int getNumberToolBallBomb() const { return numberToolBallBomb; }
    void setNumberToolBallBomb(int value) { save("numberToolBallBomb", numberToolBallBomb = value); }
    int getNumberToolBallChangeColor() const { return numberToolBallChangeColor; }
    void setNumberToolBallChangeColor(int value) {
        save("numberToolBallChangeColor", numberToolBallChangeColor = value);
    }
    int getPosMCAtLevel() const { return posMCAtLevel; }
    void setPosMCAtLevel(int value) { save("posMCAtLevel", posMCAtLevel = value); }
    int getLevelCompleted() const { return levelCompleted; }
    void setLevelCompleted(int value) { save("levelCompleted", levelCompleted = value); }
    int getBestScore() const { return bestScore; }
    void setBestScore(int value) { save("bestScore", bestScore = value); }
    int getMusic() const { return music; }
    void setMusic(int value) { save("music", music = value); }
    int getSound() const { return sound; }
    void setSound(int value) { save("sound", sound = value); }
    int getCurrentIDOfAds() const { return currentIDOfAds; }
    void setCurrentIDOfAds(int value) { save("currentIDOfAds", currentIDOfAds = value); }
    std::string getLinkAds() const { return linkAds; }
    void setLinkAds(const std::string& value) { saveDataString("linkAds", linkAds = value); }

    // Stars are not held here, but read from the store each time.
    static std::string rateStarKey(int level);
    int getRateStar(const std::string& key) const { return GetDataInt(key); }
    void setRateStar(const std::string& key, int stars) { save(key, stars); }

    void saveDataString(const std::string& key, const std::string& text) { SaveDataEncode(key, text); }
    void SaveDataEncode(const std::string& key, const std::string& value);
    int GetDataInt(const std::string& key) const;
    int64_t GetDataInt64(const std::string& key) const;  // for the times
    std::string getDataString(const std::string& key) const;

private:
    void setPrefix();
    void load();
    void seed();
    void save(const std::string& key, int64_t value) { saveDataString(key, std::to_string(value)); }

    static MyDataUser* _instance;

    int lunchFirstTime = 0;  // not 0 once the defaults are stored
    int gold = 0;
    int life = 0;
    int64_t endTime = 0;  // when the map last stored the lives countdown, in seconds since 1970
    int second = 0;       // what was left of the countdown then
    int numberToolHammer = 0;
    int numberToolBallSpecicalStar = 0;
    int numberToolBallExploreRow = 0;
    int numberToolBallBomb = 0;
    int numberToolBallChangeColor = 0;
    int posMCAtLevel = 0;    // where the fox stands on the map
    int levelCompleted = 0;  // the highest unlocked level
    int bestScore = 0;
    int music = 0;
    int sound = 0;
    int currentIDOfAds = 0;
    std::string linkAds;
};
