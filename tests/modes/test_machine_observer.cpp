// The machine observer: the counter record in the EEPROM, its change requests and the idle minutes.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "FSAI/IEepromDevice.h"
#include "MAC/CMachineObserver.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// An EEPROM that keeps only the counter record, and counts its writes.
class CCounterEeprom final : public FSAI::IEepromDevice {
public:
    bool readFixedData(std::int32_t /*index*/, std::int32_t& /*value*/) override { return false; }
    bool readParamData(std::string& /*bytes*/) override { return false; }
    bool readServiceData(std::uint32_t /*offset*/, std::string& /*bytes*/, std::uint32_t /*length*/) override
    {
        return false;
    }
    bool readCounters(CounterRecord& record) override
    {
        record = stored;
        return true;
    }
    bool writeFixedData(std::int32_t /*index*/, std::int32_t /*value*/) override { return false; }
    bool writeParamData(const std::string& /*bytes*/) override { return false; }
    bool writeServiceData(std::uint32_t /*offset*/, const std::string& /*bytes*/) override { return false; }
    bool writeCounters(const CounterRecord& record, bool /*verify*/) override
    {
        stored = record;
        ++writes;
        return true;
    }
    CounterRecord stored{};
    int writes{0};
};

class MachineObserver : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        FSAI::IEepromDevice::setInstance(&m_eeprom);
        m_thread = makeOwnerThread("MAC", 25);
    }
    void TearDown() override
    {
        if (m_observer != nullptr) {
            deinitialize();
        }
        FSAI::IEepromDevice::setInstance(nullptr);
        MessageThreadsFixture::TearDown();
    }
    void startObserver()
    {
        m_observer = makeOn<MAC::CMachineObserver>(m_thread, m_thread);
        runOn(m_thread, [&] {
            m_observer->readConfiguration();
            m_observer->initialize(SYMI::CTokenRef());
        });
    }
    void deinitialize()
    {
        m_observer->deinitialize(SYMI::CTokenRef());
        runOn(m_thread, [] {});
        destroyOn(m_thread, m_observer);
    }
    void request(std::int32_t id, std::int32_t value)
    {
        m_requests.sendMsgPARChangeParameter(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
        runOn(m_thread, [] {});
    }

    CCounterEeprom m_eeprom;
    OMThread* m_thread{nullptr};
    std::unique_ptr<MAC::CMachineObserver> m_observer;
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender m_requests;
};

TEST_F(MachineObserver, CountersSurviveARestartThroughTheEepromRecord)
{
    startObserver();
    request(475, 1000);
    request(476, 1000);
    request(477, 1000);
    EXPECT_EQ(m_eeprom.stored[4], 1000U);
    EXPECT_EQ(m_observer->getWeightedStitches(), 2000);
    deinitialize();

    startObserver();
    EXPECT_EQ(m_observer->getSewingStitches(), 1000);
    EXPECT_EQ(m_observer->getWeightedStitches(), 2000);
}

TEST_F(MachineObserver, NegativeValuesOfTheRecordAreReadAsZero)
{
    m_eeprom.stored = {0, 0, 0, 0, 10, static_cast<std::uint32_t>(-5), 0, 0, 0};
    startObserver();
    EXPECT_EQ(m_observer->getSewingStitches(), 10);
    EXPECT_EQ(m_observer->getWeightedStitches(), 10);
}

// A counter the record cannot hold (negative, 2^28 or more) is refused with
// an Error line: nothing stored, the counter keeps its value, and a valid
// change afterwards still works.
TEST_F(MachineObserver, ACounterChangeOutsideTheRecordsRangeIsRefused)
{
    m_eeprom.stored = {0, 0, 0, 0, 10, 0, 0, 0, 0};
    startObserver();
    const struct {
        std::int32_t id;
        std::int32_t value;
        const char* line;
    } cases[] = {
        {475, -5, "MAC/Error/Default> Change of VXK_STITCHES_TOTAL_SEWING to -5 refused: outside 0 .. 268435455"},
        {475, 1 << 28, "Change of VXK_STITCHES_TOTAL_SEWING to 268435456 refused"},
        {476, 2147483647, "Change of VXK_STITCHES_TOTAL_EMBROIDERY to 2147483647 refused"},
        {468, -1, "Change of VXK_TIME_POWER_ON to -1 refused"},
        {473, -2147483647 - 1, "Change of VXK_TIME_ZRG to -2147483648 refused"},
    };
    const int before = m_eeprom.writes;
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        request(c.id, c.value);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(output.find(c.line), std::string::npos) << output;
    }
    EXPECT_EQ(m_eeprom.writes, before);
    EXPECT_EQ(m_observer->getSewingStitches(), 10);
    EXPECT_EQ(m_eeprom.stored[4], 10U);

    request(475, (1 << 28) - 1);
    EXPECT_EQ(m_eeprom.stored[4], static_cast<std::uint32_t>((1 << 28) - 1));
}

TEST_F(MachineObserver, MaintenanceDoneResetsBothReferences_otherValuesChangeNothing)
{
    m_eeprom.stored = {0, 0, 0, 0, 5000, 0, 0, 0, 0};
    startObserver();
    const int before = m_eeprom.writes;
    request(252, 7);
    EXPECT_EQ(m_eeprom.writes, before);
    request(252, 0);
    EXPECT_EQ(m_eeprom.stored[7], 5000U);
    EXPECT_EQ(m_eeprom.stored[8], 5000U);
}

TEST_F(MachineObserver, IdleMinutesAreStoredEverySeventhMinute_sequence)
{
    startObserver();
    CStateRecorder recorder;
    recorder.watch(*m_observer);
    runOn(m_thread, [&] { m_observer->setRunMode(0); });
    for (int minute = 1; minute <= 6; ++minute) {
        advance(MAC::CMachineObserver::kMinuteMs);
        runOn(m_thread, [] {});
    }
    EXPECT_EQ(m_eeprom.writes, 0);
    recorder.take();
    advance(MAC::CMachineObserver::kMinuteMs);
    runOn(m_thread, [] {});
    EXPECT_EQ(m_eeprom.writes, 1);
    EXPECT_EQ(m_eeprom.stored[0], 7U);
    advance(MAC::CMachineObserver::kStoreMs);
    runOn(m_thread, [] {});
    EXPECT_EQ(recorder.take(),
              (std::vector<std::string>{"Timeout stopped@60000", "Transition stopped->storeCounters", "Exit stopped",
                                        "Enter storeCounters", "Timeout storeCounters@50",
                                        "Transition storeCounters->stopped", "Exit storeCounters", "Enter stopped"}));
}

}  // namespace
