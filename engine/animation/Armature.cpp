/*
 * Plays the movements of a loaded armature and draws its bones. update() moves the clock and tells
 * the listener of ends and loops, while draw() works out the pose from that clock alone. Stopping
 * therefore just freezes the time, and the last pose stays on show.
 */
#include "engine/animation/Armature.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Agenda.h"

namespace engine {

Armature::Armature(const std::string& name) : data(armatures().get(name)) {
    setSize(data->size);
    drawsNothing = false;
    updateAlways();
}

Rect Armature::localBounds() const { return {-size().width / 2, -size().height / 2, size().width, size().height}; }

void Armature::play(const std::string& movementName) {
    const auto found = data->movements.find(movementName);
    if (found == data->movements.end()) throw DataError(data->file, "it has no movement \"" + movementName + "\"");
    movement = &found->second;
    time = 0;
    playing = true;
    report(MovementEvent::Start);
}

std::string Armature::movementName() const { return playing ? movement->name : ""; }

// The parent is looked up by name at each draw, among the bones of the movement then set. If that
// has no such bone, the display is not drawn.
void Armature::addBone(const std::string& name, Node* display, const std::string& parentBone) {
    addedBones.push_back({name, parentBone, display});
}

void Armature::update(float dt) {
    if (!playing) return;
    time += dt;
    if (time < movement->duration - kTimeSlack) return;
    playing = movement->loops;
    // A loop of 1 second that reaches 1.25 goes on at 0.25. A step that spans several loops still
    // reports one.
    time = playing ? std::fmod(std::max(time - movement->duration, 0.0f), movement->duration) : movement->duration;
    // The report comes last, because the listener may start another movement or remove this
    // armature.
    report(playing ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

void Armature::report(MovementEvent event) {
    if (listener) listener(this, event, movement->name);
}

void Armature::draw(DrawList& list, const Transform& toWindow) {
    if (!movement) return;
    poses.clear();
    for (const Bone& bone : movement->bones) {
        // The parent's pose is copied, as emplace_back may move the vector's contents. A parent
        // stands before its children, so its pose is already there.
        const Pose parent = bone.parent < 0 ? Pose{toWindow, opacity()} : poses[bone.parent];
        Pose& pose = poses.emplace_back(Pose{{}, parent.opacity * bone.opacity.at(time)});
        // A hidden bone still keeps its place in `poses`, so that indexes match those of the
        // bones. Its opacity of 0 passes on to its children, which are then skipped too.
        if (pose.opacity <= 0) continue;
        pose.toWindow = parent.toWindow * Transform::of({bone.x.at(time), bone.y.at(time)}, bone.rotation.at(time),
                                                        {bone.scaleX.at(time), bone.scaleY.at(time)});
        if (const Frame* picture = bone.pictureAt(time))
            list.add(*picture, pose.toWindow, color().faded(pose.opacity), bone.blend);
    }
    for (const AddedBone& added : addedBones) {
        for (size_t i = 0; i < poses.size(); ++i) {
            const bool shown = poses[i].opacity > 0 && added.display->isVisible();
            if (shown && movement->bones[i].name == added.parent) added.display->flatten(list, poses[i].toWindow);
        }
    }
}

}  // namespace engine
