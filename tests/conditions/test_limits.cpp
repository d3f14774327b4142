// Named limits: requests keyed by their requester, the effective upper and lower limit, and the receivers of its changes.
#include "ConditionsFixture.h"

#include "CCVI/CMsgCCVLimit.h"

#include <gtest/gtest.h>

#include <limits>

namespace ccvtest {
namespace {

using CCVI::CMsgCCVLimit;

// Notes every limit it is told.
class CLimitLog : public CMsgCCVLimit::CMsgCCVLimitReceiver {
public:
    // The log is made on the listener's thread and read by the test through take, so both go
    // through m_mutex.
    void onMsgCCVLimit(const CMsgCCVLimit& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_values.push_back(message.getValue());
    }
    // Hands out what has been noted so far and leaves the log empty, so a second call returns just
    // the values that came in between.
    std::vector<double> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<double> values;
        values.swap(m_values);
        return values;
    }

private:
    std::mutex m_mutex;
    std::vector<double> m_values;
};

class Limits : public ConditionsFixture {
protected:
    // Sends from the requester's thread and settles before returning, so the caller can check the
    // manager right away. With set false the requester withdraws, and the value passed does not
    // become a limit.
    void send(CMsgCCVLimit::CMsgCCVLimitSender& requester, double value, bool set, bool max = true)
    {
        runOn(m_requesterA, [&] { requester.sendMsgCCVLimit("Speed", value, set, max); });
        settle();
    }
    CMsgCCVLimit::CLimitManager& limits() { return CMsgCCVLimit::CLimitManager::getInstance(); }
};

// Stands for "no limit": the manager answers this for a missing upper limit and its negative for a
// missing lower one.
constexpr double kLargest = std::numeric_limits<double>::max();

TEST_F(Limits, twoRequesters_theSmallestUpperLimitHolds_untilEachWithdraws)
{
    auto log = makeOn<CLimitLog>(m_listenerThread);
    limits().registerReceiver(log.get(), true, "Speed");
    CMsgCCVLimit::CMsgCCVLimitSender first;
    CMsgCCVLimit::CMsgCCVLimitSender second;
    send(first, 800, true);
    send(second, 600, true);
    EXPECT_EQ(limits().getLimit("Speed", true), 600.0);
    // The same value again changes nothing in the effective limit, so it must not reach the
    // receiver.
    send(second, 600, true);
    send(second, 0, false);
    send(first, 0, false);
    // Five sends give four values: 800, then 600 as the smaller, nothing for the repeat, 800 again
    // when the second withdraws, and the largest double when nobody is left.
    EXPECT_EQ(log->take(), (std::vector<double>{800, 600, 800, kLargest}));
    EXPECT_EQ(limits().getLimit("Speed", false), -kLargest);
    // Unregistered while the log still exists, because the manager was given its raw pointer.
    limits().registerReceiver(log.get(), false, "Speed");
    EXPECT_FALSE(limits().hasRecord("Speed"));
    destroyOn(m_listenerThread, log);
}

TEST_F(Limits, upperAndLowerLimits_areSeparate_andAWithdrawalWithoutRecordCreatesNone)
{
    CMsgCCVLimit::CMsgCCVLimitSender requester;
    // A withdrawal by a requester that never set a limit; the 5 must leave no trace.
    send(requester, 5, false);
    EXPECT_FALSE(limits().hasRecord("Speed"));
    send(requester, 100, true, false);
    send(requester, 300, true, true);
    EXPECT_EQ(limits().getLimit("Speed", false), 100.0);
    EXPECT_EQ(limits().getLimit("Speed", true), 300.0);
    send(requester, 0, false, false);
    send(requester, 0, false, true);
    EXPECT_FALSE(limits().hasRecord("Speed"));
}

TEST(LimitConversion, roundsHalfUpAndSaturates)
{
    struct SCase {
        double value;
        std::int32_t expected;
    };
    // Halves go towards plus infinity, as floor(value + 0.5) would: 2.5 gives 3 and -2.5 gives -2.
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal.
    for (const SCase& entry : {SCase{2.5, 3}, SCase{-2.5, -2}, SCase{2.4, 2}, SCase{kLargest, 2147483647},
                               SCase{-kLargest, -2147483647 - 1}, SCase{2147483647.0, 2147483647}}) {
        EXPECT_EQ(CMsgCCVLimit::toInt(entry.value), entry.expected) << entry.value;
    }
    // A name without limits yields plus or minus the largest double, which toInt then saturates.
    EXPECT_EQ(CMsgCCVLimit::CLimitManager::getInstance().getLimitAsInt("Unused", true), 2147483647);
    EXPECT_EQ(CMsgCCVLimit::CLimitManager::getInstance().getLimitAsInt("Unused", false), -2147483647 - 1);
}

}  // namespace
}  // namespace ccvtest
