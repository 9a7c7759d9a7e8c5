#include "engine/render/ClipAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ClipAnimator)

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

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

void ClipAnimator::Configure(Fields& f) {
    if (f.Has("clips") && f.Raw()["clips"].is_array()) {
        std::vector<Clip> list;
        std::vector<Track> keyed;
        for (const auto& j : f.Raw()["clips"]) {
            if (j.contains("tracks") && j["tracks"].is_array())
                for (const auto& tj : j["tracks"]) {
                    Track track;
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
                    std::stable_sort(track.keys.begin(), track.keys.end(),
                                     [](const Key& a, const Key& b) { return a.t < b.t; });
                    keyed.push_back(std::move(track));
                }
            Clip c;
            c.name = j.value("name", std::string());
            const std::string kind = j.value("kind", std::string("Still"));
            if (!ParseKind(kind, c.kind)) Log::Warning("ClipAnimator: unknown clip kind {}", kind);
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
        parts_.clear();
        partsResolved_ = false;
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
    states_.clear();
    states_.push_back({index, 0, 1, 1, 0});
    current_ = index;
    queued_ = -1;
    stopped_ = false;
    return true;
}

bool ClipAnimator::PlayDefault() {
    const int i = defaultClip.empty() ? 0 : IndexOf(defaultClip);
    return Play(i);
}

bool ClipAnimator::CrossFade(int index, float fadeLength) {
    if (index < 0 || index >= clipCount()) return false;
    if (fadeLength <= 0 || states_.empty() || stopped_) {
        // Nothing to fade from (or a frozen pose): the clip takes over at once.
        return Play(index);
    }
    const float speed = 1.f / fadeLength;
    bool found = false;
    for (State& s : states_) {
        s.fadeSpeed = speed;
        if (s.clip == index) {
            s.target = 1;
            found = true;
        } else {
            s.target = 0;
        }
    }
    if (!found) states_.push_back({index, 0, 0, 1, speed});
    current_ = index;
    queued_ = -1;
    stopped_ = false;
    return true;
}

bool ClipAnimator::CrossFadeQueued(int index, float fadeLength) {
    if (index < 0 || index >= clipCount()) return false;
    if (states_.empty() || stopped_) return CrossFade(index, fadeLength);
    queued_ = index;
    queuedFade_ = fadeLength;
    return true;
}

void ClipAnimator::Stop() {
    // The pose stays where it is; only time stops.
    states_.clear();
    queued_ = -1;
    stopped_ = true;
}

bool ClipAnimator::isPlaying() const { return !stopped_ && !states_.empty(); }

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

ClipAnimator::Pose ClipAnimator::Sample(const Clip& clip, float time) {
    Pose p;
    const float len = std::max(clip.length, 0.01f);
    // A looping clip runs one full wave a cycle; a one-shot goes out and back once and holds.
    const float t = clip.loop ? time : std::min(time, len);
    const float phase = clip.loop ? 2 * kPi * t / len : kPi * t / len;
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

ClipAnimator::Pose ClipAnimator::Sample(const Track& track, float time) {
    Pose p;
    if (track.keys.empty()) return p;
    const Key* before = &track.keys.front();
    const Key* after = before;
    for (const Key& k : track.keys) {
        after = &k;
        if (k.t > time) break;
        before = &k;
    }
    float u = 0;
    if (after != before && after->t > before->t) u = math::Clamp01((time - before->t) / (after->t - before->t));
    p.offset = glm::mix(before->position, after->position, u);
    p.rotation = glm::slerp(math::Euler(before->rotation), math::Euler(after->rotation), u);
    return p;
}

bool ClipAnimator::CurrentFinished() const {
    for (const State& s : states_) {
        if (s.target <= 0) continue;
        const Clip& c = clips[static_cast<size_t>(s.clip)];
        if (c.loop || s.time < c.length) return false;
    }
    return true;
}

void ClipAnimator::Advance(float dt) {
    if (stopped_) return;
    bool cycleEnded = false;
    for (State& s : states_) {
        const Clip& c = clips[static_cast<size_t>(s.clip)];
        const float before = s.time;
        s.time += dt * c.speed;
        // A queued fade waits for the end of a looping clip's current cycle.
        if (s.target > 0 && c.loop && std::floor(before / c.length) != std::floor(s.time / c.length))
            cycleEnded = true;
        if (s.fadeSpeed <= 0) s.weight = s.target;
        else if (s.weight < s.target) s.weight = std::min(s.target, s.weight + s.fadeSpeed * dt);
        else s.weight = std::max(s.target, s.weight - s.fadeSpeed * dt);
    }
    std::erase_if(states_, [](const State& s) { return s.target <= 0 && s.weight <= 0; });
    if (queued_ >= 0 && (cycleEnded || CurrentFinished())) {
        const int q = queued_;
        queued_ = -1;
        CrossFade(q, queuedFade_);
    }
    ApplyPose();
}

namespace {
// Where a clip's time stands in its cycle: a loop starts over, a one-shot holds its end.
float ClipTime(const ClipAnimator::Clip& clip, float time) {
    const float len = std::max(clip.length, 0.01f);
    return clip.loop ? time - len * std::floor(time / len) : std::min(time, len);
}

void Accumulate(ClipAnimator::Pose& into, const ClipAnimator::Pose& c, float weight) {
    into.offset += c.offset * weight;
    into.rotation = glm::slerp(Quat{1, 0, 0, 0}, c.rotation, weight) * into.rotation;
}
}  // namespace

ClipAnimator::Pose ClipAnimator::CurrentPose() const {
    if (stopped_) return applied_;
    Pose p;
    for (const State& s : states_) {
        const Clip& clip = clips[static_cast<size_t>(s.clip)];
        Accumulate(p, Sample(clip, s.time), s.weight);
        for (const Track& track : tracks)
            if (track.clip == s.clip && track.path.empty()) Accumulate(p, Sample(track, ClipTime(clip, s.time)), s.weight);
    }
    return p;
}

ClipAnimator::Pose ClipAnimator::Blend(int partIndex) const {
    const Part& part = parts_[static_cast<size_t>(partIndex)];
    if (stopped_) return part.applied;
    Pose p;
    for (const State& s : states_)
        for (const Track& track : tracks)
            if (track.clip == s.clip && track.path == part.path)
                Accumulate(p, Sample(track, ClipTime(clips[static_cast<size_t>(s.clip)], s.time)), s.weight);
    return p;
}

ClipAnimator::Pose ClipAnimator::CurrentPose(std::string_view path) const {
    if (path.empty()) return CurrentPose();
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].path == path) return Blend(static_cast<int>(i));
    return {};
}

void ClipAnimator::ResolveParts() {
    if (partsResolved_) return;
    partsResolved_ = true;
    GameObject* root = target ? target.get() : gameObject();
    for (const Track& track : tracks) {
        if (track.path.empty()) continue;
        if (std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) { return p.path == track.path; })) continue;
        Transform* t = root->transform()->Find(track.path);
        if (!t) Log::Warning("ClipAnimator: no part {} under {}", track.path, root->name());
        parts_.push_back({track.path, t ? t->gameObject() : nullptr, {}});
    }
}

void ClipAnimator::ApplyPart(Part& part, const Pose& next) {
    if (!part.object) return;
    Transform* t = part.object->transform();
    // Take back what was applied last frame and put the new pose on, so whatever other
    // code did to the transform in between stays.
    t->SetLocalPosition(t->localPosition() - part.applied.offset + next.offset);
    t->SetLocalRotation(t->localRotation() * glm::inverse(part.applied.rotation) * next.rotation);
    part.applied = next;
}

void ClipAnimator::ApplyPose() {
    GameObject* go = target ? target.get() : gameObject();
    Part own{std::string(), go, applied_};
    ApplyPart(own, CurrentPose());
    applied_ = own.applied;
    ResolveParts();
    for (size_t i = 0; i < parts_.size(); ++i) ApplyPart(parts_[i], Blend(static_cast<int>(i)));
}

void ClipAnimator::Start() {
    if (playAutomatically && states_.empty()) PlayDefault();
}

void ClipAnimator::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine
