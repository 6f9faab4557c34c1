#pragma once

#include "core/game.h"

namespace Platform {
class AudioClip;
class AudioSource;
} // namespace Platform

namespace Game {

class BaseNPC;

enum class PhraseType { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

/// An NPC's voice: a few clips for each situation, each spoken by chance, and never over itself.
class TalkingObject : public Component {
public:
    struct Phrase {
        static void Describe(TypeInfo<Phrase>& type);

        PhraseType Type = PhraseType::Greeting;
        std::vector<Ref<AudioClip>> Clips;
        float ChanceToProc = 1;
    };

    static constexpr float SuccessfulPhraseCooldownCounter = 2;

    static void Describe(TypeInfo<TalkingObject>& type);

    /// Only a passer-by who strolls by itself greets the player.
    bool IsGreetingAvaible();
    void TalkPhraseOfType(PhraseType phraseType);

    std::vector<Phrase> Phrases;

private:
    void OnCreate() override;

    float nextAvaibleTalkTime = 0;
    Ref<AudioSource> audioSource;
    Ref<BaseNPC> parentNPC;
};

} // namespace Game
