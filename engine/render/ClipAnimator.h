#pragma once
// Plays named clips on a model with cross-fades, addressed by name or by their index in
// the clip list (the order content lists them in). Clips are procedural: "Idle" breathes,
// "Bob" bobs up and down, "Lean" tilts about an axis, "Still" holds the rest pose, and
// "Keys" moves and turns any parts of the model (children by path) through keyframes. A
// clip moves its target (the own object unless set) by an offset on top of wherever other
// code puts it, so walking and animation combine; a keyed part likewise. Stop freezes the
// current pose. A scene may have its animators pose only for pictures (PoseOnlyForPictures):
// then a model that carries nothing the game can hit moves its clips on every frame but
// takes its pose only when the renderer draws it (PoseForPicture), and a far one on one
// picture of a few.
//   {"type": "ClipAnimator", "clips": [{"name": "Walk", "kind": "Bob", "length": 0.6,
//    "amplitude": 0.06, "loop": true}, {"name": "Wave", "kind": "Keys", "length": 1,
//    "tracks": [{"path": "Arm", "keys": [{"t": 0, "rot": [0, 0, 0]}, {"t": 0.5, "rot": [0, 0, 90]},
//    {"t": 1, "rot": [0, 0, 0]}]}]}, ...], "defaultClip": "Idle"}
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ClipAnimator : public Component {
    ENGINE_COMPONENT(ClipAnimator)
public:
    enum class Kind { Still, Idle, Bob, Lean, Keys };
    struct Clip {
        std::string name;
        Kind kind = Kind::Still;
        float length = 1.f;     // seconds of one cycle
        bool loop = true;       // a clip that does not loop goes out and back once, then holds
        float amplitude = 0.f;  // metres for Idle and Bob, degrees for Lean
        Vec3 axis{0, 0, 1};     // Bob moves along it (default up is used when it is forward), Lean turns about it
        float speed = 1.f;
    };
    struct Pose {
        Vec3 offset{0};
        Quat rotation{1, 0, 0, 0};
    };
    // A moment of a keyed part: its offset from rest and its turn, Euler degrees.
    struct Key {
        float t = 0;
        Vec3 position{0};
        Vec3 rotation{0};
    };
    // The keys of one part in one Keys clip; an empty path is the target itself. Between
    // keys the pose is interpolated; before the first and after the last it holds.
    struct Track {
        int clip = 0;
        std::string path;
        std::vector<Key> keys;
    };

    std::vector<Clip> clips;
    // Set before the first frame; the animator prepares them once.
    std::vector<Track> tracks;
    std::string defaultClip;  // empty: the first clip
    bool playAutomatically = true;
    Ref<GameObject> target;

    ClipAnimator();
    void Configure(Fields& f) override;

    int clipCount() const { return static_cast<int>(clips.size()); }
    int IndexOf(std::string_view name) const;  // -1 when absent
    const std::string& GetClipName(int index) const;

    // False (and nothing changes) for an unknown clip.
    bool Play(int index);
    bool Play(std::string_view name) { return Play(IndexOf(name)); }
    bool PlayDefault();
    bool CrossFade(int index, float fadeLength);
    bool CrossFade(std::string_view name, float fadeLength) { return CrossFade(IndexOf(name), fadeLength); }
    // Starts the cross-fade when the clips now playing have finished (a looping clip at the
    // end of its current cycle).
    bool CrossFadeQueued(int index, float fadeLength);
    bool CrossFadeQueued(std::string_view name, float fadeLength) { return CrossFadeQueued(IndexOf(name), fadeLength); }
    void Stop();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The clip's share of the pose now: 0 when not playing, 1 when alone at full weight.
    float Weight(int index) const;
    float Weight(std::string_view name) const { return Weight(IndexOf(name)); }
    // The clip that the latest Play or CrossFade asked for; -1 before any.
    int currentClip() const { return current_; }

    // Moves time on and poses the target; LateUpdate calls it with the frame's delta time.
    void Advance(float dt);

    // Whether the scene's animators leave the poses of the models that carry no collider to
    // the pictures (the runners ask for it; a scene without pictures then samples no such
    // pose). What the game can touch is posed on every frame either way, so a run plays the
    // same with pictures or without.
    static void PoseOnlyForPictures(Scene& scene, bool on);
    static bool PosesOnlyForPictures(const Scene& scene);
    // Before a picture from `eye`: the models that wait for their pose take it, those further
    // than kFarPoseDistance on one picture of kFarPoseFrames, spread over them.
    static void PoseForPicture(Scene& scene, const Vec3& eye);
    static constexpr float kFarPoseDistance = 15.f;
    static constexpr int kFarPoseFrames = 3;
    // The pose of the clips now is not on the model yet.
    bool posePending() const { return posePending_; }
    Pose CurrentPose() const;
    // The pose of a keyed part (by its path) now; the rest pose for a part no clip keys.
    Pose CurrentPose(std::string_view path) const;
    static Pose Sample(const Clip& clip, float time);
    static bool ParseKind(std::string_view name, Kind& out);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        int clip;
        float time = 0;
        float weight = 0;
        float target = 1;
        float fadeSpeed = 0;  // weight per second; 0 jumps
    };
    // A part that Keys clips move, with the pose last put on it.
    struct Part {
        std::string path;
        Ref<GameObject> object;
        Pose applied;
    };
    void ApplyPose();
    void AdvanceClips(float dt, bool pose);
    bool CarriesCollider();
    bool CurrentFinished() const;
    void Prepare() const;
    Pose SampleTrack(size_t track, float time) const;
    void BlendAll(Pose& own, std::vector<Pose>& parts) const;
    void ApplyPart(Part& part, const Pose& next);
    void ResolveParts();

    std::vector<State> states_;
    int current_ = -1;
    int queued_ = -1;
    float queuedFade_ = 0;
    bool stopped_ = true;
    Pose applied_;
    std::vector<Part> parts_;
    std::vector<Pose> poses_;
    bool posePending_ = false;
    // Whether a collider hangs under the model, as of the tree version it was looked at.
    bool carriesCollider_ = false;
    uint64_t checkedTree_ = ~0ull;
    // The tracks made ready to sample: the part each moves (-1: the target), each clip's
    // tracks, and the key turns as rotations.
    mutable bool prepared_ = false;
    mutable std::vector<std::string> partPaths_;
    mutable std::vector<int> trackPart_;
    mutable std::vector<std::vector<int>> clipTracks_;
    mutable std::vector<std::vector<Quat>> keyRotations_;
};

}  // namespace engine
