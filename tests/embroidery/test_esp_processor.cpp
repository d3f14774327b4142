// The stitch processor: requests on the bus run one at a time in passes of at most 3, with progress, kinds mapped both ways, aborts and the result.
#include "support/MessageThreadsFixture.h"

#include "ESP/CESPMsgBusClient.h"
#include "ESP/CEmbroideryStitchProcessor.h"
#include "ESP/CEmbroideryStitchProcessorMGR.h"
#include "MSB/CMsgBusMGR.h"
#include "MSBI/CEbyStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchDataAbort.h"
#include "MSBI/CMsgEbyRecalculateStitchDataProgress.h"
#include "MSBI/CMsgEbyRecalculateStitchDataResult.h"
#include "MSBI/CMsgHandler.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "SYMI/CTokenRef.h"
#include "THM/CThreadMGR.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace esptest {
namespace {

using Strings = std::vector<std::string>;

// The stand-in engine: copies every record it reads and ends with the closing
// record; it notes its scales and the kinds it was given. A test can hold it
// at its start until released.
struct SEngineLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<float, float>> scales;
    std::vector<std::int32_t> kinds;
    bool holdAtStart{false};
    bool entered{false};
};

SEngineLog& engineLog()
{
    static SEngineLog log;
    return log;
}

void copyingEngine(float scaleX, float scaleY, float /*factorB*/, float /*parameterA*/, IEspDataProvider* provider)
{
    SEngineLog& log = engineLog();
    {
        std::unique_lock lock(log.mutex);
        log.scales.emplace_back(scaleX, scaleY);
        log.entered = true;
        log.changed.notify_all();
        log.changed.wait(lock, [&log] { return !log.holdAtStart; });
    }
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t codes[IEspDataProvider::kCodes]{};
    while (provider->readStitch(dx, dy, codes)) {
        {
            std::lock_guard lock(log.mutex);
            log.kinds.push_back(codes[0]);
        }
        provider->writeStitch(&dx, &dy, codes);
    }
    const std::int32_t zero = 0;
    const std::int32_t end[IEspDataProvider::kCodes]{3, 0, 0, 0, 0};
    provider->writeStitch(&zero, &zero, end);
}

// Notes the processor's progress and results from the bus, on the bus thread.
class CResultRecorder : public MSBI::CMsgHandler {
public:
    CResultRecorder()
    {
        setAcceptedId(MSBI::CMsgEbyRecalculateStitchDataProgress::kId, true);
        setAcceptedId(MSBI::CMsgEbyRecalculateStitchDataResult::kId, true);
    }
    const char* getName() const override { return "ResultRecorder"; }
    void onMsgEbyRecalculateStitchDataProgress(const MSBI::CMsgEbyRecalculateStitchDataProgress& message) override
    {
        add("P" + std::to_string(ESP::CEmbroideryStitchProcessor::fromBusReference(message.getRequestReference())) +
            ":" + std::to_string(message.getProgress()));
    }
    void onMsgEbyRecalculateStitchDataResult(const MSBI::CMsgEbyRecalculateStitchDataResult& message) override
    {
        std::lock_guard lock(m_mutex);
        MSBI::CEbyStitchData* result = message.getResult();
        m_lines.push_back(
            "R" + std::to_string(ESP::CEmbroideryStitchProcessor::fromBusReference(message.getRequestReference())) +
            ":" + (result == nullptr ? std::string("null") : std::to_string(result->getRecords().size())));
        if (result != nullptr) {
            m_lastRecords = result->getRecords();
        }
    }
    Strings lines()
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::size_t resultCount()
    {
        std::lock_guard lock(m_mutex);
        std::size_t count = 0;
        for (const std::string& line : m_lines) {
            count += line[0] == 'R' ? 1 : 0;
        }
        return count;
    }
    std::vector<MSBI::CEbyStitchData::CRecord> lastRecords()
    {
        std::lock_guard lock(m_mutex);
        return m_lastRecords;
    }

private:
    void add(const std::string& line)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    std::mutex m_mutex;
    Strings m_lines;
    std::vector<MSBI::CEbyStitchData::CRecord> m_lastRecords;
};

MSBI::CEbyStitchData* makeData(const std::vector<MSBI::CEbyStitchData::CRecord>& records)
{
    auto* data = new MSBI::CEbyStitchData();
    data->getRecords() = records;
    return data;
}

