#pragma once

#include <string>

#include "engine/base/Object.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// The promoted game's pictures, in the writable folder.
inline constexpr const char* kPromotionIconFile = "image_vossary_icon.png";
inline constexpr const char* kPromotionBoardFile = "image_vossary_board.png";

struct DataAdsMoreGame {
    int entryId = 0;
    std::string entryName, urlIcon, urlBoard, linkAndroid, linkIos;
};

class DelegateAdsMoreGame {
public:
    virtual void requestFail() = 0;
    virtual void parseDataJsonFail() = 0;
    virtual void downloadSuccessfully() = 0;

protected:
    ~DelegateAdsMoreGame() = default;
};

// Asks the maker's server which other game to promote, stores its id and link, and downloads its two pictures.
class AdsMoreGame : public engine::Object {
public:
    AdsMoreGame();
    ~AdsMoreGame() override;

    static AdsMoreGame* getInstance();
    static void destroyInstance();

    // Takes the place of the server that the build names: host[:port], or empty for none.
    void setServer(const std::string& host);
    void setDelegate(DelegateAdsMoreGame* listener) { _delegate = listener; }
    // Returns at once; the listener hears the outcome in a later step.
    void requestDataAds();

    void onRequestDataAdsDone(engine::HttpClient* client, const engine::HttpResponse* response);
    void checkDataRequest(DataAdsMoreGame entry);
    void requestDownLoadImage(const std::string& address, bool isIcon);
    void onRequestDownLoadImageDone(engine::HttpClient* client, const engine::HttpResponse* response);
    void destroyHttpClient();

private:
    static void countPicture();
    static void tell(void (DelegateAdsMoreGame::*outcome)());

    static AdsMoreGame* _instance;
    static DelegateAdsMoreGame* _delegate;
    static int _countImage;  // how many of the two pictures are on disk

    std::string url;
    int cycle = 0;  // how many answers have come
};
