#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

enum class MovementEvent { Start, Complete, LoopComplete };

// A skeletal animation. Its bones and its children lie about its position, and its size is a box centred there.
// It shows nothing until a movement is played, and holds the pose at which one ends or is stopped.
class Armature : public Node {
public:
    using Listener = std::function<void(Armature*, MovementEvent, const std::string& movement)>;

    // `name` is that of a file that armatures() has loaded, such as "gun". Throws DataError otherwise.
    explicit Armature(const std::string& name);

    // Plays a movement from its start. Throws DataError when the file has none of this name.
    void play(const std::string& movementName);
    void stopMovement() { playing = false; }
    std::string movementName() const;  // the one playing; empty when none is
    // The listener may play another movement or remove the armature.
    void setListener(Listener callback) { listener = std::move(callback); }

    // Adds a bone `name` that shows `display` under the bone `parentBone`, drawn over the pictures.
    void addBone(const std::string& name, Node* display, const std::string& parentBone);

    void update(float dt) override;
    Rect localBounds() const override;

protected:
    void draw(DrawList& list, const Transform& toWindow) override;

private:
    struct AddedBone {
        std::string name, parent;
        Handle<Node> display;
    };
    struct Pose {
        Transform toWindow;
        float opacity;
    };
    void report(MovementEvent event);

    Handle<ArmatureData> data;
    const Movement* movement = nullptr;
    float time = 0;
    bool playing = false;
    Listener listener;
    std::vector<AddedBone> addedBones;
    std::vector<Pose> poses;
};

}  // namespace engine
