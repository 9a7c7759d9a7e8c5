/*
 * Moves a model by blending simple wave clips and keyed tracks, and lays the result over whatever
 * other code does to the transforms. Play and the fades edit the list of playing states;
 * AdvanceClips moves their times and weights on each LateUpdate; BlendAll turns the states into
 * one pose for the target and one per keyed part; ApplyPose puts these on. When a scene wants
 * poses for pictures only, the last step is left pending until PoseForPicture, Stop or OnDisable
 * does it. Time runs on either way, so a delayed pose is still the right one for its moment.
 */
#include "engine/render/ClipAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ClipAnimator)

namespace {
constexpr float kPi = 3.14159265358979f;

// The scene's choice of poses for pictures only, and the pictures counted for the far models.
struct PicturePoses : SceneSystem {
    explicit PicturePoses(Scene&) {}
    bool on = false;
    // Counts the calls of PoseForPicture while the mode is on, which lets far models take turns.
    long pictures = 0;
};
}  // namespace

// An unknown name leaves out untouched, so Configure's clip keeps the kind it was created with
// after the warning.
bool ClipAnimator::ParseKind(std::string_view name, Kind& out) {
    static const std::pair<std::string_view, Kind> kKinds[] = {
        {"Still", Kind::Still}, {"Idle", Kind::Idle}, {"Bob", Kind::Bob}, {"Lean", Kind::Lean}, {"Keys", Kind::Keys}};
    for (const auto& [n, k] : kKinds)
        if (n == name) {
            out = k;
            return true;
        }
    return false;
}

ClipAnimator::ClipAnimator() {
    // Without content the model still idles, walks with a bob and can lean.
    clips = {{"Idle", Kind::Idle, 3.f, true, 0.015f, {0, 1, 0}, 1.f},
             {"Bob", Kind::Bob, 0.6f, true, 0.05f, {0, 1, 0}, 1.f},
             {"Lean", Kind::Lean, 1.f, false, 20.f, {1, 0, 0}, 1.f}};
}

// A "clips" array replaces the whole list, the built-in clips included; without one the present
// clips stay.
void ClipAnimator::Configure(Fields& f) {
    if (f.Has("clips") && f.Raw()["clips"].is_array()) {
        std::vector<Clip> list;
        std::vector<Track> keyed;
        for (const auto& j : f.Raw()["clips"]) {
            if (j.contains("tracks") && j["tracks"].is_array())
                for (const auto& tj : j["tracks"]) {
                    Track track;
                    // The clip is pushed only after its tracks are read, so the list's present
                    // size is the index it will get.
                    track.clip = static_cast<int>(list.size());
                    track.path = tj.value("path", std::string());
                    if (tj.contains("keys") && tj["keys"].is_array())
                        for (const auto& kj : tj["keys"]) {
                            Key k;
                            k.t = kj.value("t", 0.f);
                            if (kj.contains("pos")) k.position = kj["pos"].get<Vec3>();
                            if (kj.contains("rot")) k.rotation = kj["rot"].get<Vec3>();
                            track.keys.push_back(k);
                        }
                    // SampleTrack scans the keys in time order and stops at the first later one.
                    // Keys with equal times keep their order from the content.
                    std::stable_sort(track.keys.begin(), track.keys.end(),
                                     [](const Key& a, const Key& b) { return a.t < b.t; });
                    keyed.push_back(std::move(track));
                }
            Clip c;
            c.name = j.value("name", std::string());
            const std::string kind = j.value("kind", std::string("Still"));
            if (!ParseKind(kind, c.kind)) Log::Warning("ClipAnimator: unknown clip kind {}", kind);
            // A length of 0 would be a divisor in AdvanceClips, hence the lower limit.
            c.length = std::max(0.01f, j.value("length", c.length));
            c.loop = j.value("loop", c.loop);
            c.amplitude = j.value("amplitude", c.amplitude);
            c.speed = j.value("speed", c.speed);
            if (j.contains("axis")) c.axis = j["axis"].get<Vec3>();
            else c.axis = c.kind == Kind::Lean ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
            list.push_back(std::move(c));
        }
        clips = std::move(list);
        tracks = std::move(keyed);
        // The parts and lookup tables were built from the old tracks; dropping them makes Prepare
        // and ResolveParts build new ones at the next use.
        parts_.clear();
        prepared_ = false;
    }
    f("defaultClip", defaultClip)("playAutomatically", playAutomatically)("target", target);
}

