/*
 * Works out a thread tension for each stitch as it passes through the drive speed queue. Two
 * parameters, draft mode and special thread type, form the name of the strategy whose tables are
 * used. processQueue classifies one stitch as zigzag, corner or straight from its turn against the
 * stitch before, and may still correct the two stitches ahead of it. Text, direction and turn are
 * stored in the queue items, because later calls read them back, so the queue has to be processed
 * in order.
 */
#include "EMMCmd/CCalculateThreadTension.h"

#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CFSStrategyFactory.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace EMMStrategiesNG {

namespace {

constexpr double kTensionStep = 0.025;
constexpr double kDegreesPerRadian = 57.3;
constexpr double kPPrevLimit = 0.0175;
constexpr double kFilterLimit = 0.02;
constexpr const char* kStraight = "GS";
constexpr const char* kZigzag = "ZZ";
constexpr const char* kCorner = "Z";

// Rounds to the nearest multiple of the step: 0.07 / 0.025 + 0.5 is 3.3, cut to 3, which gives
// 0.075. The cast cuts towards zero, so this holds only for values that are not negative.
double quantise(double value)
{
    return static_cast<double>(static_cast<std::int64_t>(value / kTensionStep + 0.5)) * kTensionStep;
}

std::int32_t roundedLength(std::int32_t dx, std::int32_t dy)
{
    // The conversion to double comes before the multiplication, so large offsets do not overflow
    // the integer range.
    return static_cast<std::int32_t>(
        std::lround(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)));
}

// The factor at `length` on the line through (minSL, fMin), (midSL, fMid),
// (maxSL, fMax); flat outside. Bands of no width (stored data) take the
// factor of their end.
double interpolate(std::int32_t length, std::int32_t minSL, double fMin, std::int32_t midSL, double fMid,
                   std::int32_t maxSL, double fMax)
{
    if (length <= minSL) {
        return fMin;
    }
    // Example: from (10, 1.0) to (30, 0.6) a length of 20 gives 1.0 - 0.4 * 10 / 20 = 0.8. The
    // width test keeps the division away from zero.
    if (length <= midSL) {
        return midSL > minSL ? fMin + (fMid - fMin) * (length - minSL) / static_cast<double>(midSL - minSL) : fMid;
    }
    if (length <= maxSL) {
        return maxSL > midSL ? fMid + (fMax - fMid) * (length - midSL) / static_cast<double>(maxSL - midSL) : fMax;
    }
    return fMax;
}

// The effective value of a parameter as integer; false when it has none.
bool readLong(const PARI::CParameterRef& parameter, std::int32_t& value)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* effective = parameter->getValue();
    if (effective == nullptr || effective->isNull() || !effective->isScalar()) {
        return false;
    }
    value = effective->getLong();
    return true;
}

// Second half of a strategy name, put behind prefixOf: draft mode 0 with thread type 1 gives
// "KroeteMitMetallicFaden". The stored strategies must carry exactly these names to be found.
std::string suffixOf(std::int32_t threadType)
{
    return threadType <= 0 ? "MitStdFaden" : "MitMetallicFaden";
}

std::string prefixOf(std::int32_t draftMode)
{
    return draftMode != 0 ? "Hase" : "Kroete";
}

}  // namespace

CCalculateThreadTension::CCalculateThreadTension()
{
    // Both parameters are needed, since a change of either one selects another strategy.
    setListening(kEnableDraftModeId, true);
    setListening(kSpecialThreadTypeId, true);
}

CCalculateThreadTension::~CCalculateThreadTension() = default;

TCSI::CTraceChannel& CCalculateThreadTension::traceChannel()
{
    static TCSI::CTraceChannel channel("EMMCmdNG_CalculateThreadTension", TCSI::kWarning);
    return channel;
}

