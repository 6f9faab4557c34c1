#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Game {

/// The vocabularies of text fields that may hold only certain words.
struct SelectiveStringTagsContainer {
    static constexpr std::array<std::string_view, 6> MarkType{"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
};

/// Names the vocabulary of a text field, for those who check authored content.
struct SelectiveStringAttribute {
    std::span<const std::string_view> ValidTags() const
    {
        if (ValidTagsContainerName == "MarkType")
            return SelectiveStringTagsContainer::MarkType;
        return {};
    }

    std::string_view ValidTagsContainerName;
};

} // namespace Game