int ClipAnimator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& ClipAnimator::GetClipName(int index) const {
    static const std::string none;
    return index >= 0 && index < clipCount() ? clips[static_cast<size_t>(index)].name : none;
}

bool ClipAnimator::Play(int index) {
    if (index < 0 || index >= clipCount()) return false;
    // A hard cut: the other clips go at once, and the new one starts at time 0 with full weight
    // and no fade. A queued clip is forgotten too.
    states_.clear();
    states_.push_back({index, 0, 1, 1, 0});
    current_ = index;
    queued_ = -1;
    stopped_ = false;
    return true;
}

bool ClipAnimator::PlayDefault() {
    // No name means the first clip. An unknown name gives -1, which Play refuses, leaving what is
    // playing alone.
    const int i = defaultClip.empty() ? 0 : IndexOf(defaultClip);
    return Play(i);
}

bool ClipAnimator::CrossFade(int index, float fadeLength) {
    if (index < 0 || index >= clipCount()) return false;
    if (fadeLength <= 0 || states_.empty() || stopped_) {
        // Nothing to fade from (or a frozen pose): the clip takes over at once.
        return Play(index);
    }
    // Weight per second: a fade of 0.25 s gives 4, so a frame of 0.05 s moves a weight by 0.2.
    const float speed = 1.f / fadeLength;
    bool found = false;
    for (State& s : states_) {
        s.fadeSpeed = speed;
        if (s.clip == index) {
            // A clip already in the list keeps its time and weight and rises from there, so going
            // back to a clip that is still fading out does not jump.
            s.target = 1;
            found = true;
        } else {
            s.target = 0;
        }
    }
    // A clip not yet playing enters at time 0 and weight 0, and AdvanceClips raises it.
    if (!found) states_.push_back({index, 0, 0, 1, speed});
    current_ = index;
    queued_ = -1;
    stopped_ = false;
    return true;
}

bool ClipAnimator::CrossFadeQueued(int index, float fadeLength) {
    if (index < 0 || index >= clipCount()) return false;
    // With nothing running there is no end to wait for, so the clip starts now.
    if (states_.empty() || stopped_) return CrossFade(index, fadeLength);
    // There is one waiting place; a later call replaces the clip that was waiting.
    queued_ = index;
    queuedFade_ = fadeLength;
    return true;
}

void ClipAnimator::Stop() {
    // The pose stays where it is; only time stops. One the model has not taken yet is put
    // on first, so the frozen pose is the one of this moment.
    if (posePending_) ApplyPose();
    states_.clear();
    queued_ = -1;
    stopped_ = true;
}

bool ClipAnimator::isPlaying() const { return !stopped_ && !states_.empty(); }

// A clip fading out does not count, though it still shapes the pose, nor does a one-shot that has
// reached its length.
bool ClipAnimator::IsPlaying(std::string_view name) const {
    const int i = IndexOf(name);
    if (stopped_ || i < 0) return false;
    for (const State& s : states_)
        if (s.clip == i && s.target > 0) {
            const Clip& c = clips[static_cast<size_t>(i)];
            return c.loop || s.time < c.length;
        }
    return false;
}

float ClipAnimator::Weight(int index) const {
    float w = 0;
    for (const State& s : states_)
        if (s.clip == index) w += s.weight;
    return w;
}

// Gives the wave part of a pose, relative to rest. Idle rises and falls once a cycle: with length
// 3 and amplitude 0.015 it is 0.015 up at 1.5 s. Bob squares the sine and so rises twice: with
// length 0.6 it peaks at 0.15 s and 0.45 s. A one-shot Lean of 1 s and 20 degrees is fully over at
// 0.5 s and upright again at 1 s.
ClipAnimator::Pose ClipAnimator::Sample(const Clip& clip, float time) {
    Pose p;
    if (clip.kind == Kind::Still || clip.kind == Kind::Keys) return p;
    const float len = std::max(clip.length, 0.01f);
    // A looping clip runs one full wave a cycle; a one-shot goes out and back once and holds.
    const float t = clip.loop ? time : std::min(time, len);
    const float phase = clip.loop ? 2 * kPi * t / len : kPi * t / len;
    // Normalising makes the amplitude alone set the size of the move; an axis close to zero cannot
    // be normalised and falls back to up.
    const Vec3 axis = glm::length(clip.axis) > 1e-6f ? glm::normalize(clip.axis) : Vec3{0, 1, 0};
    switch (clip.kind) {
        case Kind::Still: break;
        case Kind::Idle: p.offset = axis * (clip.amplitude * 0.5f * (1 - std::cos(phase))); break;
        case Kind::Bob: {
            const float s = std::sin(phase);
            p.offset = axis * (clip.amplitude * s * s);
            break;
        }
        case Kind::Lean: p.rotation = glm::angleAxis(clip.amplitude * std::sin(phase) * math::Deg2Rad, axis); break;
        case Kind::Keys: break;  // its tracks pose the parts
    }
    return p;
}

