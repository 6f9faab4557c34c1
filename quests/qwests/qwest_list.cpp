/*
 * Turns a list of quests into JSON text and back, keeping shared objects and circular links
 * intact. Writer and Reader both walk the members through Fields: Writer numbers an object at its
 * first mention, and Reader builds it there and resolves later references by that number. The
 * order of the walk therefore matters, since a reference can only point to something met earlier.
 * Quests that are read belong to the returned QwestList, and tasks to the quest being read when
 * they were first met.
 */
#include "quests/qwests/qwest_list.h"

#include "core/profile/json_text.h"
#include "core/profile/korvel_serializier.h"
#include "quests/qwests/qwest.h"
#include "quests/qwests/qwest_fields.h"
#include "quests/tasks/base_task.h"

namespace Game {

namespace {

// Written as the list's $type and demanded again on reading, so both directions have to agree on
// it.
constexpr std::string_view listTypeName = "Game.GlobalComponent.Qwest.Qwest[]";

/// Writes each shared object in full where it is first met, and as {"$ref"} after that.
class Writer final : public QwestFields {
public:
    bool Reading() const override { return false; }

    Value Quest(Qwest& qwest)
    {
        return Shared(qwest, qwest.TypeName(), [&] { qwest.Fields(*this); });
    }

    void Link(std::string_view name, Ref<BaseTask>& task) override { Put(name, task ? Task(*task) : Value()); }
    void Link(std::string_view name, Ref<Qwest>& qwest) override { Put(name, qwest ? Quest(*qwest) : Value()); }

    void Links(std::string_view name, std::vector<Ref<BaseTask>>& tasks) override
    {
        Value::List list;
        for (const Ref<BaseTask>& task : tasks)
            list.push_back(task ? Task(*task) : Value());
        Put(name, std::move(list));
    }

    void Links(std::string_view name, std::vector<Ref<Qwest>>& qwests) override
    {
        Value::List list;
        for (const Ref<Qwest>& qwest : qwests)
            list.push_back(qwest ? Quest(*qwest) : Value());
        Put(name, std::move(list));
    }

private:
    bool Json(std::string_view name, Value& json) override
    {
        Put(name, json);
        // False tells Member that nothing was read, so the quest's own value is left alone.
        return false;
    }

    Value Task(BaseTask& task)
    {
        return Shared(task, task.TypeName(), [&] { task.Fields(*this); });
    }

    Value Shared(const Tracked& object, const std::string& typeName, const std::function<void()>& fields)
    {
        if (const auto seen = ids.find(&object); seen != ids.end())
            return Value::Table{{"$ref", seen->second}};
        const std::string id = std::to_string(ids.size() + 1);
        // The id is noted before the fields are walked, so a link leading back here becomes a
        // reference and not an endless recursion. For a quest with one task that links nothing and
        // one child, the quest gets 1, the task 2 and the child 3, and the child's ParentQwest is
        // written as a $ref to 1.
        ids.emplace(&object, id);
        Value::Table table{{"$id", id}};
        // The plain quest has an empty name and goes untagged; Reader takes a missing $type for
        // the plain kind.
        if (!typeName.empty())
            table["$type"] = typeName;
        // Put writes into current, and a nested object points it at its own table, so the outer
        // one must come back afterwards. The table is local to this call, and the pointer must not
        // outlive it.
        Value::Table* outer = std::exchange(current, &table);
        fields();
        current = outer;
        return table;
    }

    // The value is complete before this body runs, so current is the enclosing table again even
    // when a nested object was written to make it.
    void Put(std::string_view name, Value value) { (*current)[std::string(name)] = std::move(value); }

    // Quests and tasks are keyed alike by their Tracked base, so they share one run of numbers.
    std::unordered_map<const Tracked*, std::string> ids;
    Value::Table* current = nullptr;
};

/// Makes one object for each "$id", and gives it again for each "$ref" to it.
class Reader final : public QwestFields {
public:
    explicit Reader(QwestList& list) : list(list) {}

    bool Reading() const override { return true; }

    Ref<Qwest> Quest(const Value& json)
    {
        if (const Ref<Tracked> earlier = Earlier(json))
            return Expect<Qwest>(earlier, json);
        // A missing tag and the plain quest's full name both give a Qwest; a kind not listed here
        // is rejected.
        const std::string typeName = TypeOf(json);
        std::unique_ptr<Qwest> made;
        if (typeName.empty() || typeName == "Game.GlobalComponent.Qwest.Qwest")
            made = std::make_unique<Qwest>();
        else if (typeName == QuestForBuyItem().TypeName())
            made = std::make_unique<QuestForBuyItem>();
        else
            json.Reject("unknown quest kind \"{}\"", typeName);
        // The object stays where it is when its pointer moves into the list, so this reference
        // remains good.
        Qwest& qwest = *made;
        list.owned.push_back(std::move(made));
        // Remembered before its fields are read, because a child's ParentQwest may already refer
        // back to it.
        Remember(json, qwest);
        // Tasks met from here on belong to this quest. A nested quest takes over for its own tasks
        // and then hands the role back.
        Qwest* outerOwner = std::exchange(owner, &qwest);
        Within(json, [&] { qwest.Fields(*this); });
        owner = outerOwner;
        return qwest;
    }

    void Link(std::string_view name, Ref<BaseTask>& task) override
    {
        const Value* json = Find(name);
        // A missing link empties the reference, whereas Member leaves a missing value as it was.
        task = json ? Task(*json) : nullptr;
    }

