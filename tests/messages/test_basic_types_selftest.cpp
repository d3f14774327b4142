// The basic-types self test: the snowflake of the performance test and the configuration object's fixed-point value.
#include "support/MessageThreadsFixture.h"

#include "BTIT/CBasicTypesandInterfaceTest.h"
#include "BTIT/CFixedpointTest.h"
#include "BTIT/CMsgBTITPerformancetest.h"
#include "BTIT/CMsgBTITSchneeflockenkurve.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

class CResults : public BTIT::CMsgBTITSchneeflockenkurve::CMsgBTITSchneeflockenkurveReceiver {
public:
    void onMsgBTITSchneeflockenkurve(const BTIT::CMsgBTITSchneeflockenkurve& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_segments.push_back(message.getSegments());
        m_elapsed.push_back(message.getElapsedMicros());
    }
    std::vector<BTIT::SegmentList> segments()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_segments;
    }
    std::vector<std::int32_t> elapsed()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_elapsed;
    }

private:
    std::mutex m_lock;
    std::vector<BTIT::SegmentList> m_segments;
    std::vector<std::int32_t> m_elapsed;
};

class CCollector : public BTIT::ISchneeflockenkurveCB {
public:
    void onLine(std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override
    {
        lines.push_back(std::to_string(xStart) + "," + std::to_string(yStart) + "-" + std::to_string(xEnd) + "," +
                        std::to_string(yEnd));
    }
    std::vector<std::string> lines;
};

class BasicTypesSelfTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_testThread = makeOwnerThread("BTIT", 20);
        m_tester = makeOn<BTIT::CFixedpointTest>(m_testThread);
        m_results = makeOn<CResults>(makeOwnerThread("RESULTS", 15));
    }
    void TearDown() override
    {
        destroyOn(m_testThread, m_tester);
        m_results.reset();
        MessageThreadsFixture::TearDown();
    }

    OMThread* m_testThread{nullptr};
    std::unique_ptr<BTIT::CFixedpointTest> m_tester;
    std::unique_ptr<CResults> m_results;
};

TEST_F(BasicTypesSelfTest, performanceTest_answersThreeTimesFourToTheDepthSegments)
{
    BTIT::CMsgBTITPerformancetest::CMsgBTITPerformancetestSender sender;
    for (const std::int32_t resolution : {0, 1, 2}) {
        sender.sendMsgBTITPerformancetest(resolution);
        settle();
    }
    const auto segments = m_results->segments();
    ASSERT_EQ(segments.size(), 3U);
    EXPECT_EQ(segments[0].size(), 3U);
    EXPECT_EQ(segments[1].size(), 12U);
    EXPECT_EQ(segments[2].size(), 48U);
    for (const std::int32_t elapsed : m_results->elapsed()) {
        EXPECT_GE(elapsed, 0);
    }
    // Resolution 0: the three sides.
    EXPECT_EQ(segments[0][1].xStart, 20);
    EXPECT_EQ(segments[0][1].xEnd, 70);
    EXPECT_EQ(segments[0][1].yEnd, 106);
}

TEST(Schneeflockenkurve, oneLevelCutsTheSideIntoFourWithTruncatedPoints)
{
    CCollector collector;
    BTIT::drawSchneeflockenkurve(collector, 20, 20, 120, 20, 1);
    EXPECT_EQ(collector.lines, (std::vector<std::string>{"20,20-53,20", "53,20-70,48", "70,48-86,20", "86,20-120,20"}));
}

TEST(BasicTypesandInterfaceTest, piIsReadIntoItsFixedPointForm)
{
    const std::string text =
        "<root>\r\n<BTIT_CBasicTypesandInterface ID=\"1\" VERSION=\"1\">\r\n"
        "<Pi>3.14159265</Pi>\r\n</BTIT_CBasicTypesandInterface>\r\n</root>\r\n";
    BTIT::CBasicTypesandInterfaceTest configuration;
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXMLENV2ObjStreamer in(reader);
    in.streamComplexType(configuration);
    EXPECT_EQ(in.getState(), SERI::kStateGood);
    EXPECT_EQ(configuration.getPi().getRaw(), 6433);
}

}  // namespace
