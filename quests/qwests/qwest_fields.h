// The stored members of quests, tasks and rewards, walked once for writing the quest list and once for reading it.
#pragma once

#include "core/profile/stored_form.h"

namespace Game {

class BaseTask;
class Qwest;

/// A quest or a task lists its members to one of these. Values go through their stored form; links between tasks and
/// between quests are written in full at their first mention and as a reference after that.
class QwestFields {
public:
    virtual ~QwestFields() = default;

    virtual bool Reading() const = 0;

    template <class T>
    void Member(std::string_view name, T& value)
    {
        Value json = StoredForm<T>::Write(value);
        if (Json(name, json))
            value = StoredForm<T>::Read(json);
    }

    virtual void Link(std::string_view name, Ref<BaseTask>& task) = 0;
    virtual void Link(std::string_view name, Ref<Qwest>& qwest) = 0;
    virtual void Links(std::string_view name, std::vector<Ref<BaseTask>>& tasks) = 0;
    virtual void Links(std::string_view name, std::vector<Ref<Qwest>>& qwests) = 0;

protected:
    /// Writing stores `json`; reading replaces it and tells whether the member was there.
    virtual bool Json(std::string_view name, Value& json) = 0;
};

} // namespace Game
