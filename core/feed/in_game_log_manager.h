#pragma once

#include "core/instance.h"

namespace Platform {
class Text;
class Widget;
} // namespace Platform

namespace Game {

enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney,
    BodyArmor,
};

/// The HUD's feed of short coloured lines. They queue up and appear one at a time, in game time.
class InGameLogManager : public Component, public StrictInstance<InGameLogManager> {
public:
    static void Describe(TypeInfo<InGameLogManager>& type);

    /// Puts `specificString` into the type's format; the whole line is then the key of its translation.
    void RegisterNewMessage(MessageType messageType, std::string_view specificString);
    /// The same through the scene's feed; nothing where there is none.
    static void Announce(MessageType messageType, std::string_view specificString);

    /// Takes a shown line away after `delay` seconds of game time, instead of when it would have gone.
    void RemoveMessageFromLog(Ref<Text> message, float delay);
    /// Takes a line away now and gives it back to its pool.
    void RemoveMessageImmediate(Ref<Text> message);

    Ref<Text> TextSample;
    Ref<Object> InGameLogPanel;
    Ref<Widget> StartTextPosition; ///< nothing appears while this is inactive
    int MaxMessageCount = 4;       ///< the oldest line goes as soon as this many show
    float StartedShowTime = 0;     ///< seconds between two lines
    float MessageLifeTime = 0;     ///< seconds

private:
    struct ShownMessage {
        Ref<Text> text;
        RoutineHandle removal;
    };

    void OnCreate() override { ReplaceInstance(); }
    void OnFrame() override;

    void ShowNext();

    std::deque<Ref<Text>> messageStack;
    std::vector<ShownMessage> showedMessage; ///< oldest first
    float lastMessageShowedTime = 0;
};

} // namespace Game
