// The recalculation service on the message bus: requests, aborts, the collecting request of a combined design, the answers of the current request only, the end of the service, and a whole recalculation through the stitch processor.
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "ESP/CESPMsgBusClient.h"
#include "ESPRecalc/StitchRecalculation.h"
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
#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CUepRecalculateStitchData.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IUepCallbacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

namespace uepservice {
namespace {

using Strings = std::vector<std::string>;

// The bus carries a request's id in an answer as an opaque pointer. The id is widened to pointer
// size before the cast, and this code never dereferences the result.
const void* referenceOf(std::int32_t requestId)
{
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(requestId));
}

// The processor's side of the bus: notes the requests and aborts it gets.
class CProcessorStandIn : public MSBI::CMsgHandler {
public:
    // Both message kinds are switched on in the constructor, so they are set before the fixture
    // subscribes the handler.
    CProcessorStandIn()
    {
        setAcceptedId(MSBI::CMsgEbyRecalculateStitchData::kId, true);
        setAcceptedId(MSBI::CMsgEbyRecalculateStitchDataAbort::kId, true);
    }
    const char* getName() const override { return "ProcessorStandIn"; }
    void onMsgEbyRecalculateStitchData(const MSBI::CMsgEbyRecalculateStitchData& message) override
    {
        // Builds one line per message, with one group per item: the request value, both number
        // pairs and the count of records. std::to_string prints floats with six decimals, so a
        // factor of 1.5 reads "1.500000". An item without stitches counts as 0 records.
        std::string line = "request";
        for (const auto& item : message.getItems()) {
            line += " " + std::to_string(item.requestValue) + "[" + std::to_string(item.first[0]) + "," +
                    std::to_string(item.first[1]) + "|" + std::to_string(item.second[0]) + "," +
                    std::to_string(item.second[1]) + "|" +
                    std::to_string(item.stitches != nullptr ? item.stitches->getRecords().size() : 0U) + "]";
        }
        add(line);
    }
    void onMsgEbyRecalculateStitchDataAbort(const MSBI::CMsgEbyRecalculateStitchDataAbort& message) override
    {
        add("abort " + std::to_string(message.getRequestValue()));
    }
    // Swaps the noted lines out under the lock, so a call returns just what came in since the call
    // before. A test can therefore check one step at a time, and can call this merely to drop
    // lines it does not care about.
    Strings take()
    {
        std::lock_guard lock(m_mutex);
        Strings lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    void add(const std::string& line)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    // Guards m_lines, which the message handlers fill and the test empties, possibly on different
    // threads.
    std::mutex m_mutex;
    Strings m_lines;
};

// Notes what a caller hears, on the context's thread; the test reads a copy.
class CCaller : public UEPI::IUepProgressCB {
public:
    void progress(std::int32_t percent) override { add("progress " + std::to_string(percent)); }
    // A failed or broken-off recalculation is noted as "aborted", so the tests can tell the two
    // endings apart by text.
    void finished(bool success) override { add(success ? "finished" : "aborted"); }
    Strings lines() const
    {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    // True just when the last line heard is a successful end. "aborted" does not count, so a wait
    // on this after an abort runs to its limit and fails.
    bool hasFinished() const
    {
        std::lock_guard lock(m_mutex);
        return !m_lines.empty() && m_lines.back() == "finished";
    }

private:
    void add(const std::string& line)
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    // Mutable so that the const readers can lock it too.
    mutable std::mutex m_mutex;
    Strings m_lines;
};

// A fixed answer to the pool's memory query, a large budget with nothing used, so that the results
// do not hang on the memory of the machine running the tests.
void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

class UepRecalculationService : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        m_pool->setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        m_recorder = std::make_unique<CStateRecorder>();
        // The labeller maps two names to the one label "Service" and gives the other state
        // machines an empty label. The expected state lists hold lines of the service alone.
        m_recorder->setLabeller([](const OMReactive& reactive) {
            // The bus client's part starts the machine, before the service's name is there.
            const std::string name = reactive.getReactiveName();
            return (name == "CUepRecalculateStitchData" || name == "CMsgBusClient") ? "Service" : "";
        });
        m_busManager = std::make_unique<MSB::CMsgBusMGR>();
        THM::CThreadMGR::getInstance()->registerOwner(m_busManager.get());
        MSBI::IMsgBusMGR::setInstance(m_busManager.get());
        // Creation and initialisation run on the manager's own thread. runOn returns after the
        // work is done, so the bus is ready for the subscription below.
        runOn(m_busManager->getThread(), [this] {
            m_busManager->doCreateSubSystem();
            m_busManager->doInitialize(SYMI::CTokenRef());
        });
        m_processor.subscribe(2);
        m_context = makeOwnerThread("UepRecalc", 20);
    }