// Looks only at clips that are staying. One loop among them makes this false, so a queued clip
// behind a loop depends on cycleEnded instead. With no such clip left it is true.
bool ClipAnimator::CurrentFinished() const {
    for (const State& s : states_) {
        if (s.target <= 0) continue;
        const Clip& c = clips[static_cast<size_t>(s.clip)];
        if (c.loop || s.time < c.length) return false;
    }
    return true;
}

void ClipAnimator::Advance(float dt) { AdvanceClips(dt, true); }

void ClipAnimator::AdvanceClips(float dt, bool pose) {
    if (stopped_) return;
    bool cycleEnded = false;
    for (State& s : states_) {
        const Clip& c = clips[static_cast<size_t>(s.clip)];
        const float before = s.time;
        // Speed scales the clip's own time, so a clip of length 1 at speed 2 ends after half a
        // second. The time is not wrapped here, which is what lets the next check see a cycle
        // boundary being crossed.
        s.time += dt * c.speed;
        // A queued fade waits for the end of a looping clip's current cycle.
        if (s.target > 0 && c.loop && std::floor(before / c.length) != std::floor(s.time / c.length)) cycleEnded = true;
        // Without a fade speed the weight takes its target at once; otherwise it moves in steps
        // that cannot overshoot.
        if (s.fadeSpeed <= 0) s.weight = s.target;
        else if (s.weight < s.target) s.weight = std::min(s.target, s.weight + s.fadeSpeed * dt);
        else s.weight = std::max(s.target, s.weight - s.fadeSpeed * dt);
    }
    // Clips that have faded out completely leave the list here, before the queued one is looked
    // at.
    std::erase_if(states_, [](const State& s) { return s.target <= 0 && s.weight <= 0; });
    if (queued_ >= 0 && (cycleEnded || CurrentFinished())) {
        // CrossFade may add to or replace states_, so it is called only after the loop over them.
        // The new clip takes its first time step in the next call.
        const int q = queued_;
        queued_ = -1;
        CrossFade(q, queuedFade_);
    }
    if (pose) ApplyPose();
    else posePending_ = true;
}

namespace {
// Where a clip's time stands in its cycle: a loop starts over, a one-shot holds its end.
float ClipTime(const ClipAnimator::Clip& clip, float time) {
    // A looping clip of length 3 at time 7 stands at 1; a one-shot at time 7 stays at 3.
    const float len = std::max(clip.length, 0.01f);
    return clip.loop ? time - len * std::floor(time / len) : std::min(time, len);
}

// Offsets add up by weight: 0.02 and 0.04 at half weight each give 0.03. Turns are first scaled
// from no turn at all and then multiplied, so their order matters. The weights are used as they
// come and are not made to sum to 1.
void Accumulate(ClipAnimator::Pose& into, const ClipAnimator::Pose& c, float weight) {
    into.offset += c.offset * weight;
    // A clip at full weight (the usual case) needs no blend of its turn.
    into.rotation = (weight >= 1.f ? c.rotation : glm::slerp(Quat{1, 0, 0, 0}, c.rotation, weight)) * into.rotation;
}
}  // namespace