MSBI::CEbyStitchData* makeOrdinary(std::size_t count)
{
    return makeData(std::vector<MSBI::CEbyStitchData::CRecord>(count, {1, 2, 0}));
}

class EspProcessorTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        SEngineLog& log = engineLog();
        {
            std::lock_guard lock(log.mutex);
            log.scales.clear();
            log.kinds.clear();
            log.holdAtStart = false;
            log.entered = false;
        }
        ESP::CEmbroideryStitchProcessor::resetMemoryCheck();
        m_busManager = std::make_unique<MSB::CMsgBusMGR>();
        THM::CThreadMGR::getInstance()->registerOwner(m_busManager.get());
        MSBI::IMsgBusMGR::setInstance(m_busManager.get());
        runOn(m_busManager->getThread(), [this] {
            m_busManager->doCreateSubSystem();
            m_busManager->doInitialize(SYMI::CTokenRef());
        });
        clearAssertions();
        m_recorder.subscribe(2);
        m_clientThread = makeOwnerThread("ESPTest", 20);
        m_client = makeOn<ESP::CESPMsgBusClient>(m_clientThread, m_clientThread, &copyingEngine);
        m_client->subscribe(1);
        m_client->acceptRequests();
    }

    void TearDown() override
    {
        release();
        waitFor([] { return true; });
        m_client->unsubscribe();
        destroyOn(m_clientThread, m_client);
        m_recorder.unsubscribe();
        runOn(m_busManager->getThread(), [this] { m_busManager->doTerminate(); });
        MSBI::IMsgBusMGR::clearInstance();
        m_busManager.reset();
        MessageThreadsFixture::TearDown();
    }

    void send(MSBI::IMsg* message)
    {
        message->addRef();
        m_busManager->getMsgBus()->send(message);
        message->release();
        settle();
    }

    // One request: reference, stitch data, scale.
    void request(std::int32_t reference, MSBI::CEbyStitchData* data, float scaleX = 1.0F, float scaleY = 1.0F)
    {
        auto* message = new MSBI::CMsgEbyRecalculateStitchData();
        message->addItem(item(reference, data, scaleX, scaleY));
        send(message);
    }

    static MSBI::CMsgEbyRecalculateStitchData::SItem item(std::int32_t reference, MSBI::CEbyStitchData* data,
                                                          float scaleX, float scaleY)
    {
        MSBI::CMsgEbyRecalculateStitchData::SItem item;
        item.requestValue = reference;
        item.stitches = data;
        item.second[0] = scaleX;
        item.second[1] = scaleY;
        return item;
    }

    // The processor's thread is no framework thread: look until it is done.
    // The client may be looking every 10 ms for the run to end, so time moves.
    bool waitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 5000; ++i) {
            advance(10);
            if (done() && m_client->getPendingCount() == 0) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool waitForResults(std::size_t count)
    {
        return waitFor([this, count] { return m_recorder.resultCount() >= count; });
    }

    static std::vector<std::pair<float, float>> engineScales()
    {
        std::lock_guard lock(engineLog().mutex);
        return engineLog().scales;
    }
    static std::vector<std::int32_t> engineKinds()
    {
        std::lock_guard lock(engineLog().mutex);
        return engineLog().kinds;
    }
    static void hold()
    {
        std::lock_guard lock(engineLog().mutex);
        engineLog().holdAtStart = true;
        engineLog().entered = false;
    }
    static void release()
    {
        std::lock_guard lock(engineLog().mutex);
        engineLog().holdAtStart = false;
        engineLog().changed.notify_all();
    }
    static bool waitUntilEntered()
    {
        std::unique_lock lock(engineLog().mutex);
        return engineLog().changed.wait_for(lock, std::chrono::seconds(5), [] { return engineLog().entered; });
    }

    std::unique_ptr<MSB::CMsgBusMGR> m_busManager;
    CResultRecorder m_recorder;
    OMThread* m_clientThread{nullptr};
    std::unique_ptr<ESP::CESPMsgBusClient> m_client;
};

