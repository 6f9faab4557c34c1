/*
 * Builds one row per active quest and eases each row toward its folded or unfolded, marked or
 * unmarked look. Init drops the old rows and, when both managers exist and a quest is active, has
 * CreateView build new ones whose buttons carry their position in m_Records. A click only changes
 * state: a row's flag, the event manager's MarkedQwest, or, for a cancel, the quest list followed
 * by another Init. OnFrame reads that state and moves the widgets a step closer.
 */
#include "quests/views/qwest_panel_manager.h"

#include "core/localization/localization_manager.h"
#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/tasks/base_task.h"
#include "quests/timed/qwest_timer_manager.h"

namespace Game {

REGISTER_CLASS(QwestUIRecord, Component);
REGISTER_CLASS(QwestPanelManager, Component);

namespace {

// Goes the share `rate` of the way, alpha included: from 0 toward 1 at 0.25 gives 0.25, then
// 0.4375. The caller keeps the rate between 0 and 1.
Color Toward(Color from, Color to, float rate)
{
    return {from.r + rate * (to.r - from.r), from.g + rate * (to.g - from.g), from.b + rate * (to.b - from.b),
            from.a + rate * (to.a - from.a)};
}

void ShowTranslated(const Ref<Text>& label, std::string_view text)
{
    if (!label)
        return;
    if (const Ref<LocalizationManager> localization = LocalizationManager::Instance())
        if (const Ref<Font> font = localization->GetFontForCurrentLanguage())
            label->font = font;
    label->SetText(ToUpper(Translate(text)));
}

/// A status is the task's text key, then what a counting task adds on lines of its own; each line is a key.
std::string TranslateLines(std::string_view status)
{
    std::string translated;
    size_t start = 0;
    // For two keys "A" and "B" the first pass takes 0 to 1, and the second starts at 2 with `end`
    // at npos. The count npos - 2 is far too long, but substr stops at the end of the string, so
    // the last line needs no case of its own.
    for (size_t end = status.find('\n');; end = status.find('\n', start)) {
        translated += Translate(status.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        translated += '\n';
        start = end + 1;
    }
    return translated;
}

} // namespace

void QwestUIRecord::Describe(TypeInfo<QwestUIRecord>& type)
{
    type.Field("m_Title", &QwestUIRecord::m_Title)
        .Field("m_Info", &QwestUIRecord::m_Info)
        .Field("m_LayoutElement", &QwestUIRecord::m_LayoutElement)
        .Field("m_CanvasGroup", &QwestUIRecord::m_CanvasGroup)
        .Field("m_TitleImage", &QwestUIRecord::m_TitleImage)
        .Field("m_CancelButton", &QwestUIRecord::m_CancelButton)
        .Field("m_SelectButton", &QwestUIRecord::m_SelectButton)
        .Field("m_ShowFullInfoButton", &QwestUIRecord::m_ShowFullInfoButton)
        .Field("m_FullInfoArrow", &QwestUIRecord::m_FullInfoArrow);
}

void QwestPanelManager::Describe(TypeInfo<QwestPanelManager>& type)
{
    type.Field("m_AnimationSpeed", &QwestPanelManager::m_AnimationSpeed)
        .Field("m_NormalTextColor", &QwestPanelManager::m_NormalTextColor)
        .Field("m_ActiveTextColor", &QwestPanelManager::m_ActiveTextColor)
        .Field("m_NormalColor", &QwestPanelManager::m_NormalColor)
        .Field("m_ActiveColor", &QwestPanelManager::m_ActiveColor)
        .Field("m_NormalSize", &QwestPanelManager::m_NormalSize)
        .Field("m_ActiveSize", &QwestPanelManager::m_ActiveSize)
        .Field("m_NoDataMessage", &QwestPanelManager::m_NoDataMessage)
        .Field("m_ContentHolder", &QwestPanelManager::m_ContentHolder)
        .Field("m_QwestViewObject", &QwestPanelManager::m_QwestViewObject)
        .Method("Init", &QwestPanelManager::Init)
        .Method("ToggleFullInfo", &QwestPanelManager::ToggleFullInfo)
        .Method("CancelQwest", &QwestPanelManager::CancelQwest)
        .Method("ActivateQwest", &QwestPanelManager::ActivateQwest)
        .Property("RowCount", [](const QwestPanelManager& panel) { return static_cast<int>(panel.m_Records.size()); });
}

void QwestPanelManager::Init()
{
    if (m_ContentHolder)
        for (const Ref<Object>& row : m_ContentHolder->Children()) {
            row->SetActive(false);
            Destroy(row);
        }
    m_Records.clear();
    // Both managers are looked up anew on each rebuild. HasInstance is asked first, so a missing
    // one ends as null and the page falls back to m_NoDataMessage.
    m_GameEventManager = GameEventManager::HasInstance() ? GameEventManager::Instance() : nullptr;
    m_QwestTimerManager = QwestTimerManager::HasInstance() ? QwestTimerManager::Instance() : nullptr;
    const bool any = m_GameEventManager && m_QwestTimerManager && !m_GameEventManager->ActiveQwests.empty();
    if (m_NoDataMessage)
        m_NoDataMessage->SetActive(!any);
    if (any)
        CreateView();
}

void QwestPanelManager::CreateView()
{
    if (!m_QwestViewObject || !m_ContentHolder)
        return;
    const std::vector<Ref<Qwest>> qwests = m_GameEventManager->ActiveQwests;
    for (int index = 0; index < static_cast<int>(qwests.size()); ++index) {
        const Ref<Qwest> qwest = qwests[index];
        const Ref<Object> row = Instantiate(m_QwestViewObject->GetObject());
        row->SetParent(m_ContentHolder, Keep::LocalPose);
        row->SetActive(true);
        const Ref<QwestUIRecord> view = row->GetComponent<QwestUIRecord>();
        // The handlers capture the index by value. It fits m_Records because one record is
        // appended per quest in the same order, so code that adds or removes a single record must
        // rebuild all the rows.
        if (view->m_CancelButton)
            view->m_CancelButton->click.Add(this, [this, index] { CancelQwest(index); });
        if (view->m_SelectButton)
            view->m_SelectButton->click.Add(this, [this, index] { ActivateQwest(index); });
        if (view->m_ShowFullInfoButton)
            view->m_ShowFullInfoButton->click.Add(this, [this, index] { ToggleFullInfo(index); });
        ShowTranslated(view->m_Title, qwest->QwestTitle);
        const Ref<BaseTask> task = qwest->GetCurrentTask();
        if (view->m_Info)
            ShowTranslated(view->m_Info, task ? TranslateLines(task->TaskStatus()) : std::string());
        m_Records.push_back({view, qwest, false});
    }
}

void QwestPanelManager::OnFrame()
{
    // The step is a share of the distance left: at speed 3 a frame of 0.1 s gives 0.3, so a height
    // of 150 goes to 195 and then 226.5 on its way to 300. The cap of 1 makes a long frame land on
    // the target instead of passing it.
    const float rate = std::clamp(Time::UnscaledDelta() * m_AnimationSpeed, 0.0f, 1.0f);
    for (QwestUIStruct& record : m_Records)
        Animate(record, rate);
}

void QwestPanelManager::Animate(QwestUIStruct& record, float rate) const
{
    const Ref<QwestUIRecord> view = record.QwestView;
    if (!view)
        return;
    // Compared afresh on each frame, so marking another quest fades the old row back without a
    // call to it. Only the marked row offers its cancel button.
    const bool marked = m_GameEventManager && m_GameEventManager->MarkedQwest == record.qwest;
    if (view->m_CancelButton)
        view->m_CancelButton->GetObject().SetActive(marked);
    if (view->m_TitleImage)
        view->m_TitleImage->color = Toward(view->m_TitleImage->color, marked ? m_ActiveColor : m_NormalColor, rate);
    if (view->m_Title)
        view->m_Title->color = Toward(view->m_Title->color, marked ? m_ActiveTextColor : m_NormalTextColor, rate);
    const bool full = record.showFullInfo;
    if (view->m_CanvasGroup)
        view->m_CanvasGroup->alpha += rate * ((full ? 1.0f : 0.0f) - view->m_CanvasGroup->alpha);
    if (view->m_LayoutElement) {
        const float height = view->m_LayoutElement->OwnSize().y;
        view->m_LayoutElement->SetHeight(height + rate * ((full ? m_ActiveSize : m_NormalSize) - height));
    }
    if (view->m_FullInfoArrow) {
        // Folded is half a turn about z. Slerp starts from the arrow's present rotation, so a
        // click in mid-turn reverses it without a jump.
        const Quaternion folded = AngleAxis(180, Vector3(0, 0, 1));
        const Quaternion current = view->m_FullInfoArrow->LocalRotation();
        view->m_FullInfoArrow->SetLocalRotation(Slerp(current, full ? noRotation : folded, rate));
    }
}

void QwestPanelManager::ToggleFullInfo(int index)
{
    if (index >= 0 && index < static_cast<int>(m_Records.size()))
        m_Records[index].showFullInfo = !m_Records[index].showFullInfo;
}

void QwestPanelManager::ActivateQwest(int index)
{
    if (!m_GameEventManager || index < 0 || index >= static_cast<int>(m_Records.size()))
        return;
    if (!m_GameEventManager->TaskSelectionAvailable())
        return;
    m_GameEventManager->MarkedQwest = m_Records[index].qwest;
    m_GameEventManager->RefreshQwestArrow();
}

void QwestPanelManager::CancelQwest(int index)
{
    if (!m_GameEventManager || index < 0 || index >= static_cast<int>(m_Records.size()))
        return;
    // A Ref of its own keeps the quest at hand while both managers react, whatever happens to
    // m_Records meanwhile.
    const Ref<Qwest> qwest = m_Records[index].qwest;
    if (m_QwestTimerManager && qwest)
        m_QwestTimerManager->QwestCanceled(*qwest);
    m_GameEventManager->QwestFailed(qwest);
    // The remaining handlers hold positions, so the rows are built again: of rows 0, 1 and 2,
    // losing row 1 would leave the last button pointing at 2 in a list of two.
    Init();
}

} // namespace Game