// Builds the lookup tables once per set of tracks, and must run before SampleTrack, which reads
// keyRotations_. Tracks with the same path share one part. A track with an empty path keeps -1 in
// trackPart_, which means the target itself.
void ClipAnimator::Prepare() const {
    if (prepared_) return;
    prepared_ = true;
    partPaths_.clear();
    trackPart_.assign(tracks.size(), -1);
    clipTracks_.assign(clips.size(), {});
    keyRotations_.assign(tracks.size(), {});
    for (size_t t = 0; t < tracks.size(); ++t) {
        const Track& track = tracks[t];
        if (track.clip >= 0 && track.clip < clipCount())
            clipTracks_[static_cast<size_t>(track.clip)].push_back(static_cast<int>(t));
        for (const Key& k : track.keys) keyRotations_[t].push_back(math::Euler(k.rotation));
        if (track.path.empty()) continue;
        auto at = std::find(partPaths_.begin(), partPaths_.end(), track.path);
        // Inserting may move the vector's storage, so the iterator is taken from insert's result.
        if (at == partPaths_.end()) at = partPaths_.insert(partPaths_.end(), track.path);
        trackPart_[t] = static_cast<int>(at - partPaths_.begin());
    }
}

// Finds the keys on both sides of the time and blends between them. With keys at 0, 1 and 2 and
// time 1.25, before ends at key 1, after at key 2, and u is 0.25.
ClipAnimator::Pose ClipAnimator::SampleTrack(size_t t, float time) const {
    const Track& track = tracks[t];
    Pose p;
    if (track.keys.empty()) return p;
    size_t before = 0, after = 0;
    for (size_t k = 0; k < track.keys.size(); ++k) {
        after = k;
        if (track.keys[k].t > time) break;
        before = k;
    }
    const Key& a = track.keys[before];
    const Key& b = track.keys[after];
    const std::vector<Quat>& rot = keyRotations_[t];
    // Ahead of the first key and past the last one both indices are the same, and that key's pose
    // is held. The second test also keeps the division below away from zero.
    if (after == before || !(b.t > a.t)) {
        p.offset = a.position;
        p.rotation = rot[before];
        return p;
    }
    const float u = math::Clamp01((time - a.t) / (b.t - a.t));
    p.offset = glm::mix(a.position, b.position, u);
    // Keys sit close together, so a normalised blend turns as a spherical one would.
    const Quat to = glm::dot(rot[before], rot[after]) < 0.f ? -rot[after] : rot[after];
    // A quaternion and its negative are the same turn, so the sign chosen above makes the blend go
    // the short way round. The weighted sum is shorter than unit length and has to be normalised.
    p.rotation = glm::normalize(rot[before] * (1.f - u) + to * u);
    return p;
}

// Every keyed part's pose and the target's own, blended over the clips playing.
void ClipAnimator::BlendAll(Pose& own, std::vector<Pose>& parts) const {
    Prepare();
    own = Pose{};
    parts.assign(partPaths_.size(), Pose{});
    for (const State& s : states_) {
        const Clip& clip = clips[static_cast<size_t>(s.clip)];
        Accumulate(own, Sample(clip, s.time), s.weight);
        const float at = ClipTime(clip, s.time);
        for (int t : clipTracks_[static_cast<size_t>(s.clip)]) {
            const int part = trackPart_[static_cast<size_t>(t)];
            Accumulate(part < 0 ? own : parts[static_cast<size_t>(part)], SampleTrack(static_cast<size_t>(t), at),
                       s.weight);
        }
    }
}

ClipAnimator::Pose ClipAnimator::CurrentPose() const {
    // Stop empties the states, so blending would give the rest pose; the frozen one is what was
    // applied last.
    if (stopped_) return applied_;
    Pose own;
    std::vector<Pose> parts;
    BlendAll(own, parts);
    return own;
}

ClipAnimator::Pose ClipAnimator::CurrentPose(std::string_view path) const {
    if (path.empty()) return CurrentPose();
    Prepare();
    const auto at = std::find(partPaths_.begin(), partPaths_.end(), path);
    if (at == partPaths_.end()) return {};
    const auto index = static_cast<size_t>(at - partPaths_.begin());
    // Parts are resolved only when a pose is first applied, so parts_ may still be shorter than
    // the list of paths.
    if (stopped_) return index < parts_.size() ? parts_[index].applied : Pose{};
    Pose own;
    std::vector<Pose> parts;
    BlendAll(own, parts);
    return parts[index];
}

