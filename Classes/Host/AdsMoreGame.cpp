/*
 * Fetches a promoted game's entry from a server and makes sure that its icon and board pictures
 * lie in the writable folder. The answer goes through parsing to checkDataRequest, which chooses
 * for each picture between the copy on disk and a download. Both ways end in countPicture, and the
 * second picture counted tells the listener of success. The listener and the count are static,
 * while the cycle number ties each download to the answer that asked for it.
 */
#include "Classes/Host/AdsMoreGame.h"

#include <filesystem>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Utility/JsonHelper.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Files.h"
#include "engine/data/Value.h"
#include "engine/graphics/Image.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

constexpr const char* kEntryPath = "/rest/tolvanes/GetGamesViet/games/plat/2/name/Vossary";
constexpr int kPictureCount = 2;
constexpr int kMaxPictureSide = 2048;

// Every member read here has to be a JSON string, the id too: "7" can pass, a bare 7 cannot. One
// missing or wrongly typed member leaves complete false for the rest of the walk, so an entry is
// returned whole or not at all.
std::optional<DataAdsMoreGame> parseEntry(const std::string& body) {
    const rapidjson::Document answer = JsonHelper::parseStringToJson(body);
    bool complete = !answer.HasParseError();
    const auto text = [&](const char* member) {
        complete = complete && JsonHelper::getValue(answer, member).IsString();
        return JsonHelper::getString(answer, member, "");
    };
    const DataAdsMoreGame entry{.entryId = Value(text("id")).asInt(),
                                .entryName = text("name"),
                                .urlIcon = text("source_img") + text("image_icon"),
                                .urlBoard = text("source_img") + text("image_board"),
                                .linkAndroid = text("link_and"),
                                .linkIos = text("link_ios")};
    return complete ? std::optional(entry) : std::nullopt;
}

const char* pictureFile(bool isIcon) { return isIcon ? kPromotionIconFile : kPromotionBoardFile; }

// Empty when there is no writable folder, so that nothing lands in the working directory.
std::string picturePath(const std::string& file) { return writableFolder().empty() ? "" : writableFolder() + file; }

// The size is read first, so that an oversized picture is refused before its pixels are decoded. A
// side of 2048 still passes, 2049 does not.
std::optional<Image> decodePicture(const std::string& bytes) {
    const std::optional<Image> header = Image::measure(bytes);
    if (!header || header->width > kMaxPictureSide || header->height > kMaxPictureSide) return std::nullopt;
    return Image::decode(bytes);
}

// A file has to decode, not merely exist, so a damaged picture is downloaded again.
bool isOnDisk(const std::string& file) {
    const std::string path = findFile(picturePath(file));
    return !path.empty() && decodePicture(readWholeFile(path).value_or(""));
}

void removePictures() {
    std::error_code ignored;
    for (const char* file : {kPromotionIconFile, kPromotionBoardFile}) {
        std::filesystem::remove(picturePath(file), ignored);
    }
}

}  // namespace

AdsMoreGame* AdsMoreGame::_instance = nullptr;
DelegateAdsMoreGame* AdsMoreGame::_delegate = nullptr;
int AdsMoreGame::_countImage = 0;

AdsMoreGame::AdsMoreGame() { setServer(VOSSARY_PROMOTION_HOST); }

AdsMoreGame::~AdsMoreGame() {
    destroyHttpClient();
    // These two are static and would outlive the object. A new instance therefore starts without a
    // listener until setDelegate is called.
    _delegate = nullptr;
    _countImage = 0;
}

AdsMoreGame* AdsMoreGame::getInstance() { return lazyInstance(_instance); }

// The pointer is null before the destructor runs, and a second call deletes null, which does
// nothing.
void AdsMoreGame::destroyInstance() { delete std::exchange(_instance, nullptr); }

void AdsMoreGame::destroyHttpClient() { closeHttpClient(); }

void AdsMoreGame::setServer(const std::string& host) { url = host.empty() ? "" : "http://" + host + kEntryPath; }

void AdsMoreGame::requestDataAds() {
    httpClient().get(url, "requestdata", std::bind_front(&AdsMoreGame::onRequestDataAdsDone, this));
}

void AdsMoreGame::onRequestDataAdsDone(HttpClient*, const HttpResponse* response) {
    logLine("onRequestDataAdsDone");
    if (!response) return tell(&DelegateAdsMoreGame::requestFail);
    logLine("response code: %d", response->status);
    if (!response->succeeded) {
        tell(&DelegateAdsMoreGame::requestFail);
        logLine("response failed");
        return logLine("Error buffer: %s", response->error.c_str());
    }
    logLine("Message: %s", response->body.c_str());
    const std::optional<DataAdsMoreGame> entry = parseEntry(response->body);
    if (!entry) return tell(&DelegateAdsMoreGame::parseDataJsonFail);
    checkDataRequest(*entry);
}

void AdsMoreGame::checkDataRequest(DataAdsMoreGame entry) {
    ++cycle;
    _countImage = 0;
    MyDataUser* record = MyDataUser::getInstance();
    const bool isNew = entry.entryId != record->getCurrentIDOfAds();
    if (isNew) {
        // The id goes last: once it is stored, the link and any pictures count as this game's.
        removePictures();
        const MyDataUser::Change change;
        record->setLinkAds(entry.linkAndroid);
        record->setCurrentIDOfAds(entry.entryId);
    }
    for (const bool isIcon : {true, false}) {
        // For an unchanged game a usable picture counts at once. With both on disk the listener is
        // told before this function returns; with one, the count waits at 1 for the download.
        if (!isNew && isOnDisk(pictureFile(isIcon))) {
            countPicture();
        } else {
            requestDownLoadImage(isIcon ? entry.urlIcon : entry.urlBoard, isIcon);
        }
    }
}

void AdsMoreGame::requestDownLoadImage(const std::string& address, bool isIcon) {
    // The file name travels as the request's tag, and onRequestDownLoadImageDone takes it from the
    // response to know where to save.
    httpClient().get(address, pictureFile(isIcon),
                     [this, askedIn = cycle](HttpClient* client, const HttpResponse* response) {
                         // A later cycle asks for its own pictures; this one may be another game's, or count twice.
                         if (askedIn == cycle) onRequestDownLoadImageDone(client, response);
                     });
}

void AdsMoreGame::onRequestDownLoadImageDone(HttpClient*, const HttpResponse* response) {
    if (!response) return logLine("No Response");
    logLine("response code: %d", response->status);
    if (!response->succeeded) {
        logLine("response failed");
        return logLine("error buffer: %s", response->error.c_str());
    }
    const std::optional<Image> picture = decodePicture(response->body);
    // Saving encodes the picture anew as PNG, whatever format came, and only a saved picture
    // counts.
    if (picture && picture->savePng(picturePath(response->tag))) countPicture();
}

void AdsMoreGame::countPicture() {
    // Equality, not "at least", makes the report come once a cycle, on the step from 1 to 2.
    if (++_countImage == kPictureCount) tell(&DelegateAdsMoreGame::downloadSuccessfully);
}

void AdsMoreGame::tell(void (DelegateAdsMoreGame::*outcome)()) {
    if (_delegate) (_delegate->*outcome)();
}
