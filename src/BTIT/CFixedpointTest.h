// The snowflake tester: answers a performance-test request with the segments of a Koch snowflake and the time it took.
#pragma once

#include "BTIT/CMsgBTITPerformancetest.h"
#include "BTIT/CMsgBTITSchneeflockenkurve.h"
#include "BTIT/ISchneeflockenkurveCB.h"

#include <memory>

namespace BTIT {

// Bound to the thread that makes it (the manager's).
class CFixedpointTest : public ISchneeflockenkurveCB,
                        public CMsgBTITSchneeflockenkurve::CMsgBTITSchneeflockenkurveSender,
                        public CMsgBTITPerformancetest::CMsgBTITPerformancetestReceiver {
public:
    // Requests deeper than this are drawn at this depth: 3 * 4^8 segments
    // are plenty, and a depth from a script must not exhaust the memory.
    static constexpr std::int32_t kMaxResolution = 8;

    void onLine(std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override;
    void onMsgBTITPerformancetest(const CMsgBTITPerformancetest& message) override;

private:
    std::unique_ptr<SegmentList> m_segments;
};

}  // namespace BTIT
