#include "BTIT/CFixedpointTest.h"

#include "OSSI/CServiceFunctions.h"

#include <algorithm>
#include <utility>

namespace BTIT {

namespace {

constexpr double kSqrt3Sixth = 0.28867513459481287;

std::int32_t truncated(double value)
{
    return static_cast<std::int32_t>(value);
}

}  // namespace

void drawSchneeflockenkurve(ISchneeflockenkurveCB& callback, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                            std::int32_t y2, std::int32_t depth)
{
    while (depth > 0) {
        const std::int32_t ax = (x2 + 2 * x1) / 3;
        const std::int32_t ay = (y2 + 2 * y1) / 3;
        const std::int32_t cx = truncated((y1 - y2) * kSqrt3Sixth + (x1 + x2) / 2.0);
        const std::int32_t cy = truncated((x2 - x1) * kSqrt3Sixth + (y1 + y2) / 2.0);
        const std::int32_t bx = (x1 + 2 * x2) / 3;
        const std::int32_t by = (y1 + 2 * y2) / 3;
        drawSchneeflockenkurve(callback, x1, y1, ax, ay, depth - 1);
        drawSchneeflockenkurve(callback, ax, ay, cx, cy, depth - 1);
        drawSchneeflockenkurve(callback, cx, cy, bx, by, depth - 1);
        x1 = bx;
        y1 = by;
        --depth;
    }
    callback.onLine(x1, y1, x2, y2);
}

void CFixedpointTest::onLine(std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd)
{
    if (m_segments == nullptr) {
        m_segments = std::make_unique<SegmentList>();
    }
    m_segments->push_back(SSegment{xStart, xEnd, yStart, yEnd});
}

void CFixedpointTest::onMsgBTITPerformancetest(const CMsgBTITPerformancetest& message)
{
    const std::int32_t depth = std::min(message.getResolution(), kMaxResolution);
    std::uint64_t start = 0;
    OSSI::CServiceFunctions::getTimeStamp(start);
    drawSchneeflockenkurve(*this, 20, 20, 120, 20, depth);
    drawSchneeflockenkurve(*this, 20, 20, 70, 106, depth);
    drawSchneeflockenkurve(*this, 70, 106, 120, 20, depth);
    std::uint64_t end = 0;
    OSSI::CServiceFunctions::getTimeStamp(end);
    sendMsgBTITSchneeflockenkurve(std::move(m_segments), OSSI::CServiceFunctions::getElapsedMicros(start, end));
}

}  // namespace BTIT
