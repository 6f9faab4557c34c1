// The quest list: every quest with its tasks, as the JSON text that the quest manager is given.
#pragma once

#include "core/game.h"

namespace Game {

class Qwest;

/// The quests read from a list: `qwests` in the list's order, `owned` in the order they were met.
struct QwestList {
    QwestList();
    QwestList(QwestList&&) noexcept;
    QwestList& operator=(QwestList&&) noexcept;
    ~QwestList();

    std::vector<Ref<Qwest>> qwests;
    std::vector<std::unique_ptr<Qwest>> owned;
};

/// Shared tasks and quests are written once in full, with "$id", and referred to by "$ref" afterwards.
std::string WriteQwestList(const std::vector<Ref<Qwest>>& qwests);
/// Throws on malformed JSON, an unknown "$type" and a reference to an identity never given.
QwestList ReadQwestList(std::string_view text);

} // namespace Game
