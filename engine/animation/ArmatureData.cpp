/*
 * Loads armature files from JSON, samples their tracks, and caches the results by file. Reader
 * checks everything as it goes and throws a DataError that names the file and the place, so the
 * drawing code can rely on the data without checks of its own. Texture, pictures and movements are
 * read in that order, because each refers to the one before. Afterwards Track::at and
 * Bone::pictureAt answer what a bone looks like at a given time.
 */
#include "engine/animation/ArmatureData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Reads one file; whatever is not as the format says ends in a DataError that tells where.
class Reader {
public:
    explicit Reader(const std::string& file) : data(make<ArmatureData>()) { data->file = file; }

    ArmatureData* read() {
        const std::string content = readRequiredFile(data->file);
        rapidjson::Document root;
        // The iterative parser does not recurse, so deep nesting in a file cannot use up the call
        // stack.
        if (root.Parse<rapidjson::kParseIterativeFlag>(content.c_str()).HasParseError()) {
            fail(format("at byte %zu: %s", root.GetErrorOffset(), rapidjson::GetParseError_En(root.GetParseError())));
        }
        data->name = text(member(root, "name"));
        const Json& size = member(root, "size");
        data->size = {number(item(size, 0)), number(item(size, 1))};
        data->textureFile = text(member(root, "texture"));
        Texture* texture = textures().load(data->textureFile);
        for (const auto& [key, picture] : object(member(root, "pictures"))) {
            // fail() puts this before its reason, so an error deep within an entry tells which
            // picture or movement it is in.
            place = "the picture " + text(key) + ": ";
            const Rect quad = rect(member(picture, "quad"));
            // When a name occurs twice, the later entry replaces the earlier one. Bones point to
            // these frames, so all pictures have to be in before the first movement is read.
            data->pictures[text(key)] =
                make<Frame>(text(key), texture, rect(member(picture, "rect")), quad.size(), quad);
        }
        for (const auto& [key, movement] : object(member(root, "movements"))) {
            place = "the movement " + text(key) + ": ";
            data->movements[text(key)] = readMovement(text(key), movement);
        }
        return data;
    }

private:
    Movement readMovement(const std::string& name, const Json& json) const {
        // Only a literal true makes a loop; another value counts as false and is not an error, as
        // with "additive" below.
        Movement movement{name, number(member(json, "duration")), member(json, "loop").IsTrue(), {}};
        // Armature takes the time modulo the duration when it loops, which would give no number
        // for 0.
        if (movement.duration <= 0) fail("it takes no time");
        for (const Json& bone : array(member(json, "bones")))
            movement.bones.push_back(readBone(bone, movement.bones.size()));
        return movement;
    }

    Bone readBone(const Json& json, size_t index) const {
        const float parent = number(member(json, "parent"));
        // -1 stands for no parent. The bone at index 2 may name -1, 0 or 1, which lets
        // Armature::draw work out the poses in a single pass.
        if (parent < -1 || parent >= index) fail("a bone's parent must come before it");
        Bone bone{text(member(json, "name")),
                  static_cast<int>(parent),
                  member(json, "additive").IsTrue() ? Blend::Additive : Blend::Normal,
                  {},
                  track(json, "x"),
                  track(json, "y"),
                  track(json, "rotation"),
                  track(json, "scaleX"),
                  track(json, "scaleY"),
                  track(json, "opacity")};
        for (const Json& swap : array(member(json, "picture"))) {
            const std::string name = text(item(swap, 1));
            if (!name.empty() && !data->pictures.contains(name)) fail("there is no picture " + name);
            // An empty name gives a null picture, which hides the bone's own picture from that
            // time on. The pointer does not own the frame; data->pictures keeps it alive.
            bone.swaps.push_back({number(item(swap, 0)), name.empty() ? nullptr : data->pictures.at(name).get()});
        }
        return bone;
    }