TEST_F(EspProcessorTest, scales_aboveThree_runInPassesOfAtMostThree_belowOne_inOneCall)
{
    struct SCase {
        float scaleX;
        float scaleY;
        std::vector<std::pair<float, float>> calls;
    };
    const std::vector<SCase> cases = {
        {10.0F, 1.0F, {{3.0F, 1.0F}, {3.0F, 1.0F}, {10.0F / 9.0F, 1.0F}}},
        {0.5F, 0.5F, {{0.5F, 0.5F}}},
        {3.0F, 2.0F, {{3.0F, 2.0F}}},
        {1.0F, 4.5F, {{1.0F, 3.0F}, {1.0F, 1.5F}}},
    };
    std::int32_t reference = 1;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scaleX) + "x" + std::to_string(c.scaleY));
        engineLog().scales.clear();
        const std::size_t before = m_recorder.resultCount();
        request(reference++, makeOrdinary(4), c.scaleX, c.scaleY);
        ASSERT_TRUE(waitForResults(before + 1));
        const auto calls = engineScales();
        ASSERT_EQ(calls.size(), c.calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_NEAR(calls[i].first, c.calls[i].first, 1e-4);
            EXPECT_NEAR(calls[i].second, c.calls[i].second, 1e-4);
        }
        // Only the last call's closing record publishes a result.
        EXPECT_EQ(m_recorder.resultCount(), before + 1);
    }
}

TEST_F(EspProcessorTest, progress_inTenths_of_theFirstPass_thenHundred_beforeTheResult)
{
    struct SCase {
        std::size_t records;
        Strings lines;
    };
    const std::vector<SCase> cases = {
        {5, {"P1:0", "P1:10", "P1:20", "P1:30", "P1:40", "P1:50", "P1:100", "R1:6"}},
        {100,
         {"P2:0", "P2:10", "P2:20", "P2:30", "P2:40", "P2:50", "P2:60", "P2:70", "P2:80", "P2:90", "P2:100", "R2:101"}},
        {0, {"P3:0", "P3:100", "R3:1"}},
    };
    std::int32_t reference = 1;
    std::size_t seen = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.records);
        request(reference++, makeOrdinary(c.records));
        ASSERT_TRUE(waitForResults(static_cast<std::size_t>(reference - 1)));
        const Strings lines = m_recorder.lines();
        EXPECT_EQ(Strings(lines.begin() + static_cast<std::ptrdiff_t>(seen), lines.end()), c.lines);
        seen = lines.size();
    }
}

TEST_F(EspProcessorTest, emptyInput_endsWithOnlyTheClosingRecord_andWithoutData_resultIsNull)
{
    request(7, makeOrdinary(0));
    ASSERT_TRUE(waitForResults(1));
    const auto records = m_recorder.lastRecords();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0], (MSBI::CEbyStitchData::CRecord{0, 0, 3}));

    request(8, nullptr);
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(m_recorder.lines().back(), "R8:null");
    EXPECT_EQ(engineScales().size(), 1U);
}

TEST_F(EspProcessorTest, flags_becomeEngineKinds_andKindsComeBackAsFlags)
{
    // A 4 makes the following record a jump unless that one is a stop (2, 3 or 5).
    // (The stand-in engine copies a 3 as the closing record, so it comes last.)
    const std::vector<MSBI::CEbyStitchData::CRecord> input = {
        {1, 0, 4}, {1, 0, 0}, {1, 0, 4},       {1, 0, 2}, {1, 0, 4}, {1, 0, 1}, {1, 0, 4}, {1, 0, 4},
        {1, 0, 5}, {1, 0, 7}, {0xFF, 0x80, 0}, {1, 0, 4}, {1, 0, 5}, {1, 0, 4}, {1, 0, 3}};
    request(1, makeData(input));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(engineKinds(), (std::vector<std::int32_t>{88, 88, 88, 2, 88, 88, 88, 88, 89, 0, 0, 88, 89, 88, 3}));
    const auto records = m_recorder.lastRecords();
    // The input's own 3 ends the result; the engine's closing record comes too late.
    ASSERT_EQ(records.size(), input.size());
    EXPECT_EQ(m_recorder.resultCount(), 1U);
    const std::vector<std::uint8_t> flags = {1, 1, 1, 2, 1, 1, 1, 1, 5, 0, 0, 1, 5, 1, 3};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i][2], flags[i]) << i;
    }
    // Signed moves survive the round trip.
    EXPECT_EQ(records[10][0], 0xFF);
    EXPECT_EQ(records[10][1], 0x80);
}