SERI::IInputStreamer& CCalculateThreadTension::read(SERI::IInputStreamer& in)
{
    // m_selected points into m_strategies without owning anything, so it is cleared before the
    // strategies are deleted.
    m_selected = nullptr;
    m_missingReported = false;
    m_strategies.clear();
    SERI::IInputStreamer& result = SERI::IComplexType::read(in);
    // The zigzag branch divides by this range, so stored data must not leave it below 1.
    m_zzRange = std::max(m_zzRange, 1);
    selectStrategy(kDefaultStrategy);
    return result;
}

void CCalculateThreadTension::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EnableOfsStrategy", m_enableOfsStrategy));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EnablePPrevReduction", m_enablePPrevReduction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_Range", m_gsRange));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_BastingFac", m_gsBastingFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_StartHighAngle", m_gsStartHighAngle));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_EndHighAngle", m_gsEndHighAngle));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_Range", m_zzRange));
    SERI::CComplexCollection<Strategies> strategies("ThreadTensionStrategy", m_strategies,
                                                    &CFSStrategyFactory::getInstance());
    context.streamCollection(strategies);
}

// When no strategy has the name, the earlier selection stays in force and false is returned.
bool CCalculateThreadTension::selectStrategy(const std::string& name)
{
    for (const auto& strategy : m_strategies) {
        if (strategy != nullptr && strategy->getStrategyName() == name) {
            m_selected = strategy.get();
            m_missingReported = false;
            return true;
        }
    }
    return false;
}

void CCalculateThreadTension::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull()) {
        return;
    }
    std::int32_t value = 0;
    if (!readLong(parameter, value)) {
        return;
    }
    std::string name;
    std::int32_t other = 0;
    if (parameter->getId() == kEnableDraftModeId) {
        name = prefixOf(value);
        // The message carries only the parameter that changed; the other half of the name is read
        // from its current value. Draft mode turning 1 while the thread type is 0 gives
        // "HaseMitStdFaden".
        if (readLong(PARI::getParameter(kSpecialThreadTypeId), other)) {
            name += suffixOf(other);
        }
    } else if (parameter->getId() == kSpecialThreadTypeId) {
        if (readLong(PARI::getParameter(kEnableDraftModeId), other)) {
            name = prefixOf(other) + suffixOf(value);
        }
    } else {
        return;
    }
    selectStrategy(name);
}

const CThreadTensionStrategyConfig* CCalculateThreadTension::config()
{
    if (m_selected != nullptr) {
        return &m_selected->getConfig();
    }
    // Reported once, not for every stitch; a successful selection or a new read arms the report
    // again.
    if (!m_missingReported) {
        m_missingReported = true;
        TCSI::trace(traceChannel(), TCSI::kError, TCSI::kDefault,
                    "No thread tension strategy selected: the tensions stay as they are");
    }
    return nullptr;
}

double CCalculateThreadTension::getReleaseAngle(std::int32_t stitchLength)
{
    const CThreadTensionStrategyConfig* tables = config();
    // 0.0 is the answer while no strategy is selected.
    return tables != nullptr ? tables->getReleaseAngle(stitchLength) : 0.0;
}

double CCalculateThreadTension::getThreadUsage(std::int32_t stitchLength)
{
    const CThreadTensionStrategyConfig* tables = config();
    return tables != nullptr ? tables->getThreadUsage(stitchLength) : 0.0;
}

double CCalculateThreadTension::straightTension(const CThreadTensionStrategyConfig& c, std::int32_t length, bool high,
                                                double base) const
{
    double factor = 0.0;
    // Basting takes its fixed factor whatever the length and direction of the stitch.
    if (EMMCmd::CDesignParameters::isBastingRequested()) {
        factor = m_gsBastingFac;
    } else if (high) {
        factor =
            interpolate(length, c.gsMinSL, c.gsMinSLHighFac, c.gsMidSL, c.gsMidSLHighFac, c.gsMaxSL, c.gsMaxSLHighFac);
    } else {
        factor = interpolate(length, c.gsMinSL, c.gsMinSLFac, c.gsMidSL, c.gsMidSLFac, c.gsMaxSL, c.gsMaxSLFac);
    }
    // The result does not fall below gsOFSMin, or below the base when that is smaller. With base
    // 0.3, factor 0.2 and minimum 0.1, the product 0.06 becomes 0.05 and is lifted to 0.1.
    return std::max(std::min(base, c.gsOFSMin), quantise(factor * base));
}

