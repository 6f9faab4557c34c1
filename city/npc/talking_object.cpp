/*
 * Plays a random clip for a requested situation and keeps one quiet period for all phrase types,
 * so a request made during it is dropped, not queued.
 */
#include "city/npc/talking_object.h"

#include "city/npc/base_npc.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace Game {

REGISTER_CLASS(TalkingObject, Component);

void TalkingObject::Phrase::Describe(TypeInfo<Phrase>& type)
{
    type.Field("Type", &Phrase::Type).Field("Clips", &Phrase::Clips).Field("ChanceToProc", &Phrase::ChanceToProc);
}

void TalkingObject::Describe(TypeInfo<TalkingObject>& type)
{
    type.Field("Phrases", &TalkingObject::Phrases)
        .Method("TalkPhraseOfType", &TalkingObject::TalkPhraseOfType)
        .Property("IsGreetingAvaible", &TalkingObject::IsGreetingAvaible);
}

void TalkingObject::OnCreate()
{
    audioSource = GetComponent<AudioSource>();
}

bool TalkingObject::IsGreetingAvaible()
{
    // Looked up on first use and again on later calls until a parent is found.
    if (!parentNPC)
        parentNPC = GetComponentInParent<BaseNPC>();
    return parentNPC && parentNPC->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType phraseType)
{
    if (Time::Now() < nextAvaibleTalkTime)
        return;
    const auto phrase = std::ranges::find(Phrases, phraseType, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty())
        return;
    const Ref<AudioClip> clip = Random::Pick(phrase->Clips);
    if (!clip)
        return;
    // A failed roll also starts a quiet time, so repeated requests cannot force a phrase out. A
    // clip of 3 seconds blocks the next request for 6 seconds when spoken and for 3 when not.
    const bool spoken = Random::Value() <= phrase->ChanceToProc;
    if (spoken && audioSource)
        audioSource->PlayOneShot(clip);
    nextAvaibleTalkTime = Time::Now() + clip->Length() * (spoken ? SuccessfulPhraseCooldownCounter : 1);
}

} // namespace Game