TEST_F(EspProcessorTest, twoItemsInOneMessage_runOneAfterTheOther_inTheirOrder)
{
    auto* message = new MSBI::CMsgEbyRecalculateStitchData();
    message->addItem(item(21, makeOrdinary(3), 1.0F, 1.0F));
    message->addItem(item(22, makeOrdinary(2), 1.0F, 1.0F));
    send(message);
    ASSERT_TRUE(waitForResults(2));
    Strings results;
    for (const std::string& line : m_recorder.lines()) {
        if (line[0] == 'R') {
            results.push_back(line);
        }
    }
    EXPECT_EQ(results, (Strings{"R21:4", "R22:3"}));
    EXPECT_EQ(m_client->getPendingCount(), 0U);
}

TEST_F(EspProcessorTest, abortOfTheRunningRequest_waitsUntilItLeftRunning_thenStartsTheNext_queuedAbortRemovesOnlyIt)
{
    hold();
    auto* message = new MSBI::CMsgEbyRecalculateStitchData();
    message->addItem(item(31, makeOrdinary(3), 1.0F, 1.0F));
    message->addItem(item(32, makeOrdinary(3), 1.0F, 1.0F));
    message->addItem(item(33, makeOrdinary(2), 1.0F, 1.0F));
    send(message);
    ASSERT_TRUE(waitUntilEntered());
    EXPECT_EQ(m_client->getPendingCount(), 3U);

    // The queued one goes at once.
    send(new MSBI::CMsgEbyRecalculateStitchDataAbort(32));
    EXPECT_EQ(m_client->getPendingCount(), 3U - 1U);

    // The running one: the client looks every 10 ms until the run has ended.
    m_busManager->getMsgBus()->send(new MSBI::CMsgEbyRecalculateStitchDataAbort(31));
    for (int i = 0; i < 5000 && m_client->getAbortWaits() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(m_client->getAbortWaits(), 1U);
    // It looks on a timer: meanwhile its thread takes new requests at once.
    request(34, makeOrdinary(1));
    EXPECT_EQ(m_client->getPendingCount(), 3U);
    {
        std::lock_guard lock(engineLog().mutex);
        engineLog().entered = false;
    }
    release();
    for (int i = 0; i < 5000 && m_client->getPendingCount() > 1U; ++i) {
        advance(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(waitForResults(2));
    Strings results;
    for (const std::string& line : m_recorder.lines()) {
        if (line[0] == 'R') {
            results.push_back(line);
        }
    }
    // The aborted run published nothing more; the requests after it have their results.
    EXPECT_EQ(results, (Strings{"R33:3", "R34:2"}));
}

// The manager as the system manager drives it, with the real engine.
class EspManagerTest : public EspProcessorTest {};

TEST_F(EspManagerTest, manager_subscribesItsClient_andTheRealEngineAnswersARequest)
{
    auto manager = std::make_unique<ESP::CEmbroideryStitchProcessorMGR>();
    EXPECT_STREQ(manager->getName(), "ESP");
    EXPECT_EQ(manager->getDefaultPriority(), 20U);
    THM::CThreadMGR::getInstance()->registerOwner(manager.get());
    runOn(manager->getThread(), [&manager] {
        manager->doCreateSubSystem();
        manager->doInitialize(SYMI::CTokenRef());
    });
    // The test's own client leaves the bus, so only the manager's answers.
    m_client->unsubscribe();
    request(41, makeData({{10, 0, 0}, {10, 0, 0}, {0, 10, 0}}));
    for (int i = 0; i < 5000 && m_recorder.resultCount() == 0; ++i) {
        advance(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(m_recorder.resultCount(), 1U);
    const auto records = m_recorder.lastRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()[2], 3);
    for (int i = 0; i < 5000 && manager->getBusClient()->getPendingCount() != 0; ++i) {
        advance(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(manager->getBusClient()->getPendingCount(), 0U);
    runOn(manager->getThread(), [&manager] {
        manager->prepareTermination(SYMI::CTokenRef());
        manager->doTerminate();
    });
    EXPECT_EQ(manager->getBusClient(), nullptr);
    THM::CThreadMGR::getInstance()->unregisterOwner(manager.get());
}

}  // namespace
}  // namespace esptest
