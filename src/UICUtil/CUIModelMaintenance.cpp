/*
 * Reduces the changes of three counters to one pending reminder and answers them with messages.
 * Confirming does not touch m_reminder: it asks for the counter to become 0, and the reminder goes
 * only when that change is announced, which needs the model enabled and listening. The life-cycle
 * calls are passed on to the container.
 */
#include "UICUtil/CUIModelMaintenance.h"

#include "OSSI/Assert.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICI/CUIThingContainer.h"

namespace UICUtil {

namespace {

constexpr const char* kCUIModelMaintenanceSource = "CUIModelMaintenance";

}  // namespace

// The model is a plain pointer without a reference, so it must outlive each run of the action.
// With a null model, run() does nothing.
CUIModelMaintenance::CActionConfirmMaintenance::CActionConfirmMaintenance(CUIModelMaintenance* model) : m_model(model)
{
    VXK_CHECK(model != nullptr, kCUIModelMaintenanceSource, kAssertNoModel);
}

void CUIModelMaintenance::CActionConfirmMaintenance::run(float /*context*/)
{
    if (m_model != nullptr) {
        m_model->confirmReminder();
    }
}

CUIModelMaintenance::~CUIModelMaintenance()
{
    // Covers a model destroyed without terminate(); the pointer set to null keeps the two from
    // releasing the action twice.
    if (m_okAction != nullptr) {
        m_okAction->release();
        m_okAction = nullptr;
    }
}

void CUIModelMaintenance::setListening(bool on)
{
    for (const std::int32_t id : {kLubricationId, kMaintenanceId, kThreadCutterCleaningId}) {
        // The qualified name is needed because this class's own setListening(bool) hides the
        // receiver's function.
        CMsgPARParameterChangedReceiver::setListening(id, on);
    }
}

void CUIModelMaintenance::changeReminder(std::int32_t reminder)
{
    m_reminder = reminder;
    notifyObservers();
}

void CUIModelMaintenance::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    if (!m_enabled) {
        return;
    }
    const PARI::CParameterRef& parameter = message.getParameter();
    // A message without a value leaves the reminder as it is; read as 0, it could clear one that
    // is still due.
    if (!parameter || parameter->isNull() || parameter->getValue() == nullptr) {
        return;
    }
    const std::int32_t value = parameter->getValue()->getLong();
    switch (parameter->getId()) {
    case kLubricationId:
        if (value > 0) {
            // While oiling is already shown, a counter going from 5 to 6 sends no further notice.
            if (m_reminder != kReminderOiling) {
                changeReminder(kReminderOiling);
            }
        } else if (m_reminder != kReminderNone) {
            changeReminder(kReminderNone);
        }
        break;
    case kMaintenanceId:
        if (value > 0) {
            if (m_reminder != kReminderService) {
                changeReminder(kReminderService);
            }
        } else if (m_reminder == kReminderService) {
            changeReminder(kReminderNone);
        }
        break;
    case kThreadCutterCleaningId:
        // A first -1 raises the reminder and sends one mode request; a following -2 does nothing
        // while that reminder stands.
        if (value < 0 && m_reminder != kReminderThreadCutterCleaning) {
            // Copied before the request below, because the next mode announcement overwrites
            // m_runMode.
            m_runModeAtCleaning = m_runMode;
            m_reminder = kReminderThreadCutterCleaning;
            sendMsgMACChangeSystemMode(kCleaningRunMode, kCleaningSubMode);
            notifyObservers();
        }
        break;
    default:
        break;
    }
}

void CUIModelMaintenance::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    m_runMode = message.getRunMode();
}

void CUIModelMaintenance::confirmReminder()
{
    switch (m_reminder) {
    case kReminderOiling:
        sendMsgPARChangeParameter(kLubricationId, std::int32_t{0});
        break;
    case kReminderService:
        sendMsgPARChangeParameter(kMaintenanceId, std::int32_t{0});
        break;
    case kReminderThreadCutterCleaning:
        // The cleaning reminder has no counter to reset here.
        ::assertionFailed(kCUIModelMaintenanceSource, kAssertCleaningAcknowledged);
        break;
    default:
        break;
    }
}

bool CUIModelMaintenance::isReady()
{
    // Only the first call builds the action, so isReady() can be asked repeatedly.
    if (m_okAction == nullptr) {
        m_okAction = new CActionConfirmMaintenance(this);
        m_okAction->retain();
    }
    return container().isReady();
}

void CUIModelMaintenance::initialize(UICI::CUIConfirmationToken* token)
{
    setListening(true);
    container().initialize(token);
}

void CUIModelMaintenance::deinitialize(UICI::CUIConfirmationToken* token)
{
    setListening(false);
    container().deinitialize(token);
}

void CUIModelMaintenance::terminate()
{
    if (m_okAction != nullptr) {
        m_okAction->release();
        m_okAction = nullptr;
    }
    container().terminate();
}

bool CUIModelMaintenance::attachThread(OMThread* thread)
{
    return container().attachThread(thread);
}

void CUIModelMaintenance::start()
{
    container().start();
}

}  // namespace UICUtil
