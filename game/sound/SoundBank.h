#pragma once
// The clips of one kind of sound and the one audio source on its own object that plays
// them: a clip by its number, or the next of a working order that may be shuffled. A
// bank sounds one clip at a time; banks overlap freely.
//   {"type": "SoundBank", "clipType": "UI_EFFECT", "randomClips": false,
//    "clips": ["Sounds/UI/TerminalClick", "Sounds/UI/Click", ...]}
// sits next to an {"type": "AudioSource"} on the same object ("type" names the component
// in content, so the bank's kind is written "clipType").
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/sound/ClipType.h"

namespace game {

class SoundBank : public engine::Component {
    ENGINE_COMPONENT(SoundBank)
public:
    // Clip content names in their fixed order.
    std::vector<std::string> clips;
    engine::Ref<engine::AudioSource> audSource;
    // The working order of sequential play: clips as they are, or shuffled.
    std::vector<std::string> clipsArr;
    int currentClipIndex = 0;
    bool randomClips = true;
    ClipType type = ClipType::MUSIC;

    void Configure(engine::Fields& f) override;

    void init();
    void reinit();
    void reinitRandom();
    // The next clip of the working order.
    void play();
    // Clip `index` of the fixed order; an index the bank does not have is logged and
    // plays nothing.
    void play(int index);
    void stop();
    void pause();
    // A paused clip continues where it was paused; otherwise the source's clip plays again
    // from its start.
    void resume();
    bool isPlaying() const;
    // Kept on the source for content; the mixer plays clips at their own rate.
    void setPitch(float pitch);

protected:
    void Awake() override;

private:
    // The bank's source, looked up again when the engine's creation work ran before ours.
    engine::AudioSource* Source();
    void PlayFromStart(const std::string& clip);

    bool paused_ = false;
};

}  // namespace game
