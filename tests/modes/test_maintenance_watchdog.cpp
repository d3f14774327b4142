// The maintenance watchdog: service, lubrication and thread-cutter reminders at the first start.
#include "support/MessageThreadsFixture.h"

#include "MAC/CMaintenanceWatchDog.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Turns each of the three reminder parameters into text such as "254=20000", so a test can compare
// a whole check with one list. The list has no lock: it is filled on the LISTEN thread, and
// check() takes it after an empty job has run there.
class CReminderListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CReminderListener()
    {
        for (std::int32_t id : {252, 254, 850}) {
            setListening(id, true);
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        seen.push_back(std::to_string(parameter->getId()) + "=" + std::to_string(parameter->getValue()->getLong()));
    }
    Strings seen;
};

class MaintenanceWatchDog : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("LISTEN", 15);
        m_listener = makeOn<CReminderListener>(m_thread);
    }
    void TearDown() override
    {
        // The listener leaves on the thread it was made on, before the base fixture is torn down.
        // The stored parameters are then released, so the counters of one test are not found by
        // the next.
        destroyOn(m_thread, m_listener);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    static void setValue(std::int32_t id, std::int32_t value)
    {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
    }
    // The reminders arrive as messages on the listener's thread, so an empty job there lets the
    // queued ones be served first. The swap empties the list, and the next check starts from
    // nothing.
    Strings check(MAC::CMaintenanceWatchDog& watchDog)
    {
        watchDog.check();
        runOn(m_thread, [] {});
        Strings seen;
        seen.swap(m_listener->seen);
        return seen;
    }

    OMThread* m_thread{nullptr};
    std::unique_ptr<CReminderListener> m_listener;
};

TEST_F(MaintenanceWatchDog, RemindersByStitchesSinceServiceAndLubrication)
{
    struct SCase {
        std::int32_t sinceMaintenance;
        std::int32_t sinceLubrication;
        std::uint32_t serviceCount;
        Strings reminders;
        std::uint32_t serviceCountAfter;
    };
    // The service reminder carries the stitches beyond 2000000: 2000001 gives 1 and 7000000 gives
    // 5000000. At 3000000 a count of 3 already covers the reminder, so none is sent. With 5
    // stitches nothing is due, and the old count of 2 goes back to 0.
    const std::vector<SCase> cases{
        {2000001, 0, 0, {"252=1"}, 1},     {3000000, 0, 3, {}, 3}, {7000000, 0, 9, {"252=5000000"}, 10},
        {10, 200000, 0, {"254=20000"}, 0}, {5, 0, 2, {}, 0},
    };
    for (const SCase& item : cases) {
        setValue(491, item.sinceMaintenance);
        setValue(490, item.sinceLubrication);
        // A watchdog acts on its first check, so each case needs a new one, started with the count
        // that earlier runs would have left.
        MAC::CMaintenanceWatchDog::SCounts counts;
        counts.serviceWarningCount = item.serviceCount;
        MAC::CMaintenanceWatchDog watchDog(counts);
        EXPECT_EQ(check(watchDog), item.reminders) << item.sinceMaintenance;
        EXPECT_EQ(watchDog.getCounts().serviceWarningCount, item.serviceCountAfter) << item.sinceMaintenance;
        // Only the first check of a run acts.
        EXPECT_TRUE(check(watchDog).empty());
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(MaintenanceWatchDog, ThreadCutterCleaningIsPublishedAsANegativeNumber)
{
    // The published value is 4 - 10 = -6. Parameters 490 and 491 are not set here, and neither
    // service nor lubrication adds a reminder.
    setValue(839, 10);
    setValue(841, 4);
    MAC::CMaintenanceWatchDog watchDog;
    EXPECT_EQ(check(watchDog), (Strings{"850=-6"}));
}

}  // namespace