    Track track(const Json& bone, const char* name) const {
        // "step" stays at 0 all the way, so the earlier value holds until the next key's time is
        // reached.
        static const std::map<std::string, ease::Curve> curves{{"linear", ease::linear},
                                                               {"step", [](float) { return 0.0f; }},
                                                               {"in", ease::in},
                                                               {"out", ease::out},
                                                               {"inout", ease::inOut},
                                                               {"back", ease::backOut},
                                                               {"elastic", ease::elasticOut},
                                                               {"bounce", ease::bounceOut}};
        Track found;
        for (const Json& key : array(member(bone, name))) {
            const auto curve = curves.find(text(item(key, 2)));
            if (curve == curves.end()) fail("there is no ease " + text(item(key, 2)));
            found.keys.push_back({number(item(key, 0)), number(item(key, 1)), curve->second});
        }
        // Track::at reads the first key without looking whether there is one.
        if (found.keys.empty()) fail(format("the track %s has no keys", name));
        return found;
    }

    [[noreturn]] void fail(const std::string& reason) const { throw DataError(data->file, place + reason); }
    // Returns the value it has checked, so that the readers below can check and use it in one
    // expression.
    const Json& expect(const Json& json, bool matches, const char* what) const {
        if (!matches) fail(format("%s is expected", what));
        return json;
    }
    Json::ConstObject object(const Json& json) const { return expect(json, json.IsObject(), "an object").GetObject(); }
    Json::ConstArray array(const Json& json) const { return expect(json, json.IsArray(), "an array").GetArray(); }
    std::string text(const Json& json) const { return expect(json, json.IsString(), "a text").GetString(); }
    float number(const Json& json) const { return expect(json, json.IsNumber(), "a number").GetFloat(); }
    const Json& member(const Json& json, const char* name) const {
        // The name serves as the description too, so a missing member reads as, for example,
        // "scaleX is expected".
        return expect(json, object(json).HasMember(name), name)[name];
    }
    const Json& item(const Json& json, unsigned index) const {
        // array() checks the type first, so a value that is not an array fails with its own
        // message.
        return expect(json, index < array(json).Size(), "a longer array")[index];
    }
    Rect rect(const Json& json) const {
        return {number(item(json, 0)), number(item(json, 1)), number(item(json, 2)), number(item(json, 3))};
    }

    ArmatureData* data;
    std::string place;
};

}  // namespace

// Holds the first value before the first key and the last value after the last one. The keys must
// be in order of time, which is not checked on loading.
float Track::at(float time) const {
    if (keys.size() == 1 || time < keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key &from = keys[i - 1], &to = keys[i];
        // The curve is that of the key being approached. Between 10 at time 0 and 30 at time 2, a
        // linear key gives 15 at 0.5. Two keys at the same time make a jump: the gap between them
        // is never entered, so the division is not by 0.
        if (time < to.time)
            return from.value + (to.value - from.value) * to.curve((time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
}

const Frame* Bone::pictureAt(float time) const {
    const Frame* shown = nullptr;
    for (const Swap& swap : swaps) {
        // The last entry in the list whose time has come wins, so swaps are expected in order of
        // time. Before the first one the result is null and nothing is drawn.
        if (swap.time <= time) shown = swap.picture;
    }
    return shown;
}

void ArmatureCache::addFile(const std::string& file) {
    // A file that is already loaded is not read again. When reading throws, no entry is made, so a
    // later call tries afresh.
    if (!byFile.contains(file)) byFile.emplace(file, Reader(file).read());
}

void ArmatureCache::removeFile(const std::string& file) {
    // extract() hands the entry over, so the data still exists while its texture is removed. A
    // file that was not loaded is passed over.
    if (const auto removed = byFile.extract(file)) textures().remove(removed.mapped()->textureFile);
}

// Searches by the name written inside the file, not by its path; if two files share one, the first
// in the map's order is found.
ArmatureData* ArmatureCache::get(const std::string& name) const {
    for (const auto& [file, data] : byFile) {
        if (data->name == name) return data;
    }
    throw DataError(name, "no animation file that is loaded has this armature");
}

ArmatureCache& armatures() {
    static ArmatureCache* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