    void TearDown() override
    {
        // The client exists just in tests that called startProcessor. It is unsubscribed first, so
        // that no further message is headed for it, and then destroyed on the thread it was made
        // on.
        if (m_espClient) {
            m_espClient->unsubscribe();
            destroyOn(m_espThread, m_espClient);
        }
        m_processor.unsubscribe();
        // Lets messages still under way be handled before the bus is terminated on its own thread.
        settle();
        runOn(m_busManager->getThread(), [this] { m_busManager->doTerminate(); });
        // The global pointer is cleared before the manager is freed, so nothing can pick up a
        // dangling instance. The pool below follows the same order.
        MSBI::IMsgBusMGR::clearInstance();
        m_busManager.reset();
        m_recorder.reset();
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
        MessageThreadsFixture::TearDown();
    }

    // A straight line of `count` stitches of `step` units along x, bound to the context.
    UEPExp::CDesign* makeLine(int count, float step)
    {
        // Holds count + 1 coordinates: a jump at the origin, then stitches at step, 2 * step and
        // so on. makeLine(3, 10) ends at x = 30 with 4 coordinates, which is the 4 at the end of
        // the expected request lines.
        auto* design = new UEPExp::CDesign(nullptr);
        auto* layer = new UEPExp::CStopLayer();
        {
            // The appender lives in a scope of its own, so it is finished with the layer before
            // the layer goes to the design.
            UEPExp::CStopLayer::CAppender appender(*layer);
            appender.append(new UEPExp::CStitchCoord(0.0F, 0.0F, UEPExp::kKindJump));
            for (int i = 1; i <= count; ++i) {
                appender.append(new UEPExp::CStitchCoord(step * static_cast<float>(i), 0.0F, UEPExp::kKindStitch));
            }
        }
        design->appendStopLayer(layer);
        // The caller gets the design with one reference and has to release it. While a request may
        // be running, the tests do that on the context's thread.
        design->addRef();
        design->setRecalculationContext(m_context);
        return design;
    }

    static UEPI::CDesignTransformation scaling(double sx, double sy)
    {
        UEPI::CDesignTransformation transformation;
        transformation.scale(sx, sy);
        return transformation;
    }

    // Holds a reference across the send, so the message cannot go away while the bus is taking it.
    // settle then lets the reactions run, so a test may check the outcome right after the call.
    void send(MSBI::IMsg* message)
    {
        message->addRef();
        m_busManager->getMsgBus()->send(message);
        message->release();
        settle();
    }

    void answerProgress(std::int32_t requestId, std::int32_t percent)
    {
        send(new MSBI::CMsgEbyRecalculateStitchDataProgress(percent, referenceOf(requestId)));
    }

    // Plays the processor's final answer. The records are copied into a new data object, and the
    // reference held here is dropped once the message has been sent and handled.
    void answerResult(std::int32_t requestId, const std::vector<MSBI::CEbyStitchData::CRecord>& records)
    {
        auto* data = new MSBI::CEbyStitchData(records.size());
        data->getRecords() = records;
        data->addRef();
        send(new MSBI::CMsgEbyRecalculateStitchDataResult(referenceOf(requestId), data));
        data->release();
    }

    // Runs the design's recalculation on its context.
    void recalculate(UEPI::IDesign* design, CCaller& caller)
    {
        runOn(m_context, [design, &caller] { design->recalculate(&caller); });
    }

    void startProcessor()
    {
        m_processor.unsubscribe();
        m_espThread = makeOwnerThread("ESPRecalc", 20);
        m_espClient = makeOn<ESP::CESPMsgBusClient>(m_espThread, m_espThread, &recalculateStitchData);
        m_espClient->subscribe(1);
        m_espClient->acceptRequests();
    }

