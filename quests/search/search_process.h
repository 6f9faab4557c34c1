// The search that puts screen marks on the nearest possible targets of a task: the people to kill, the quest items
// lying around, the cars that would do.
#pragma once

#include "core/pools/pool_manager.h"
#include "core/timing/slow_update_proc.h"

namespace Game {

class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// What every search shares: its marks, and where the player stands.
class MarkedSearch : public ISeachProcess {
public:
    MarkedSearch();
    ~MarkedSearch() override;

    void Initialize() override;
    void Release() override;

    /// What the marks point at after the last pass, nearest first.
    const std::vector<Ref<Object>>& MarkedTargets() const { return marked; }

    int countMarks = 10;
    std::string markType = "Kill"; ///< a type of the screen marks' list

protected:
    static Vector3 PlayerPosition();
    /// Gives the marks these targets, and clears the marks left over.
    void MarkTargets(std::vector<Ref<Object>> targets);

private:
    struct Marks;
    std::unique_ptr<Marks> marks;
    std::vector<Ref<Object>> marked;
};

/// Every 0.3 s: the pooled `T`s in use, nearest first, that pass `Condition`, get the marks.
template <class T>
class SearchProcess : public MarkedSearch {
public:
    static constexpr int C_ARRAY_SIZE = 200; ///< candidates beyond this many in the pool's order are not looked at

    SearchProcess() : Condition([](const T&) { return true; }) {}
    explicit SearchProcess(std::function<bool(const T&)> condition) : Condition(std::move(condition)) {}

    void Initialize() override
    {
        m_Founded.assign(C_ARRAY_SIZE, nullptr);
        MarkedSearch::Initialize();
    }

    void Processing() override
    {
        std::vector<Ref<Object>> targets;
        if (PoolManager::HasInstance()) {
            const int found = PoolManager::Instance()->GetItemInUse<T>(std::span(m_Founded));
            const Vector3 player = PlayerPosition();
            const auto nearer = [player](const Ref<T>& a, const Ref<T>& b) {
                return LengthSquared(a->GetObject().Position() - player) <
                       LengthSquared(b->GetObject().Position() - player);
            };
            std::sort(m_Founded.begin(), m_Founded.begin() + found, nearer);
            for (int index = 0; index < found && static_cast<int>(targets.size()) < countMarks; ++index)
                if (m_Founded[index] && Condition(*m_Founded[index]))
                    targets.push_back(m_Founded[index]->GetObject());
        }
        MarkTargets(std::move(targets));
    }

    std::function<bool(const T&)> Condition;

private:
    std::vector<Ref<T>> m_Founded;
};

/// Runs one search on its object, from the physics step, so it stands still while the game is paused.
class SearchProcessing : public Component {
public:
    static constexpr float UpdatePeriod = 0.3f; ///< seconds

    /// A fresh object for a task's searches, kept in `searches` in place of the one it held; destroying it removes
    /// their marks.
    static Object& MakeSearchObject(Ref<Object>& searches, std::string_view taskKind);
    /// Destroys a task's searches, if it has any, and their marks.
    static void DestroySearchObject(Ref<Object>& searches);
    template <class T>
    static void Add(Object& searches, std::function<bool(const T&)> condition, int count, std::string type)
    {
        auto search = std::make_unique<SearchProcess<T>>(std::move(condition));
        search->countMarks = count;
        search->markType = std::move(type);
        searches.AddComponent<SearchProcessing>()->Init(std::move(search));
    }

    void Init(std::unique_ptr<ISeachProcess> search);
    ISeachProcess* Process() const { return process.get(); }

private:
    void OnStep() override;
    void OnDestroy() override;

    std::unique_ptr<ISeachProcess> process;
    SlowUpdateProc updateProcess{[this] { process->Processing(); }, UpdatePeriod};
    bool isInit = false;
};

} // namespace Game
