#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Frame.h"

namespace engine {

// One value of a bone over time.
struct Track {
    struct Key {
        float time, value;
        ease::Curve curve;  // of the way into this key
    };
    std::vector<Key> keys;  // at least one

    float at(float time) const;
};

struct Bone {
    struct Swap {
        float time;
        const Frame* picture;
    };
    std::string name;
    int parent = -1;
    Blend blend = Blend::Normal;
    std::vector<Swap> swaps;
    Track x, y, rotation, scaleX, scaleY, opacity;

    const Frame* pictureAt(float time) const;
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    std::vector<Bone> bones;  // in drawing order, parents first
};

// The content of an ".ExportJson" file; docs/assets.md describes the format.
struct ArmatureData : Object {
    std::string file, name, textureFile;
    Size size;
    std::map<std::string, Handle<Frame>> pictures;
    std::map<std::string, Movement> movements;
};

class ArmatureCache {
public:
    // Does nothing for a file that is loaded. Throws DataError when it is missing or damaged.
    void addFile(const std::string& file);
    // Armatures that were made from it keep working.
    void removeFile(const std::string& file);
    ArmatureData* get(const std::string& name) const;

private:
    std::map<std::string, Handle<ArmatureData>> byFile;
};

ArmatureCache& armatures();

}  // namespace engine
