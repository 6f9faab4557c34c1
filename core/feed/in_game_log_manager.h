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

    /// The format of each type's line, `{0}` standing for what it tells.
    OrderedMap<MessageType, std::string_view> messagePresets{
        {MessageType::Money, "{0} money"},
        {MessageType::HealthPack, "+{0}"},
        {MessageType::Item, "{0}"},
        {MessageType::Bullets, "{0} ammo"},
        {MessageType::QuestItem, "{0}"},
        {MessageType::QuestStart, "'{0}' starting."},
        {MessageType::QuestFinished, "'{0}' complete!"},
        {MessageType::QuestFailed, "'{0}' failed!"},
        {MessageType::SitInCar, "{0}"},
        {MessageType::AddQuestTime, "+{0} seconds"},
        {MessageType::RadioName, "{0}"},
        {MessageType::Enegry, "+{0} enegry"},
        {MessageType::Experience, "+{0} EXP"},
        {MessageType::Gems, "+{0} Gems"},
        {MessageType::Collect, "+{0}"},
        {MessageType::NegativeMoney, "{0} money"},
        {MessageType::BodyArmor, "+{0}"},
    };
    OrderedMap<MessageType, Color> colorPresets{
        {MessageType::Money, {0.8f, 1, 0.8f}},      {MessageType::HealthPack, {1, 0.8f, 0.8f}},
        {MessageType::Item, {0.7f, 0.4f, 0.7f}},    {MessageType::Bullets, {0.8f, 0.8f, 0.8f}},
        {MessageType::QuestItem, {0.8f, 0.8f, 1}},  {MessageType::QuestStart, {1, 1, 0.8f}},
        {MessageType::QuestFinished, {1, 1, 0.8f}}, {MessageType::QuestFailed, {1, 0, 0}},
        {MessageType::SitInCar, {1, 0.8f, 0.1f}},   {MessageType::AddQuestTime, {1, 0.5f, 0.5f}},
        {MessageType::RadioName, {0, 0.5f, 1}},     {MessageType::Enegry, {1, 0.5f, 1}},
        {MessageType::Experience, {0, 0.8f, 0}},    {MessageType::Gems, {1, 1, 1}},
        {MessageType::Collect, {1, 1, 1}},          {MessageType::NegativeMoney, {1, 0, 0}},
        {MessageType::BodyArmor, {0, 0.5f, 1}},
    };
};

} // namespace Game
