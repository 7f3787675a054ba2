#pragma once

enum SCENEGAME { kNone, kSceneLevel, kSceneGameplay };

// What the host's callbacks need to know: which scene is showing, and whether a reward video is ready.
class DataAds {
public:
    static DataAds* getInstance();
    static void destroyInstance();

    SCENEGAME getCurrentScene() const { return currentScene; }
    void setCurrentScene(SCENEGAME scene) { currentScene = scene; }
    bool getVideoAvailable() const { return videoAvailable; }
    void setVideoAvailable(bool available) { videoAvailable = available; }

private:
    static DataAds* _instance;

    SCENEGAME currentScene = kNone;
    bool videoAvailable = false;
};