    // The processor runs on a thread of its own: look until it is done.
    template <typename Done> bool waitFor(Done done)
    {
        // Each round advances the test clock by 10 and then sleeps for a real millisecond, giving
        // the processor's thread time to work. After 5000 rounds, so at least five real seconds,
        // it gives up and returns false.
        for (int i = 0; i < 5000; ++i) {
            advance(10);
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
    std::unique_ptr<CStateRecorder> m_recorder;
    std::unique_ptr<MSB::CMsgBusMGR> m_busManager;
    // Held by value, so it is constructed before SetUp runs. It can subscribe once SetUp has
    // installed the bus manager.
    CProcessorStandIn m_processor;
    OMThread* m_context{nullptr};
    OMThread* m_espThread{nullptr};
    std::unique_ptr<ESP::CESPMsgBusClient> m_espClient;
};

TEST_F(UepRecalculationService, aSecondRequestAbortsTheFirst_andALateAnswerForItIsIgnored)
{
    UEPExp::CDesign* design = makeLine(3, 10.0F);
    design->transform(scaling(1.5, 1.5));
    CCaller first;
    CCaller second;
    // Must be read before the recalculation starts, because the request then takes this id. The
    // second request gets the next one, firstId + 1.
    const std::int32_t firstId = UEPExp::CUepRecalculateStitchData::peekNextRequestId();
    recalculate(design, first);
    recalculate(design, second);
    const std::string id1 = std::to_string(firstId);
    const std::string id2 = std::to_string(firstId + 1);
    // The order matters: the running request is aborted before the new one goes out. Here 1.500000
    // is the scale in both directions, and 4 counts the jump and the three stitches.
    EXPECT_EQ(m_processor.take(), (Strings{"request " + id1 + "[0.000000,1.000000|1.500000,1.500000|4]", "abort " + id1,
                                           "request " + id2 + "[0.000000,1.000000|1.500000,1.500000|4]"}));
    // The first caller hears of its end at once, without any answer from the processor.
    EXPECT_EQ(first.lines(), (Strings{"aborted"}));
    // Answers for the first request are not taken any more.
    answerProgress(firstId, 40);
    answerResult(firstId, {{0, 0, 0}, {30, 0, 0}, {0, 0, 3}});
    EXPECT_EQ(first.lines(), (Strings{"aborted"}));
    EXPECT_TRUE(second.lines().empty());
    // The same kinds of answer, now with the current id, do get through: the progress is passed on
    // and the result ends the job.
    answerProgress(firstId + 1, 60);
    answerResult(firstId + 1, {{0, 0, 1}, {30, 0, 0}, {0, 0, 3}});
    EXPECT_EQ(second.lines(), (Strings{"progress 60", "finished"}));
    EXPECT_FALSE(design->needsRecalculation());
    runOn(m_context, [design] { design->release(); });
}

TEST_F(UepRecalculationService, theSettingsGoOutAsSplitLengthAndDensity)
{
    // The split length goes out as the first number when split is 1 and as 0 when split is 0,
    // whatever length is set: 8.0 with split 0 gives 0.000000, while 6.5 with split 1 gives
    // 6.500000. The density factor is the second number.
    struct SCase {
        std::uint8_t split;
        float splitLength;
        float density;
        std::string expected;
    };
    const std::vector<SCase> cases = {
        {0, 8.0F, 1.0F, "[0.000000,1.000000|1.500000,1.500000|4]"},
        {1, 6.5F, 1.0F, "[6.500000,1.000000|1.500000,1.500000|4]"},
        {0, 8.0F, 2.0F, "[0.000000,2.000000|1.500000,1.500000|4]"},
    };
    for (const SCase& entry : cases) {
        UEPExp::CDesign* design = makeLine(3, 10.0F);
        UEPI::CRecalculationSettings settings;
        settings.split = entry.split;
        settings.splitLength = entry.splitLength;
        settings.densityFactor = entry.density;
        settings.applied = 0;
        design->setRecalculationSettings(settings);
        design->transform(scaling(1.5, 1.5));
        CCaller caller;
        const std::int32_t id = UEPExp::CUepRecalculateStitchData::peekNextRequestId();
        recalculate(design, caller);
        EXPECT_EQ(m_processor.take(), (Strings{"request " + std::to_string(id) + entry.expected}));
        // The release reports "aborted" to the caller, so the caller object has to outlive it. It
        // does, as both belong to the same pass of the loop.
        runOn(m_context, [design] { design->release(); });
        // Releasing the design ended its request.
        EXPECT_EQ(m_processor.take(), (Strings{"abort " + std::to_string(id)}));
        EXPECT_EQ(caller.lines(), (Strings{"aborted"}));
    }
}

TEST_F(UepRecalculationService, aCollectingRequestGainsTheEntry_andNothingIsSent)
{
    UEPExp::CDesign* design = makeLine(3, 10.0F);
    design->transform(scaling(2.0, 2.0));
    auto* batch = new MSBI::CMsgEbyRecalculateStitchData();
    batch->addRef();
    // The collecting request is state shared by all services, so it is set just around the one
    // recalculation and taken back at once. Left in place, it would swallow the requests of later
    // tests.
    UEPExp::CUepRecalculateStitchData::setCollectingRequest(batch);
    CCaller caller;
    recalculate(design, caller);
    UEPExp::CUepRecalculateStitchData::setCollectingRequest(nullptr);
    EXPECT_TRUE(m_processor.take().empty());
    // ASSERT rather than EXPECT, because the next line reads the first item and needs it to be
    // there.
    ASSERT_EQ(batch->getItems().size(), 1U);
    EXPECT_EQ(batch->getItems()[0].second[0], 2.0F);
    batch->release();
    runOn(m_context, [design] { design->release(); });
    // Drops whatever the release sent; this test has no expectation about it.
    m_processor.take();
}

// The service's behaviour through its state machine: listening from its
// start, each answer taken as an event, ended once the bus let it go.
TEST_F(UepRecalculationService, theServiceListensUntilTheBusLetsItGo)
{
    UEPExp::CDesign* design = makeLine(3, 10.0F);
    design->transform(scaling(1.5, 1.5));
    CCaller caller;
    const std::int32_t id = UEPExp::CUepRecalculateStitchData::peekNextRequestId();
    recalculate(design, caller);
    answerProgress(id, 50);
    // The service belongs to the design, so this pointer must not be used after the design's
    // release below.
    UEPExp::CUepRecalculateStitchData* service = design->getRecalculationService();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->isListening());
    EXPECT_TRUE(service->isSubscribed());
    // A marker among the recorded states. It shows that Listening was entered before the release
    // and left because of it, and that the progress answer in between changed no state.
    m_recorder->note("release");
    runOn(m_context, [design] { design->release(); });
    EXPECT_EQ(m_recorder->take(), (Strings{"Service: Enter Listening", "release", "Service: Exit Listening"}));
    EXPECT_EQ(caller.lines(), (Strings{"progress 50", "aborted"}));
    m_processor.take();
}

TEST_F(UepRecalculationService, aCombinedDesignSendsOneRequest_andReportsItsDesignsAsOneJob)
{
    UEPExp::CCombinedDesign* combined = new UEPExp::CCombinedDesign();
    combined->addRef();
    combined->setRecalculationContext(m_context);
    const std::int32_t firstId = UEPExp::CUepRecalculateStitchData::peekNextRequestId();
    for (int i = 0; i < 3; ++i) {
        UEPExp::CDesign* design = makeLine(3, 10.0F);
        design->transform(scaling(1.5, 1.5));
        combined->addDesign(design, 0);
        // The combined design keeps the design alive from here on, so the reference from makeLine
        // is given back at once.
        design->release();
    }
    CCaller caller;
    runOn(m_context, [combined, &caller] { combined->recalculate(&caller); });
    const Strings sent = m_processor.take();
    ASSERT_EQ(sent.size(), 1U);
    // rfind with position 0 tests whether the text starts this way. The three ids are consecutive,
    // so finding the first at the start and the last further on shows that one message carries the
    // whole job.
    EXPECT_EQ(sent[0].rfind("request " + std::to_string(firstId) + "[", 0), 0U) << sent[0];
    EXPECT_NE(sent[0].find(" " + std::to_string(firstId + 2) + "["), std::string::npos) << sent[0];
    answerResult(firstId, {{0, 0, 1}, {30, 0, 0}, {0, 0, 3}});
    // The first design's result brings the caller no line of its own: the one line heard so far
    // comes from this progress answer.
    answerProgress(firstId + 1, 50);
    EXPECT_EQ(caller.lines(), (Strings{"progress 50"}));
    // "finished" may come just once, after the last open design has its result. Finishing two of
    // the three must not end the job.
    answerResult(firstId + 1, {{0, 0, 1}, {30, 0, 0}, {0, 0, 3}});
    answerResult(firstId + 2, {{0, 0, 1}, {30, 0, 0}, {0, 0, 3}});
    EXPECT_EQ(caller.lines(), (Strings{"progress 50", "finished"}));
    EXPECT_FALSE(combined->needsRecalculation());
    runOn(m_context, [combined] { combined->release(); });
}

// End to end through the stitch processor and the engine: a line of 10
// stitches of 2 mm scaled by 1.5 comes back as about 15 stitches of 2 mm,
// its first stitch where it was, and needs no recalculation afterwards.
TEST_F(UepRecalculationService, aScaledDesignIsRecalculatedThroughTheStitchProcessor)
{
    startProcessor();
    UEPExp::CDesign* design = makeLine(10, 20.0F);
    design->transform(scaling(1.5, 1.5));
    CCaller caller;
    recalculate(design, caller);
    // ASSERT stops the test if the processor never finishes, as the checks below need the new
    // stitches.
    ASSERT_TRUE(waitFor([&caller] { return caller.hasFinished(); }));
    settle();
    EXPECT_FALSE(design->needsRecalculation());
    std::vector<std::pair<float, float>> points;
    runOn(m_context, [design, &points] {
        // The design is walked on its context's thread, and the iterator access also ends there,
        // with the lambda. A null from next() marks the end.
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = design->getStitchIterator();
        for (UEPI::IStitchCoord* point = walk->next(); point != nullptr; point = walk->next()) {
            // The leading jump is left out, so points holds needle places alone.
            if (point->getKind() == UEPExp::kKindStitch) {
                float x = 0.0F;
                float y = 0.0F;
                point->getPosition(x, y);
                points.emplace_back(x, y);
            }
        }
    });
    // Zero-length stitches (the start and the end record) are no needle places of their own.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // The line was 10 * 20 = 200 units long and is 300 after scaling. In steps of 20 that makes 15
    // stitches, which have 16 end points including the start.
    ASSERT_EQ(points.size(), 16U);
    EXPECT_EQ(points.front(), std::make_pair(0.0F, 0.0F));
    EXPECT_EQ(points.back(), std::make_pair(300.0F, 0.0F));
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The spacing may differ by up to one unit, so the test does not depend on how the engine
        // rounds single stitches.
        EXPECT_NEAR(points[i].first - points[i - 1].first, 20.0F, 1.0F) << i;
    }
    UEPI::CDesignExtent extent;
    runOn(m_context, [design, &extent] { design->getExtent(extent, false); });
    EXPECT_EQ(extent.getLeft(), 0);
    runOn(m_context, [design] { design->release(); });
}

// A combined design holding a satin column of 20 stitches 4 mm wide, scaled
// by 2: its one request goes through the processor and the column comes back
// twice as long and wide with about twice the stitches.
TEST_F(UepRecalculationService, aCombinedDesignIsRecalculatedThroughTheStitchProcessor)
{
    startProcessor();
    auto* design = new UEPExp::CDesign(nullptr);
    auto* layer = new UEPExp::CStopLayer();
    {
        UEPExp::CStopLayer::CAppender appender(*layer);
        appender.append(new UEPExp::CStitchCoord(0.0F, 0.0F, UEPExp::kKindJump));
        for (int i = 1; i <= 20; ++i) {
            // Odd stitches go to y = 40 and even ones to y = 0, while x moves on by 2 each time.
            // After 20 stitches the column is 40 units long and 40 wide, so scaling by 2 must give
            // about 80 by 80.
            appender.append(new UEPExp::CStitchCoord(2.0F * i, (i % 2 == 1) ? 40.0F : 0.0F, UEPExp::kKindStitch));
        }
    }
    design->appendStopLayer(layer);
    UEPExp::CCombinedDesign* combined = new UEPExp::CCombinedDesign();
    combined->addRef();
    combined->addDesign(design, 0);
    // The design itself was given no context and no scaling; both are set on the combined design
    // and have to reach the design inside it.
    combined->setRecalculationContext(m_context);
    combined->transform(scaling(2.0, 2.0));
    CCaller caller;
    runOn(m_context, [combined, &caller] { combined->recalculate(&caller); });
    ASSERT_TRUE(waitFor([&caller] { return caller.hasFinished(); }));
    settle();
    std::int32_t stitches = 0;
    UEPI::CDesignExtent extent;
    runOn(m_context, [combined, &stitches, &extent] {
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk = combined->getStitchIterator();
        for (UEPI::IStitchCoord* point = walk->next(); point != nullptr; point = walk->next()) {
            stitches += (point->getKind() == UEPExp::kKindStitch) ? 1 : 0;
        }
        combined->getExtent(extent, false);
    });
    EXPECT_FALSE(combined->needsRecalculation());
    // The column started with 20 stitches, so about 40 are expected. The range leaves room for
    // what the engine adds or drops at the ends.
    EXPECT_GE(stitches, 36);
    EXPECT_LE(stitches, 46);
    EXPECT_NEAR(extent.getRight() - extent.getLeft(), 80, 2);
    EXPECT_NEAR(extent.getTop() - extent.getBottom(), 80, 2);
    runOn(m_context, [combined] { combined->release(); });
}

}  // namespace
}  // namespace uepservice