    void Link(std::string_view name, Ref<Qwest>& qwest) override
    {
        const Value* json = Find(name);
        qwest = json ? Quest(*json) : nullptr;
    }

    void Links(std::string_view name, std::vector<Ref<BaseTask>>& tasks) override
    {
        // Null elements are dropped, so a stored list of task, null, task comes back with two
        // entries.
        tasks.clear();
        if (const Value* json = Find(name))
            for (const Value& element : json->AsList())
                if (!element.IsNull())
                    tasks.push_back(Task(element));
    }

    void Links(std::string_view name, std::vector<Ref<Qwest>>& qwests) override
    {
        qwests.clear();
        if (const Value* json = Find(name))
            for (const Value& element : json->AsList())
                if (!element.IsNull())
                    qwests.push_back(Quest(element));
    }

private:
    bool Json(std::string_view name, Value& json) override
    {
        const Value* found = Find(name);
        if (found)
            json = *found;
        return found;
    }

    Ref<BaseTask> Task(const Value& json)
    {
        if (const Ref<Tracked> earlier = Earlier(json))
            return Expect<BaseTask>(earlier, json);
        if (!owner)
            json.Reject("a task outside any quest");
        const std::string typeName = TypeOf(json);
        std::unique_ptr<BaseTask> made = BaseTask::Create(typeName);
        // What follows relies on Reject not returning, as there is no task to own.
        if (!made)
            json.Reject("unknown task kind \"{}\"", typeName);
        // A task reached through another task's link also goes to the quest being read, whether or
        // not its TasksList names it.
        BaseTask& task = owner->Own(std::move(made));
        Remember(json, task);
        Within(json, [&] { task.Fields(*this); });
        return task;
    }

    // A member stored as null counts as missing.
    const Value* Find(std::string_view name) const
    {
        const Value* found = current->Find(name);
        return found && !found->IsNull() ? found : nullptr;
    }

    void Within(const Value& json, const std::function<void()>& fields)
    {
        if (!json.IsTable())
            json.Reject("expected an object");
        const Value* outer = std::exchange(current, &json);
        fields();
        current = outer;
    }

    static std::string TypeOf(const Value& json)
    {
        const Value* typeName = json.IsTable() ? json.Find("$type") : nullptr;
        return typeName ? typeName->AsText() : std::string();
    }

    // Ids may be text or whole numbers; the number 7 and the text "7" give the same key.
    static std::string IdOf(const Value& id) { return id.IsText() ? id.AsText() : std::to_string(id.AsInteger()); }

    // Null means that this is no reference and the caller has to build the object. A reference to
    // an unknown id is an error, as forward references are not supported.
    Ref<Tracked> Earlier(const Value& json) const
    {
        const Value* reference = json.IsTable() ? json.Find("$ref") : nullptr;
        if (!reference)
            return nullptr;
        const auto found = byId.find(IdOf(*reference));
        if (found == byId.end())
            json.Reject("a reference to \"{}\", which nothing before it defines", IdOf(*reference));
        return found->second;
    }

    template <class T>
    static Ref<T> Expect(const Ref<Tracked>& earlier, const Value& json)
    {
        // Quests and tasks share the id table, so a task link could name a quest; the kind is
        // checked before use.
        const Ref<T> wanted = earlier.As<T>();
        if (!wanted)
            json.Reject("a reference to an object of another kind");
        return wanted;
    }

    void Remember(const Value& json, Tracked& object)
    {
        // An object without an id is accepted, but nothing can refer to it.
        if (const Value* id = json.Find("$id"))
            byId[IdOf(*id)] = Ref<Tracked>(object);
    }

    QwestList& list;
    Qwest* owner = nullptr;
    const Value* current = nullptr;
    std::unordered_map<std::string, Ref<Tracked>> byId;
};

} // namespace

// These are defined here, where Qwest is a complete type, because destroying the owned quests
// requires it.
QwestList::QwestList() = default;
QwestList::QwestList(QwestList&&) noexcept = default;
QwestList& QwestList::operator=(QwestList&&) noexcept = default;
QwestList::~QwestList() = default;

std::string WriteQwestList(const std::vector<Ref<Qwest>>& qwests)
{
    // One writer serves the whole list, so a quest already written as a child of an earlier one
    // appears at the top level as a reference. The entries must not be empty, since each is
    // dereferenced.
    Writer writer;
    Value::List list;
    for (const Ref<Qwest>& qwest : qwests)
        list.push_back(writer.Quest(*qwest));
    return JsonText::Print(KorvelSerializier::Tagged(std::move(list), std::string(listTypeName)));
}

QwestList ReadQwestList(std::string_view text)
{
    Value document = JsonText::Parse(text);
    // A tagged table carries the list under $content; a bare list without a tag is accepted as
    // well.
    if (document.IsTable()) {
        const Value* typeName = document.Find("$type");
        if (!typeName || !typeName->IsText() || typeName->AsText() != listTypeName)
            document.Reject("this is no quest list");
        document = document.At("$content");
    }
    QwestList list;
    Reader reader(list);
    // An element may be a reference to a quest met earlier as a child. It then joins qwests
    // without being owned a second time.
    for (const Value& element : document.AsList())
        list.qwests.push_back(reader.Quest(element));
    return list;
}

} // namespace Game
