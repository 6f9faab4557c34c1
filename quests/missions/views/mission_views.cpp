/*
 * Drives the mission HUD: the handlers switch windows and panels on and off, and the Setup methods
 * first copy the current mission's icon and texts into them. Mission and boss are read from the
 * m_Manager variables at the moment of each call, so those must be set before a handler runs. The
 * player's answers to an offer go back through the manager's Instance. Handlers and answers share
 * one held pause, which OnFrame keeps up. The boss bar animates its own shake from a timer that
 * restarts when the bar is given a value below 1.
 */
#include "quests/missions/views/mission_views.h"

#include "core/localization/localization_manager.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/bosses/boss_manager.h"
#include "quests/missions/mission_manager.h"

namespace Game {

REGISTER_CLASS(RewardView, Component);
REGISTER_CLASS(DefeatMissionView, Component);
// Describe of this class lists only the reward holder; the icon and the three labels are described
// by the base named here.
REGISTER_CLASS(StartMissionView, DefeatMissionView);
REGISTER_CLASS(BossView, Component);
REGISTER_CLASS(MissionViewController, Component);

namespace {

// The helpers in this namespace skip an empty reference, so a scene may leave a widget out without
// breaking the handlers.
void Show(const Ref<Object>& object, bool value)
{
    if (object)
        object->SetActive(value);
}

// Taken for references to views, which are components: the object they sit on is switched. A
// Ref<Object> goes to the plain overload above, because a non-template exact match wins.
template <class View>
void Show(const Ref<View>& view, bool value)
{
    if (view)
        view->GetObject().SetActive(value);
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool value)
{
    for (const Ref<Object>& object : objects)
        Show(object, value);
}

void SetSprite(const Ref<Image>& image, Ref<Sprite> sprite)
{
    if (image)
        image->sprite = sprite;
}

void SetLabel(const Ref<Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void RewardView::Describe(TypeInfo<RewardView>& type)
{
    type.Field("m_Icon", &RewardView::m_Icon).Field("m_Label", &RewardView::m_Label);
}

void RewardView::SetIcon(Ref<Sprite> sprite)
{
    SetSprite(m_Icon, sprite);
}

void RewardView::SetIcon(Ref<Sprite> sprite, Color color)
{
    SetIcon(sprite);
    if (m_Icon)
        m_Icon->color = color;
}

void RewardView::SetLabel(std::string text)
{
    // The member function hides the helper of the same name, so the call has to be qualified to
    // reach the helper.
    Game::SetLabel(m_Label, std::move(text));
}

void DefeatMissionView::Describe(TypeInfo<DefeatMissionView>& type)
{
    type.Field("m_Icon", &DefeatMissionView::m_Icon)
        .Field("m_TitleLabel", &DefeatMissionView::m_TitleLabel)
        .Field("m_DefinitionLabel", &DefeatMissionView::m_DefinitionLabel)
        .Field("m_ObjectiveLabel", &DefeatMissionView::m_ObjectiveLabel);
}

void DefeatMissionView::SetIcon(Ref<Sprite> sprite)
{
    SetSprite(m_Icon, sprite);
}

// The title is shown as given, while the definition and the objective are passed through Translate
// here.
void DefeatMissionView::SetTitle(std::string text)
{
    SetLabel(m_TitleLabel, std::move(text));
}

void DefeatMissionView::SetDefinition(std::string_view text)
{
    SetLabel(m_DefinitionLabel, Translate(text));
}

void DefeatMissionView::SetObjective(std::string_view text)
{
    SetLabel(m_ObjectiveLabel, Translate(text));
}

void StartMissionView::Describe(TypeInfo<StartMissionView>& type)
{
    type.Field("m_RewardHolder", &StartMissionView::m_RewardHolder);
}

void BossView::Describe(TypeInfo<BossView>& type)
{
    // Value reads as 0 when there is no slider. Shaking follows the timer alone, so it holds from
    // 0 up to, but not including, 1.
    type.Field("m_Icon", &BossView::m_Icon)
        .Field("m_Label", &BossView::m_Label)
        .Field("m_Slider", &BossView::m_Slider)
        .Field("m_Holder", &BossView::m_Holder)
        .Field("m_ShakePower", &BossView::m_ShakePower)
        .Field("m_ShakeSpeed", &BossView::m_ShakeSpeed)
        .Field("m_OffsetX", &BossView::m_OffsetX)
        .Field("m_OffsetY", &BossView::m_OffsetY)
        .Property("Value", [](const BossView& view) { return view.m_Slider ? view.m_Slider->GetValue() : 0.0f; })
        .Property("Shaking", [](const BossView& view) { return view.m_TimerShake < 1; });
}

void BossView::SetIcon(Ref<Sprite> sprite)
{
    SetSprite(m_Icon, sprite);
}

void BossView::SetLabel(std::string text)
{
    Game::SetLabel(m_Label, std::move(text));
}

void BossView::SetSliderValue(float value)
{
    if (m_Slider)
        m_Slider->SetValue(value);
    // A full bar starts no shake, so SetupHpBar can fill it quietly. A lower value restarts the
    // shake from its beginning, even in the middle of one.
    if (value < 1)
        m_TimerShake = 0;
}

void BossView::OnFrame()
{
    if (!m_Holder)
        return;
    // At rest the holder is put back to local zero on each frame, so a resting place other than
    // zero would be lost. Place the bar through a parent of the holder instead.
    if (m_TimerShake >= 1) {
        m_Holder->SetLocalPosition(Vector3());
        return;
    }
    // The curves are sampled before the timer advances, so a shake begins at t = 0. The timer
    // gains delta times speed: with frames of 0.125 s and a speed of 2 it grows by 0.25, giving
    // offsets at 0, 0.25, 0.5 and 0.75, and the next frame finds 1 and returns to rest.
    const float t = m_TimerShake;
    m_Holder->SetLocalPosition(Vector3(m_OffsetX.Evaluate(t) * m_ShakePower, m_OffsetY.Evaluate(t) * m_ShakePower, 0));
    m_TimerShake += Time::Delta() * m_ShakeSpeed;
}

void MissionViewController::Describe(TypeInfo<MissionViewController>& type)
{
    type.Field("m_Manager", &MissionViewController::m_Manager)
        .Field("m_MissionList", &MissionViewController::m_MissionList)
        .Field("m_StartMissionView", &MissionViewController::m_StartMissionView)
        .Field("m_DefeatMissionView", &MissionViewController::m_DefeatMissionView)
        .Field("m_WaitPanel", &MissionViewController::m_WaitPanel)
        .Field("m_CompletePanel", &MissionViewController::m_CompletePanel)
        .Field("m_BossHpBar", &MissionViewController::m_BossHpBar)
        .Field("m_RewardViewObject", &MissionViewController::m_RewardViewObject)
        .Field("m_EnabledOnStart", &MissionViewController::m_EnabledOnStart)
        .Field("m_DisabledOnStart", &MissionViewController::m_DisabledOnStart)
        .Method("MissionSelectedHandler", &MissionViewController::MissionSelectedHandler)
        .Method("MissionStartHandler", &MissionViewController::MissionStartHandler)
        .Method("MissionDefeatHandler", &MissionViewController::MissionDefeatHandler)
        .Method("MissionCompleteHandler", &MissionViewController::MissionCompleteHandler)
        .Method("MissionEndHandler", &MissionViewController::MissionEndHandler)
        .Method("Confirm", &MissionViewController::Confirm)
        .Method("Reject", &MissionViewController::Reject)
        .Method("ConfirmRestartMission", &MissionViewController::ConfirmRestartMission)
        .Method("RejectRestartMission", &MissionViewController::RejectRestartMission);
}

// The view is filled before it is shown. ConfirmRestartMission leads here too, which is why the
// defeat window is closed: the offer takes its place.
void MissionViewController::MissionSelectedHandler()
{
    SetupStartView();
    ActivateStartWindow(true);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    Pause(true);
}

// Does not touch the pause, because Confirm lets go of it when the player accepts.
void MissionViewController::MissionStartHandler()
{
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    SetupHpBar();
    ActivateBossHpBar(true);
    // MissionEndHandler reverses both switches. The enabling list comes second in both places, so
    // an object in both lists is on during the fight and off after it.
    SetActiveDisabledObjects(false);
    SetActiveEnabledObjects(true);
}

// Leaves the boss bar and the swapped HUD objects as they are; MissionEndHandler is what puts
// those back.
void MissionViewController::MissionDefeatHandler()
{
    SetupDefeatView();
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(true);
    Pause(true);
}

void MissionViewController::MissionCompleteHandler()
{
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    ActiveCompletePanel(true);
}

void MissionViewController::MissionEndHandler()
{
    ActiveCompletePanel(false);
    ActivateBossHpBar(false);
    SetActiveDisabledObjects(true);
    SetActiveEnabledObjects(false);
}

void MissionViewController::Confirm()
{
    Pause(false);
    ActivateStartWindow(false);
    // The wait panel goes up before the manager is told. If the manager starts the mission within
    // that call, MissionStartHandler can then hide the panel; in the other order it would be shown
    // last and stay.
    ActivateWaitPanel(true);
    // m_Manager itself must be set, while the instance it names may be missing. The windows have
    // changed by then, and the answer goes nowhere.
    if (const Ref<MissionManager> manager = m_Manager->Instance)
        manager->UserConfirmMission();
}

void MissionViewController::Reject()
{
    Pause(false);
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    if (const Ref<MissionManager> manager = m_Manager->Instance)
        manager->UserRejectMission();
}

// Unlike Reject, this tells the manager nothing; it closes the windows and releases the pause.
void MissionViewController::RejectRestartMission()
{
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    Pause(false);
}

void MissionViewController::ActivateStartWindow(bool value)
{
    Show(m_StartMissionView, value);
}

void MissionViewController::ActivateWaitPanel(bool value)
{
    Show(m_WaitPanel, value);
}

void MissionViewController::ActivateDefeatMissionPanel(bool value)
{
    Show(m_DefeatMissionView, value);
}

void MissionViewController::ActiveCompletePanel(bool value)
{
    Show(m_CompletePanel, value);
}

void MissionViewController::ActivateBossHpBar(bool value)
{
    Show(m_BossHpBar, value);
}

void MissionViewController::SetActiveEnabledObjects(bool value)
{
    ShowAll(m_EnabledOnStart, value);
}

void MissionViewController::SetActiveDisabledObjects(bool value)
{
    ShowAll(m_DisabledOnStart, value);
}

void MissionViewController::Pause(bool pause)
{
    timeWasFreezed.Hold(pause);
}

void MissionViewController::OnFrame()
{
    timeWasFreezed.Keep();
}

void MissionViewController::SetupStartView()
{
    const Ref<MissionConfigBase> mission = m_Manager->m_CurrentMission;
    // Without a mission or a window nothing is written, so earlier contents stay in place.
    if (!mission || !m_StartMissionView)
        return;
    StartMissionView& view = *m_StartMissionView;
    view.SetIcon(mission->Icon());
    view.SetTitle(mission->Title());
    view.SetDefinition(mission->Definition());
    view.SetObjective(mission->Objective());
    const Ref<Object> holder = view.GetRewardHolder();
    // Icon and texts are already set here, so a missing holder or row template costs only the
    // reward list.
    if (!holder || !m_RewardViewObject)
        return;
    // Rows of the previous offer go first, or each new offer would add its own to them. All
    // children of the holder are destroyed, so the row template must live outside it.
    for (const Ref<Object>& row : holder->Children())
        Destroy(row);
    for (const Ref<MissionReward>& reward : mission->m_RewardList) {
        if (!reward)
            continue;
        // The template itself is filled and then copied, so each row starts with the values set
        // just before. The template is left with those of the last reward.
        m_RewardViewObject->SetIcon(reward->icon, reward->iconColor);
        m_RewardViewObject->SetLabel(Translate(reward->title));
        const Ref<RewardView> row = Instantiate(m_RewardViewObject, {.parent = holder});
        // A copy of an inactive template has to be switched on to be seen.
        row->GetObject().SetActive(true);
    }
}

void MissionViewController::SetupDefeatView()
{
    const Ref<MissionConfigBase> mission = m_Manager->m_CurrentMission;
    if (!mission || !m_DefeatMissionView)
        return;
    m_DefeatMissionView->SetIcon(mission->Icon());
    m_DefeatMissionView->SetTitle(mission->Title());
    m_DefeatMissionView->SetDefinition(mission->Definition());
    m_DefeatMissionView->SetObjective(mission->Objective());
}

void MissionViewController::SetupHpBar()
{
    const Ref<MissionConfigBase> mission = m_Manager->m_CurrentMission;
    if (!m_BossHpBar || !mission)
        return;
    m_BossHpBar->SetIcon(mission->Icon());
    m_BossHpBar->SetLabel(ToUpper(mission->Title()));
    m_BossHpBar->SetSliderValue(1);
    const Ref<BossManager> boss = m_Manager->m_CurrentBoss;
    if (!boss)
        return;
    // The event's arguments are ignored: the bar asks the boss for its current status on each hit,
    // and a status below 1 sets off the shake. Both references are tested when the hit arrives,
    // not only at setup.
    boss->m_HitEntity->DamageEvent.Add(this, [this, boss](float, Ref<HitEntity>) {
        if (boss && m_BossHpBar)
            m_BossHpBar->SetSliderValue(boss->GetHpStatus());
    });
}

} // namespace Game