void ClipAnimator::ResolveParts() {
    Prepare();
    if (parts_.size() == partPaths_.size()) return;
    GameObject* root = target ? target.get() : gameObject();
    for (size_t i = parts_.size(); i < partPaths_.size(); ++i) {
        Transform* t = root->transform()->Find(partPaths_[i]);
        if (!t) Log::Warning("ClipAnimator: no part {} under {}", partPaths_[i], root->name());
        // A part that is not found is stored with a null object, not left out, so that parts_ and
        // partPaths_ keep the same indices. It is warned about once, and ApplyPart passes over it.
        parts_.push_back({partPaths_[i], t ? t->gameObject() : nullptr, {}});
    }
}

void ClipAnimator::ApplyPart(Part& part, const Pose& next) {
    if (!part.object) return;
    Transform* t = part.object->transform();
    // Take back what was applied last frame and put the new pose on, so whatever other
    // code did to the transform in between stays.
    if (next.offset != part.applied.offset) t->SetLocalPosition(t->localPosition() - part.applied.offset + next.offset);
    if (next.rotation != part.applied.rotation)
        t->SetLocalRotation(t->localRotation() * glm::inverse(part.applied.rotation) * next.rotation);
    part.applied = next;
}

void ClipAnimator::ApplyPose() {
    posePending_ = false;
    ResolveParts();
    Pose own;
    BlendAll(own, poses_);
    GameObject* go = target ? target.get() : gameObject();
    // The target goes through the same step as a part, in a temporary whose applied pose is copied
    // back afterwards for the next frame to take off.
    Part self{std::string(), go, applied_};
    ApplyPart(self, own);
    applied_ = self.applied;
    for (size_t i = 0; i < parts_.size(); ++i) ApplyPart(parts_[i], poses_[i]);
}

void ClipAnimator::Start() {
    // A clip started by other code before Start is left running.
    if (playAutomatically && states_.empty()) PlayDefault();
}

void ClipAnimator::LateUpdate() {
    // The collider search is reached only in a scene that poses for pictures; elsewhere the pose
    // goes on at once.
    AdvanceClips(Time::deltaTime(), !PosesOnlyForPictures(*scene()) || CarriesCollider());
}

void ClipAnimator::OnEnable() { Registry<ClipAnimator>::Join(this); }

void ClipAnimator::OnDisable() {
    Registry<ClipAnimator>::Leave(this);
    // A model switched off keeps the pose it last had on screen.
    if (posePending_ && !gameObject()->IsDestroying()) ApplyPose();
}

// Whatever hangs under the model with a collider (the cash held out, a unit in the hand) is
// something rays and contacts find where the pose puts it.
bool ClipAnimator::CarriesCollider() {
    GameObject* root = target ? target.get() : gameObject();
    if (!root) return false;
    // LateUpdate may ask this each frame, so the children are searched again only when the tree's
    // version differs from the last one seen.
    const uint64_t tree = root->transform()->treeVersion();
    if (tree != checkedTree_) {
        checkedTree_ = tree;
        carriesCollider_ = false;
        for (const Collider* c : root->GetComponentsInChildren<Collider>())
            if (c->enabled()) carriesCollider_ = true;
    }
    return carriesCollider_;
}

void ClipAnimator::PoseOnlyForPictures(Scene& scene, bool on) { scene.System<PicturePoses>().on = on; }

// A scene where the mode was never set has no such system and counts as off.
bool ClipAnimator::PosesOnlyForPictures(const Scene& scene) {
    const auto* p = scene.FindSystem<PicturePoses>();
    return p && p->on;
}

// Meant to run before a picture is drawn from eye: it puts on the poses that LateUpdate left
// pending, and does nothing while the mode is off.
void ClipAnimator::PoseForPicture(Scene& scene, const Vec3& eye) {
    auto* poses = scene.FindSystem<PicturePoses>();
    if (!poses || !poses->on) return;
    const long picture = poses->pictures++;
    for (ClipAnimator* a : Registry<ClipAnimator>::Of(scene)) {
        if (!a->posePending_) continue;
        const GameObject* root = a->target ? a->target.get() : a->gameObject();
        if (!root) continue;
        const bool far = glm::distance(root->transform()->position(), eye) > kFarPoseDistance;
        // Adding the creation order spreads far models over different pictures. Were
        // kFarPoseFrames 4, a model with order 6 would be posed on pictures 2, 6 and 10. One that
        // is passed over stays pending and later takes the pose of that later moment.
        if (far && (picture + static_cast<long>(a->CreationOrder())) % kFarPoseFrames != 0) continue;
        a->ApplyPose();
    }
}

}  // namespace engine