double CCalculateThreadTension::zigzagTension(const CThreadTensionStrategyConfig& c, std::int32_t length,
                                              double base) const
{
    const double factor =
        interpolate(length, c.zzMinSL, c.zzMinSLFac, c.zzMidSL, c.zzMidSLFac, c.zzMaxSL, c.zzMaxSLFac);
    return std::max(std::min(base, c.zzOFSMin), quantise(factor * base));
}

// Takes the direction counted from 0 to 360 degrees, not the signed form stored in the items.
// Equal limits switch the sector off.
bool CCalculateThreadTension::isInHighSector(std::int32_t direction) const
{
    if (m_gsStartHighAngle == m_gsEndHighAngle) {
        return false;
    }
    if (m_gsStartHighAngle < m_gsEndHighAngle) {
        return direction >= m_gsStartHighAngle && direction <= m_gsEndHighAngle;
    }
    // The sector runs through 0 here: from 315 to 45 it holds 350 and 20 but not 90.
    return direction >= m_gsStartHighAngle || direction <= m_gsEndHighAngle;
}

// Sets the tension of the classified item and may revise the two items before it; item 0 is only
// read. With too short a queue or no strategy the items stay untouched.
void CCalculateThreadTension::processQueue(EMMCmd::CDriveSpeedQueue& queue)
{
    if (queue.size() < kMinQueueSize) {
        return;
    }
    const CThreadTensionStrategyConfig* tables = config();
    if (tables == nullptr) {
        return;
    }
    const CThreadTensionStrategyConfig& c = *tables;
    EMMCmd::CDriveSpeedItem& item0 = *queue[0];
    EMMCmd::CDriveSpeedItem& item1 = *queue[1];
    EMMCmd::CDriveSpeedItem& item2 = *queue[2];
    EMMCmd::CDriveSpeedItem& item3 = *queue[kClassifiedItem];
    const double base = EMMCmd::CDesignParameters::getThreadTensionSum();

    // 1. Length and direction of the stitch classified.
    const std::int32_t dx = item3.getOffsetX();
    const std::int32_t dy = item3.getOffsetY();
    std::int32_t len3 = roundedLength(dx, dy);
    double angle = 0.0;
    // Handled apart because the quotient below would divide by zero. A stitch without any offset
    // lands here too and counts as 90 degrees.
    if (dx == 0) {
        angle = dy < 0 ? -std::numbers::pi / 2.0 : std::numbers::pi / 2.0;
    } else {
        // The arc tangent covers only the right half plane, so half a turn is added when dx is
        // negative: (-10, 10) gives -45 + 180 = 135 degrees.
        angle = std::atan(static_cast<double>(dy) / dx) + (dx < 0 ? std::numbers::pi : 0.0);
    }
    if (angle < 0.0) {
        angle += 2.0 * std::numbers::pi;
    }
    const auto direction = static_cast<std::int32_t>(angle * kDegreesPerRadian);
    // Brought to the range -179 to 180, the form kept in the item: 270 becomes -90.
    const std::int32_t signedDirection = direction <= 180 ? direction : direction - 360;
    std::int32_t change = std::abs(signedDirection - item2.getAuxValue1());
    // Takes the shorter way round: from 170 to -170 the difference of 340 is a turn of 20 degrees.
    if (change > 180) {
        change = 360 - change;
    }

    // 2. The tensions already given.
    const double t0 = item0.getThreadTension();
    double t1 = item1.getThreadTension();
    double t2 = item2.getThreadTension();
    double t3 = 0.0;
    // The turn stored for the previous stitch when it was the one classified.
    const std::int32_t change2 = item2.getAuxValue2();

    if (change2 > c.zMinAngle && change > c.zMinAngle) {
        // 3. Zigzag: two sharp turns in a row.
        const std::size_t range = static_cast<std::size_t>(std::max(m_zzRange, 1));
        std::int64_t sum = 0;
        for (std::size_t i = kClassifiedItem; i < queue.size() && i < kClassifiedItem + range; ++i) {
            sum += queue[i]->getStitchLength();
        }
        len3 = static_cast<std::int32_t>(std::lround(static_cast<double>(sum) / static_cast<double>(range)));
        t3 = zigzagTension(c, len3, base);
        // The first sharp turn had made the previous stitch a corner; the second one shows a
        // zigzag, so its reduced corner tension is replaced.
        if (item2.getText() == kCorner) {
            t2 = t3;
        }
        item3.setText(kZigzag);
    } else if (change > c.zMinLowAngle) {
        // 4. Corner.
        double firstReduction = c.prevLowReduction;
        double secondReduction = c.thisLowReduction;
        std::int32_t len2 = item2.getStitchLength();
        // Two mild turns in a row can also add up to a sharp corner: with limits of 30 and 60,
        // turns of 30 and then 35 make 65. This is left out when one of the two items before is a
        // corner already.
        if (change > c.zMinAngle ||
            (change + change2 > c.zMinAngle && item2.getText() != kCorner && item1.getText() != kCorner)) {
            firstReduction = c.prevReduction;
            secondReduction = c.thisReduction;
            // Taken from the offsets, because the stored length of an item classified as zigzag is
            // an average and not its own.
            len2 = roundedLength(item2.getOffsetX(), item2.getOffsetY());
        }
        // Recalculated by its class, which drops any smoothing or adjustment made earlier. An item
        // marked as corner keeps its tension. Rounding again is needed because the minimum inside
        // the calculation may lie off the step grid.
        if (item1.getText() == kStraight) {
            t1 = quantise(straightTension(c, item1.getStitchLength(), false, base));
        } else if (item1.getText() == kZigzag) {
            t1 = quantise(zigzagTension(c, item1.getStitchLength(), base));
        }
        // The reduction is applied after the minimum inside straightTension, so the minimum has to
        // be enforced once more.
        t2 = std::max(c.gsOFSMin, quantise(straightTension(c, len2, false, base) * firstReduction));
        // Softens the step into the corner: with t0 and t1 at 0.3 and t2 at 0.1, t1 becomes 0.2.
        // The limit lies below one tension step, so a difference of a single step is enough.
        if (m_enablePPrevReduction && std::fabs(t2 - t1) > kPPrevLimit) {
            t1 = quantise((t2 + t0) * 0.5);
        }
        t3 = std::max(c.gsOFSMin, quantise(straightTension(c, len3, false, base) * secondReduction));
        item2.setText(kCorner);
        item3.setText(kCorner);
    } else {
        // 5. Straight run: the longest stitch ahead decides.
        const std::size_t range = static_cast<std::size_t>(std::max(m_gsRange, 1));
        std::int32_t longest = 0;
        // Ends at the last item when fewer stitches than the range are queued.
        for (std::size_t i = kClassifiedItem; i < queue.size() && i < kClassifiedItem + range; ++i) {
            longest = std::max(longest, queue[i]->getStitchLength());
        }
        t3 = straightTension(c, longest, isInHighSector(direction), base);
        item3.setText(kStraight);
    }

    // 6. A single outlier between equal neighbours is smoothed.
    if (c.singleFilter && item2.getText() != kCorner && std::fabs(t1 - t3) < kFilterLimit &&
        std::fabs(t3 - t2) > kFilterLimit) {
        t2 = t1;
    }

    // 7.
    item1.setThreadTension(t1);
    item2.setThreadTension(t2);
    item3.setThreadTension(t3);
    // For a zigzag this replaces the stitch's own length by the average, which later calls then
    // use for this item.
    item3.setStitchLength(len3);
    // Read back as the previous direction and turn once this item stands at place 2.
    item3.setAuxValue1(signedDirection);
    item3.setAuxValue2(change);
}

}  // namespace EMMStrategiesNG
