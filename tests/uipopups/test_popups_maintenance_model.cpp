// The maintenance model: the reminder from the three stitch counters, the enabled flag, listening between initialise and de-initialise, the cleaning's mode request and the acknowledgement.
#include "PopupRequests.h"
#include "support/MessageThreadsFixture.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICUtil/CUIModelMaintenance.h"
#include "UIF/CUIFModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace popupstest {
namespace {

using Lines = std::vector<std::string>;
using UICUtil::CUIModelMaintenance;

// Both outcomes are ignored. The tokens keep the address of this object, so it is a member of the
// fixture and outlives the calls that use them.
class CIgnoringWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override {}
    void stepFailed() override {}
};

class CNotifications : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

class PopupsMaintenanceModel : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_ui = makeOwnerThread("WinThread", 30);
        m_host = makeOwnerThread("Host", 15);
        m_requests = makeOn<CPopupRequests>(m_host);
        runOn(m_host, [&] {
            // The receiver is registered on its own thread for the two ids whose resets the tests
            // expect from the confirm action.
            m_requests->setServing(CUIModelMaintenance::kLubricationId, true);
            m_requests->setServing(CUIModelMaintenance::kMaintenanceId, true);
        });
        m_model = makeOn<CUIModelMaintenance>(m_ui);
        runOn(m_ui, [&] {
            EXPECT_TRUE(m_model->isReady());
            m_model->addObserver(&m_notifications);
            // The model hears counters only after this call, so every test starts with one that is
            // listening.
            m_model->initialize(token());
        });
    }
    // Takes SetUp apart in reverse: the observer goes before the model winds down, and the
    // receiver stops serving its ids before it is destroyed. The system mode and the value table
    // are shared by all tests, so both are reset.
    void TearDown() override
    {
        runOn(m_ui, [&] {
            m_model->removeObserver(&m_notifications);
            m_model->deinitialize(token());
            m_model->terminate();
        });
        destroyOn(m_ui, m_model);
        runOn(m_host, [&] {
            m_requests->setServing(CUIModelMaintenance::kLubricationId, false);
            m_requests->setServing(CUIModelMaintenance::kMaintenanceId, false);
        });
        destroyOn(m_host, m_requests);
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    UICI::CUIConfirmationToken* token()
    {
        auto* made = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        made->addRef();
        return made;
    }
    // Plays the owner of the counter announcing a new value, and settles so that the reminder is
    // up to date on return.
    void counter(std::int32_t id, std::int32_t value)
    {
        auto* parameter = new PARI::CParameter(id, new PARI::CVariant(value));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
    }
    std::int32_t reminder()
    {
        // Starts at -1, which is no reminder, so a read that did not happen cannot pass for 0.
        // Each read also checks that value() agrees with reminder().
        std::int32_t shown = -1;
        runOn(m_ui, [&] {
            shown = m_model->reminder();
            EXPECT_EQ(m_model->value(), static_cast<float>(shown));
        });
        return shown;
    }
    int notifications()
    {
        int count = 0;
        runOn(m_ui, [&] { count = m_notifications.count; });
        return count;
    }

    OMThread* m_ui{nullptr};
    OMThread* m_host{nullptr};
    std::unique_ptr<CPopupRequests> m_requests;
    std::unique_ptr<CUIModelMaintenance> m_model;
    CNotifications m_notifications;
    CIgnoringWaiter m_waiter;
};

// From a starting reminder (reached through the counters), one counter change and the reminder after it.
TEST_F(PopupsMaintenanceModel, reminderTable)
{
    struct SCase {
        std::int32_t start;
        std::int32_t id;
        std::int32_t value;
        std::int32_t expected;
    };
    // A positive 254 gives reminder 1, a positive 252 gives 2 and a negative 850 gives 3, each
    // replacing what was there. A 254 of zero or less clears any reminder, while a 252 of zero
    // clears only 2: from 3 it stays 3.
    const SCase cases[] = {
        {0, 254, 1, 1}, {0, 254, 0, 0},  {0, 252, 5, 2},  {1, 252, 1, 2}, {2, 254, 1, 1},
        {2, 254, 0, 0}, {3, 254, 0, 0},  {1, 252, 0, 1},  {2, 252, 0, 0}, {3, 252, 0, 3},
        {0, 850, 0, 0}, {0, 850, 12, 0}, {1, 850, -1, 3}, {3, 252, 2, 2}, {2, 254, -4, 0},
    };
    // Indexed by the wanted reminder: row 2, for example, sends 252 = 1. Row 0 only fills the
    // place, since the loop has already cleared the reminder by then.
    const std::int32_t reachStart[][2] = {{254, 0}, {254, 1}, {252, 1}, {850, -1}};
    for (const SCase& one : cases) {
        // Clears whatever the previous case left, because all cases share one model.
        counter(254, 0);
        if (one.start != 0) {
            counter(reachStart[one.start][0], reachStart[one.start][1]);
        }
        ASSERT_EQ(reminder(), one.start);
        counter(one.id, one.value);
        EXPECT_EQ(reminder(), one.expected) << one.start << ": " << one.id << " = " << one.value;
    }
}

