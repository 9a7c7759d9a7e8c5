/*
 * Plays the clips of one kind through a single audio source. init fills the working order and has
 * to run before the sequential play(), which walks that order and starts a new round at its end.
 * play(index) goes by the fixed list instead. Both end in PlayFromStart, and `paused_` tells
 * resume whether to continue or start again.
 */
#include "game/sound/SoundBank.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"

namespace game {

using engine::Log;

void SoundBank::Configure(engine::Fields& f) {
    f("clips", clips)("randomClips", randomClips);
    if (!f.Has("clipType")) return;
    const auto& raw = f.Raw()["clipType"];
    std::optional<ClipType> kind;
    if (raw.is_number_integer()) {
        const int v = raw.get<int>();
        // The numbers 0 to 4 are kinds; 5 or -1 leaves `kind` empty and ends in the error below,
        // with `type` unchanged.
        if (v >= 0 && v <= static_cast<int>(ClipType::UI_EFFECT)) kind = static_cast<ClipType>(v);
    } else if (raw.is_string()) {
        kind = ParseClipType(raw.get<std::string>());
    }
    if (kind) type = *kind;
    else Log::Error("SoundBank {}: unknown clip type {}", gameObject() ? gameObject()->name() : "", raw.dump());
}

void SoundBank::Awake() { audSource = GetComponent<engine::AudioSource>(); }

engine::AudioSource* SoundBank::Source() {
    if (!audSource) audSource = GetComponent<engine::AudioSource>();
    return audSource.get();
}

void SoundBank::init() {
    if (randomClips) reinitRandom();
    else clipsArr = clips;
    currentClipIndex = 0;
}

void SoundBank::reinit() {
    if (randomClips) reinitRandom();
    currentClipIndex = 0;
}

void SoundBank::reinitRandom() {
    std::vector<std::string> pool = clips;
    clipsArr.clear();
    // Draws without replacement, so a round holds each entry once: from A, B, C a draw of 1 takes
    // B, and the next is between A and C.
    while (!pool.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
        clipsArr.push_back(std::move(pool[static_cast<size_t>(at)]));
        pool.erase(pool.begin() + at);
    }
}

void SoundBank::PlayFromStart(const std::string& clip) {
    engine::AudioSource* source = Source();
    if (!source) {
        Log::Error("SoundBank {}: no audio source on its object", gameObject()->name());
        return;
    }
    paused_ = false;
    source->SetClip(clip);
    source->Play();  // cuts off whatever this bank was sounding
}

void SoundBank::play() {
    if (currentClipIndex < 0 || currentClipIndex >= static_cast<int>(clipsArr.size())) {
        // Only an empty bank, or one whose clip list changed since init, gets here.
        Log::Error("SoundBank {} ({}): no clip at position {} of {}", gameObject()->name(), ToString(type),
                   currentClipIndex, clipsArr.size());
        currentClipIndex = 0;
        return;
    }
    PlayFromStart(clipsArr[static_cast<size_t>(currentClipIndex)]);
    ++currentClipIndex;
    if (currentClipIndex >= static_cast<int>(clipsArr.size())) {
        // With three clips, playing position 2 moves the index to 3 and ends the round. The new
        // shuffle may begin with the clip just played.
        if (randomClips) reinitRandom();
        currentClipIndex = 0;
    }
}

void SoundBank::play(int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        Log::Error("SoundBank {} ({}): no clip {} among its {}", gameObject()->name(), ToString(type), index,
                   clips.size());
        return;
    }
    currentClipIndex = index;
    // Read from `clips`, not the working order, so a clip number means the same clip in a shuffled
    // bank.
    PlayFromStart(clips[static_cast<size_t>(index)]);
}

void SoundBank::stop() {
    paused_ = false;
    if (engine::AudioSource* source = Source()) source->Stop();
}

void SoundBank::pause() {
    engine::AudioSource* source = Source();
    // A source that isn't sounding leaves `paused_` as it was, so a second pause doesn't lose the
    // first.
    if (!source || !source->isPlaying()) return;
    source->Pause();
    paused_ = true;
}

void SoundBank::resume() {
    engine::AudioSource* source = Source();
    if (!source) return;
    // A source stopped while paused (its object was disabled) has no voice to continue.
    if (paused_ && source->voice() != 0) source->UnPause();
    else source->Play();
    paused_ = false;
}

// Being const, it doesn't look the source up: until `audSource` is set it answers false.
bool SoundBank::isPlaying() const { return audSource && audSource->isPlaying(); }

void SoundBank::setPitch(float pitch) {
    if (engine::AudioSource* source = Source()) source->pitch = pitch;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SoundBank)
