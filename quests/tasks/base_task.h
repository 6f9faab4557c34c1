// A step of a quest: it waits for what the bus reports, or for its own signals, and then moves its quest on or back.
#pragma once

#include "quests/bus/event.h"

namespace Game {

class GameEventManager;
class Qwest;
class QwestFields;

/// The plain step, which never moves on by itself; each kind overrides what it needs. The bus hands a task only the
/// events of quests: the collection, level, shop and sinking reports never reach it.
class BaseTask : public IEvent, public Tracked {
public:
    /// The kinds by the names that the quest list tags them with; empty for an unknown name.
    static std::unique_ptr<BaseTask> Create(std::string_view typeName);
    /// The tag of a kind: its name with the namespace that the quest list spells out.
    static std::string TaggedName(std::string_view kind);

    ~BaseTask() override;

    /// What the quest list tags this kind with; empty for the plain step.
    virtual std::string TypeName() const { return {}; }
    /// The stored members: the base's, then the kind's.
    virtual void Fields(QwestFields& fields);

    /// Shows the start dialog, unless a massacre task keeps the others quiet.
    virtual void TaskStart();
    virtual void Init(Qwest& qwest);
    void Finished() { Finished(true); }
    /// Shows the end dialog on success; always clears the target.
    virtual void Finished(bool onSucces);
    /// The task's line in the quest panel.
    virtual std::string TaskStatus() const { return TaskText; }
    /// What the arrows, the mini-map and the GPS lead to.
    virtual Ref<Object> TaskTarget() const { return Target; }

    void StartDialog(const std::string& dialog) const;
    bool IsCurrent() const;

    std::string TaskText;   ///< a text key
    Ref<BaseTask> NextTask; ///< none ends the quest
    Ref<BaseTask> PrevTask;
    float AdditionalTimer = 0; ///< seconds added to a running countdown as the task starts
    std::string DialogData;    ///< dialog JSON shown as the task starts
    std::string EndDialogData; ///< and as it succeeds

    Ref<Object> Target;
    Ref<Qwest> CurrentQwest;

protected:
    /// To `NextTask`, or to `PrevTask`. Only the quest's current task moves it.
    void MoveOn();
    void FallBack();
    static Ref<GameEventManager> Manager();
    /// Whether another quest's countdown keeps this one waiting.
    bool OnHold() const;
};

} // namespace Game