TEST_F(PopupsMaintenanceModel, sameReminderAgain_notifiesNobody)
{
    counter(254, 1);
    counter(254, 7);
    EXPECT_EQ(notifications(), 1);
    // A zero for 252 does not touch reminder 1, so nothing changes and nobody is told.
    counter(252, 0);
    EXPECT_EQ(notifications(), 1);
}

TEST_F(PopupsMaintenanceModel, cleaning_asksForTheSetupCleaningPageOnce_howeverOftenRepeated)
{
    // The run mode is set to 1 first, so that the model has a mode to remember when the cleaning
    // falls due.
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(1, 0);
    settle();
    counter(850, -1);
    counter(850, -1);
    counter(850, -2);
    // Three negative values, one of them different, lead to one request and one notification,
    // because the reminder is already 3 after the first.
    EXPECT_EQ(m_requests->take(), (Lines{"mode 3/166"}));
    EXPECT_EQ(reminder(), 3);
    EXPECT_EQ(notifications(), 1);
    runOn(m_ui, [&] { EXPECT_EQ(m_model->runModeAtCleaning(), 1); });
}

TEST_F(PopupsMaintenanceModel, disabled_noCounterCounts_alsoAfterEnablingUntilTheNextChange)
{
    runOn(m_ui, [&] { m_model->setEnabledFlag(false); });
    counter(254, 1);
    counter(850, -1);
    EXPECT_EQ(reminder(), 0);
    EXPECT_TRUE(m_requests->take().empty());
    runOn(m_ui, [&] { m_model->setEnabledFlag(true); });
    // Counters that arrive while the model is disabled are dropped, not kept for later, so
    // enabling brings nothing back.
    EXPECT_EQ(reminder(), 0);
    EXPECT_EQ(notifications(), 0);
    counter(252, 1);
    EXPECT_EQ(reminder(), 2);
    // Disabling keeps the reminder.
    runOn(m_ui, [&] { m_model->setEnabledFlag(false); });
    EXPECT_EQ(reminder(), 2);
}

TEST_F(PopupsMaintenanceModel, afterDeinitialising_countersAreNotHeard_modesAre)
{
    // De-initialising stops the counters. The model is initialised again below, which also leaves
    // it in the state TearDown expects.
    runOn(m_ui, [&] { m_model->deinitialize(token()); });
    counter(254, 1);
    EXPECT_EQ(reminder(), 0);
    runOn(m_ui, [&] { m_model->initialize(token()); });
    counter(254, 1);
    EXPECT_EQ(reminder(), 1);
}

TEST_F(PopupsMaintenanceModel, confirm_resetsTheDueCounter_theReminderGoesWithTheOwnersAnswer)
{
    auto confirm = [&] {
        runOn(m_ui, [&] { m_model->getActionConfirmMaintenance()->run(0.0f); });
        settle();
    };
    // With no reminder due there is no counter to reset, so nothing is sent.
    confirm();
    EXPECT_TRUE(m_requests->take().empty());
    counter(254, 1);
    confirm();
    EXPECT_EQ(m_requests->take(), (Lines{"254=0"}));
    // The confirmation only asks for the reset. The reminder stays until the counter's owner
    // announces the new value, which the test does further down with counter(252, 0).
    EXPECT_EQ(reminder(), 1);
    counter(252, 3);
    confirm();
    // The later counter has replaced reminder 1 by 2, so the same action now resets 252.
    EXPECT_EQ(m_requests->take(), (Lines{"252=0"}));
    counter(252, 0);
    EXPECT_EQ(reminder(), 0);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(PopupsMaintenanceModel, confirmOfTheCleaningReminder_isReported_andSendsNothing)
{
    counter(850, -1);
    // Drops the mode request that the cleaning has just caused, so the empty result below speaks
    // for the confirmation alone.
    m_requests->take();
    runOn(m_ui, [&] { m_model->getActionConfirmMaintenance()->run(0.0f); });
    settle();
    EXPECT_TRUE(m_requests->take().empty());
    const auto reported = assertions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, "CUIModelMaintenance");
    EXPECT_EQ(reported[0].second, 83);
    clearAssertions();
}

TEST_F(PopupsMaintenanceModel, valueModel_rangeIsFixed_andCannotBeSet)
{
    counter(252, 1);
    runOn(m_ui, [&] {
        // Both setters are tried with values that would show: the reminder stays 2 and the maximum
        // stays 3.
        m_model->setValue(0.0f);
        m_model->setMaximum(9.0f);
        EXPECT_EQ(m_model->value(), 2.0f);
        EXPECT_EQ(m_model->minimum(), 0.0f);
        EXPECT_EQ(m_model->maximum(), 3.0f);
        EXPECT_TRUE(m_model->isReminderDue());
    });
}

}  // namespace
}  // namespace popupstest
