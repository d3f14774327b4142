// The due maintenance reminder (oiling, service, thread-cutter cleaning) from the machine's stitch counters, which the maintenance window shows.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIBehavior.h"
#include "UIF/CUIFValueModel.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>

namespace UICUtil {

// On the window thread. The value is the reminder: 0 none, 1 oiling due
// (counter 254 above 0), 2 service due (252 above 0), 3 thread-cutter
// cleaning due (850 below 0, which also asks for the Setup page that guides
// the cleaning). The last counter that became due wins; counter 254 at 0
// clears any reminder, 252 at 0 only the service one. Counters are read
// only while the model is enabled (the main application switches it by run
// mode) and between its initialisation and de-initialisation; the run mode
// announcements are read always.
//
// The main application owns the model and deletes it after its window; the
// counted face only lends it to the window and its widgets.
class CUIModelMaintenance : public UIF::CUIFValueModel,
                            public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                            public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                            public UICI::IUIBehavior,
                            public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender,
                            public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    static constexpr std::int32_t kLubricationId = 254;
    static constexpr std::int32_t kMaintenanceId = 252;
    static constexpr std::int32_t kThreadCutterCleaningId = 850;
    static constexpr std::int32_t kReminderNone = 0;
    static constexpr std::int32_t kReminderOiling = 1;
    static constexpr std::int32_t kReminderService = 2;
    static constexpr std::int32_t kReminderThreadCutterCleaning = 3;
    // The Setup page that guides the thread-cutter cleaning.
    static constexpr std::int32_t kCleaningRunMode = 3;
    static constexpr std::int32_t kCleaningSubMode = 166;
    static constexpr std::int32_t kAssertNoModel = 41;
    static constexpr std::int32_t kAssertCleaningAcknowledged = 83;

    // Resets the counter of the oiling or service reminder (the oiling card's OK).
    class CActionConfirmMaintenance : public UICI::IUIAction {
    public:
        explicit CActionConfirmMaintenance(CUIModelMaintenance* model);
        void run(float context) override;

    private:
        CUIModelMaintenance* m_model;
    };

    CUIModelMaintenance() = default;
    ~CUIModelMaintenance() override;

    // Counter changes are evaluated only while enabled; switching changes
    // neither the reminder nor tells anybody.
    void setEnabledFlag(bool enabled) { m_enabled = enabled; }
    bool enabledFlag() const { return m_enabled; }
    bool isReminderDue() const { return m_reminder != kReminderNone; }
    std::int32_t reminder() const { return m_reminder; }
    std::int32_t runModeAtCleaning() const { return m_runModeAtCleaning; }
    // Null before the build step and after the end.
    CActionConfirmMaintenance* getActionConfirmMaintenance() const { return m_okAction; }

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    // Asks the owner of the due counter to reset it; the reminder goes when
    // the owner's broadcast comes back.
    void confirmReminder();

    // The value model: the reminder, 0 to 3; nothing can be set from outside.
    float value() override { return static_cast<float>(m_reminder); }
    float minimum() override { return 0.0f; }
    float maximum() override { return static_cast<float>(kReminderThreadCutterCleaning); }
    // Owned by the main application: lent, never destroyed by a release.
    void destroySelf() override {}

    // The life cycle: the build makes the OK action; initialise and
    // de-initialise start and stop listening to the three counters.
    bool isReady() override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void terminate() override;
    bool attachThread(OMThread* thread) override;
    void start() override;

    const char* getClassName() const override { return "CUIModelMaintenance"; }

private:
    void setListening(bool on);
    void changeReminder(std::int32_t reminder);

    bool m_enabled{true};
    std::int32_t m_reminder{kReminderNone};
    std::int32_t m_runModeAtCleaning{0};
    std::int32_t m_runMode{0};
    CActionConfirmMaintenance* m_okAction{nullptr};
};

}  // namespace UICUtil
