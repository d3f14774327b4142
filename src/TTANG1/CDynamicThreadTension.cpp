/*
 * Adds an offset to the requested thread tension that follows the stitch widths and the speed.
 * Position messages store the last, actual and next needle positions; the calculation window turns
 * them into m_tensionOffset, and the adjustment window combines that with the speed terms and
 * hands it to the handler. The adjustment window also needs a minimum time for the steppers. It
 * comes from the largest stroke or from the sequence check before a start, and calculate raises it
 * when a stitch needs longer.
 */
#include "TTANG1/CDynamicThreadTension.h"

#include "TTANG1/CDynamicFFX.h"
#include "TTANG1/CDynamicNBCFFX.h"
#include "TTANG1/CDynamicNBCNPX.h"
#include "TTANG1/CDynamicSequenceCheck.h"
#include "TTANG1/CDynamicSnapshotClient.h"
#include "TTANG1/CDynamicTensionRow.h"
#include "TTANG1/CStitchArrangementConfig.h"
#include "TTANG1/CTTAHandler.h"
#include "TTANG1/CTwoPointLinearEquation.h"
#include "TTANG1/DynamicPositions.h"
#include "TTANG1/DynamicTensionTrace.h"
#include "TTANG1/TensionParameters.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/IOSServiceMGR.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "UMSI/CMsgUMSDriveState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

namespace TTANG1 {

namespace {

constexpr std::int32_t kParamCurrentSpeed = 158;             // VXK_CURRENT_SPEED
constexpr std::int32_t kParamDisableStrategies = 672;        // SRC_TTA_DISABLE_DYNAMIC_STRATEGIES
constexpr std::int32_t kParamOffsetTrace = 690;              // SRC_TTA_DYNAMIC_OFFSET_TRACE
constexpr std::int32_t kParamOffsetTraceEnable = 691;        // SRC_TTA_DYNAMIC_OFFSET_TRACE_ENABLE
constexpr std::int32_t kParamPatternRecognitionTrace = 694;  // SRC_TTA_PATTERN_RECOGNITION_TRACE
// Change requests for these ids are answered here: the tension is applied again and the change is
// announced. The constructor registers them and the destructor withdraws them.
constexpr std::int32_t kServedIds[] = {kParamThreadTension, kParamHighestStepsOffset, kParamHigherStepsOffset,
                                       kParamLowerStepsOffset};
constexpr std::int32_t kListenedIds[] = {kParamMinTension, kParamUseDynamicTension, kParamDisableStrategies,
                                         kParamOffsetTraceEnable};
// Only the low seven bits of parameter 672 count as switches; a value of 0xFF is kept as 0x7F.
constexpr std::uint32_t kDisableMask = 0x7FU;

void traceAt(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(dynamicTensionChannel(), level)) {
        TCSI::trace(dynamicTensionChannel(), level, TCSI::kDefault, text);
    }
}

// mm as 1/1000 mm, truncated; values from outside beyond 32 bits are held
// at the ends, and what is no number counts as 0.
std::int32_t toPosition(double mm)
{
    // Truncation goes towards zero on both sides: 1.2345 mm gives 1234 and -1.2345 mm gives -1234.
    const double scaled = std::trunc(mm * CDynamicThreadTension::kPositionScale);
    if (std::isnan(scaled)) {
        return 0;
    }
    // The limits must be applied before the cast, since converting a double outside the 32-bit
    // range is undefined in C++.
    return static_cast<std::int32_t>(std::clamp(scaled, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::int32_t direction(std::int64_t from, std::int64_t to)
{
    // Compares instead of subtracting, so positions far apart cannot overflow.
    return to > from ? 1 : (to < from ? -1 : 0);
}

bool isServed(std::int32_t id)
{
    return std::find(std::begin(kServedIds), std::end(kServedIds), id) != std::end(kServedIds);
}

// Null when there is no such input; getSpeed then falls back to the speed parameter.
IOPI::IDigitalInput* openSpeedInput()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(CDynamicThreadTension::kSpeedInputName)) {
        return nullptr;
    }
    IOPI::IDigitalInput* input = IOPI::toDigitalInput(points->getIOPoint(CDynamicThreadTension::kSpeedInputName));
    if (input != nullptr) {
        input->open();
    }
    return input;
}

}  // namespace

// The snapshot client gets the raw pointer of the sequence check. Members are initialised in the
// order the class declares them, so m_check has to be declared ahead of m_client. The check in
// turn holds a reference to this object and uses it as its pattern.
CDynamicThreadTension::CDynamicThreadTension(CTTAHandler* handler)
    : m_handler(handler),
      m_ffx(std::make_unique<CDynamicFFX>()),
      m_speedOffset(std::make_unique<CDynamicSpeedOffset>()),
      m_speedFactor(std::make_unique<CDynamicSpeedFactor>()),
      m_workingPoint(std::make_unique<CDynamicWorkingPoint>()),
      m_lmrOffset(std::make_unique<CDynamicLMROffset>()),
      m_nbcFfx(std::make_unique<CDynamicNBCFFX>()),
      m_nbcNpx(std::make_unique<CDynamicNBCNPX>()),
      m_speedInput(openSpeedInput()),
      m_traceOffset(new PARI::CParameter(static_cast<std::uint16_t>(kParamOffsetTrace), new PARI::CVariant(0.0F),
                                         new PARI::CVariant(-1.0F), new PARI::CVariant(1.0F))),
      m_tracePattern(new PARI::CParameter(static_cast<std::uint16_t>(kParamPatternRecognitionTrace),
                                          new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{0}),
                                          new PARI::CVariant(std::int32_t{93}))),
      m_check(std::make_unique<CDynamicSequenceCheck>(*this)),
      m_client(std::make_unique<CDynamicSnapshotClient>(m_check.get()))
{
    for (const std::int32_t id : kServedIds) {
        setServing(id, true);
    }
    for (const std::int32_t id : kListenedIds) {
        setListening(id, true);
    }
}

CDynamicThreadTension::~CDynamicThreadTension()
{
    // The vote before a start is registered only once a configuration has enabled the dynamic
    // tension, so it is withdrawn only in that case.
    if (m_voting) {
        unregisterImmediatelyBeforeStart();
    }
    for (const std::int32_t id : kServedIds) {
        setServing(id, false);
    }
}

void CDynamicThreadTension::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Enable", m_enable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("MaxOffset", m_maxOffset));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("MinOffset", m_minOffset));
    // The strategy objects are dereferenced here without a test: they exist from construction on
    // and have to stay in place, while only their contents are streamed.
    context.streamComplexAttribute(SERI::CComplexAttribute("FFX", *m_ffx));
    context.streamComplexAttribute(SERI::CComplexAttribute("SpeedOffset", *m_speedOffset));
    context.streamComplexAttribute(SERI::CComplexAttribute("SpeedFactor", *m_speedFactor));
    context.streamComplexAttribute(SERI::CComplexAttribute("WorkingPoint", *m_workingPoint));
    context.streamComplexAttribute(SERI::CComplexAttribute("LMROffset", *m_lmrOffset));
    context.streamComplexAttribute(SERI::CComplexAttribute("NBCFFX", *m_nbcFfx));
    context.streamComplexAttribute(SERI::CComplexAttribute("NBCNPX", *m_nbcNpx));
    // Both collections get this object as the factory for their elements, so a new element class
    // also needs a branch in create.
    context.streamCollection(SERI::CComplexCollection("DynamicTensionTable", m_rows, this));
    context.streamCollection(SERI::CComplexCollection("StitchArrangement", m_arrangements, this));
}

// Makes an empty element from its class name, to be filled by streaming. Null or an unknown name
// gives null; the new object is not kept here.
SERI::IComplexType* CDynamicThreadTension::create(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    if (std::strcmp(className, CDynamicTensionRow::kClassName) == 0) {
        return new CDynamicTensionRow();
    }
    if (std::strcmp(className, CStitchArrangementConfig::kClassName) == 0) {
        return new CStitchArrangementConfig();
    }
    return nullptr;
}

bool CDynamicThreadTension::readConfiguration()
{
    // Emptied first, so that rows of an earlier configuration do not survive a load that fails.
    m_rows.clear();
    m_arrangements.clear();
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        traceAt(TCSI::kWarning, std::string("Configuration \"") + kClassName +
                                    "\" could not be read: the tension has no dynamic offset");
    }
    // Runs after a failed load too, so the table is rebuilt from whatever rows there are.
    takeConfiguration();
    return true;
}

// Turns the streamed values into what the calculation uses, so it has to run after each load. The
// strategies take over their own values, and the rows become the sorted lookup table.
void CDynamicThreadTension::takeConfiguration()
{
    m_speedOffset->takeConfiguration();
    m_speedFactor->takeConfiguration();
    m_workingPoint->takeConfiguration();
    m_lmrOffset->takeConfiguration();
    std::vector<std::pair<double, double>> rows;
    rows.reserve(m_rows.size());
    for (const auto& row : m_rows) {
        rows.emplace_back(row->getStitchWidthDiff(), row->getTensionOffset());
    }
    // A refused table stays empty, and lookupOffset then gives 0 for each width difference; the
    // other parts of the configuration still apply.
    if (!m_table.build(rows)) {
        const std::string fault =
            rows.size() > CDynamicTensionTable::kMaxRows
                ? std::to_string(rows.size()) + " rows, more than " + std::to_string(CDynamicTensionTable::kMaxRows)
                : "a value that is no number";
        TCSI::trace(dynamicTensionChannel(), TCSI::kError, TCSI::kDefault,
                    "DynamicTensionTable has " + fault + ": the table is left out");
    }
    if (m_enable) {
        // Without a minimal time of their own: even 1 µs makes the main
        // drive limit the shaft's speed. The adjustment window gets its time
        // from `setMinWindowTime` and the largest stroke.
        registerWindow(kAdjustmentWindow, 0);
        registerWindow(kCalculationWindow, 0);
        m_ffx->attach();
        // Keeps a second configuration from registering the vote again.
        if (!m_voting) {
            registerImmediatelyBeforeStart();
            m_voting = true;
        }
    } else {
        // Without the position messages nothing new arrives to calculate from. A vote registered
        // earlier remains, and onMsgUMSImmediatelyBeforeStart then confirms without a check.
        CMsgNPXMoveToPositionMmReceiver::detach();
        CMsgNPXSetMaxTraversingRangeMmReceiver::detach();
        m_ffx->detach();
    }
}

bool CDynamicThreadTension::isActive() const
{
    bool useDynamic = false;
    // Needs both the configuration and the parameter; a parameter that cannot be read counts as
    // off.
    return m_enable && readParameter(kParamUseDynamicTension, useDynamic) && useDynamic;
}

void CDynamicThreadTension::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& request = message.getParameter();
    if (request.isNull() || !isServed(request->getId())) {
        return;
    }
    // Only the tension parameter changes the requested value. The step offsets, and a request
    // without a number, keep it but still lead to a new setting and an answer.
    if (request->getId() == kParamThreadTension && PARI::isParameterValueSet(request) && request->hasNumericValue()) {
        m_requestedTension = request->getValue()->getDouble();
    }
    applyTension();
    sendMsgPARParameterChanged(request);
}

void CDynamicThreadTension::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull()) {
        return;
    }
    const PARI::CVariant* value = PARI::isParameterValueSet(parameter) ? parameter->getValue() : nullptr;
    const bool scalar = value != nullptr && value->isScalar();
    switch (parameter->getId()) {
    case kParamUseDynamicTension:
        if (scalar && value->getBool()) {
            // Starts with the handler's time for a tension change of 0, until a stroke, a check or
            // a stitch gives a longer one.
            m_minWindowTime = m_handler != nullptr ? m_handler->getTraversingTimeForTension(0.0) : 0;
            sendAdjustmentMinTime(m_minWindowTime);
        } else {
            sendAdjustmentMinTime(0);
        }
        applyTension();
        break;
    case kParamDisableStrategies:
        // A value that is missing or no scalar clears the switches, which turns all strategies on
        // again.
        m_disableBits = scalar ? static_cast<std::uint32_t>(value->getLong()) & kDisableMask : 0;
        applyTension();
        break;
    case kParamOffsetTraceEnable:
        m_trace = scalar && value->getBool();
        break;
    default:
        break;
    }
}

void CDynamicThreadTension::sendAdjustmentMinTime(std::int32_t time)
{
    // A negative time is raised to 0 first: cast directly, -1 would become 4294967295.
    sendMsgUMSPositionSetMinWindowTime(static_cast<std::uint32_t>(std::max(time, 0)), kAdjustmentWindow);
}

void CDynamicThreadTension::onMsgNPXMoveToPositionMm(const NPXI::CMsgNPXMoveToPositionMm& message)
{
    m_actual = message.getMm();
    float last = 0.0F;
    float next = 0.0F;
    // Both neighbours are needed. If one is missing, the stored pair stays as it was and calculate
    // sets the offset to 0.
    if (message.getLastMm(last) && message.getNextMm(next)) {
        m_last = last;
        m_next = next;
        m_positionsValid = true;
    } else {
        m_positionsValid = false;
    }
    if (UMSI::CMsgUMSDriveState::getLastDriveState() == 0) {
        // Remembered for the next calculation that finds an arrangement, as the message itself
        // does not touch the minimum time.
        m_resetPending = true;
    }
}

void CDynamicThreadTension::onMsgNPXSetMaxTraversingRangeMm(const NPXI::CMsgNPXSetMaxTraversingRangeMm& message)
{
    float lower = 0.0F;
    float upper = 0.0F;
    message.getBounds(lower, upper);
    onMaxStroke(lower, upper, message.getMaxStroke());
}

// Estimates the largest tension change the announced stroke can cause and takes the stepper time
// for it as the minimum time of the adjustment window.
void CDynamicThreadTension::onMaxStroke(double lower, double upper, double maxStroke)
{
    const bool active = isActive();
    if (active) {
        const double stroke = maxStroke + m_ffx->getScaledStroke();
        const double a = lookupOffset(stroke) * m_arrangementFactor;
        const double b = lookupOffset(-stroke) * m_arrangementFactor;
        // The table need not be symmetric, so the stroke is looked up in both directions. Offsets
        // of 0.3 and -0.5 give 0.5; an LMR difference of 0.1 makes 0.6, and a limit of 0.4 holds
        // it at 0.4.
        double largest = std::max(std::fabs(a), std::fabs(b));
        if (!isDisabled(kNoLMRTerm)) {
            largest += m_lmrOffset->getOffsetDifference(lower, upper);
        }
        largest = std::min(largest, getOffsetLimit());
        m_minWindowTime = m_handler != nullptr ? m_handler->getTraversingTimeForTension(largest) : 0;
        m_referenceMinWindowTime = m_minWindowTime;
    }
    sendAdjustmentMinTime(active ? m_minWindowTime : 0);
}

void CDynamicThreadTension::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    // Leaving a window is ignored, and so are both windows while the dynamic tension is off.
    // Entering the calculation window prepares the offset; entering the adjustment window uses the
    // one calculated last.
    if (!message.getInWindow() || !isActive()) {
        return;
    }
    const std::string& name = message.getWindowName();
    const bool calculation = name == kCalculationWindow;
    if (!calculation && name != kAdjustmentWindow) {
        return;
    }
    std::uint64_t begin = 0;
    OSSI::getTimeStamp(begin);
    if (calculation) {
        calculate();
    } else {
        applyTension();
    }
    std::uint64_t end = 0;
    OSSI::getTimeStamp(end);
    traceAt(TCSI::kInfo, std::string(calculation ? "CalculationTime: " : "SetTensionTime: ") +
                             std::to_string(OSSI::getElapsedMicros(begin, end)) + "us");
}

void CDynamicThreadTension::onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& /*message*/)
{
    if (isActive()) {
        // The factor later scales the offsets in onMaxStroke. It is set, together with the minimum
        // time, before the confirmation goes out.
        m_arrangementFactor = getUseOffset(m_check->checkSequence());
    }
    confirmImmediatelyBeforeStart();
}

// Builds one lateral position per stitch from a needle part and a feed part, each corrected on its
// own, and derives the new tension offset from the four sums.
void CDynamicThreadTension::calculate()
{
    if (!m_positionsValid) {
        m_tensionOffset = 0.0;
        return;
    }
    std::int32_t actual = toPosition(m_actual);
    std::int32_t last = toPosition(m_last);
    std::int32_t next = toPosition(m_next);
    std::int32_t old = toPosition(m_old);
    const bool plainFeed = isDisabled(kNoClutchCorrections);
    if (!plainFeed) {
        // Runs ahead of the switch below, so the remembered positions keep following the real
        // needle even while its movement is left out.
        m_nbcNpx->correct(actual, next, last, old);
    }
    if (isDisabled(kSameNeedlePositions)) {
        // Four equal positions cancel the needle's movement; what remains is the feed part.
        last = next = old = actual;
    }
    std::int32_t feedActual = 0;
    std::int32_t feedLast = 0;
    std::int32_t feedNext = 0;
    std::int32_t feedOld = 0;
    if (!isDisabled(kNoFeedPart)) {
        feedActual = toPosition(m_ffx->getScaledActual());
        feedLast = toPosition(m_ffx->getScaledLast());
        feedNext = toPosition(m_ffx->getScaledNext());
        feedOld = toPosition(m_ffx->getScaledOld());
    }
    if (!plainFeed) {
        // Called with zeros when the feed part is switched off, so its history goes on stitch by
        // stitch.
        m_nbcFfx->correct(feedActual, feedNext, feedLast, feedOld);
    }
    actual = addPositions(actual, feedActual);
    last = addPositions(last, feedLast);
    next = addPositions(next, feedNext);
    old = addPositions(old, feedOld);

    std::int32_t time = 0;
    // m_tensionOffset goes in as the previous stitch's offset and comes back as the new one;
    // `time` is what the change between them takes.
    const std::int32_t arrangement = computeOffset(time, m_tensionOffset, last, actual, next, old);
    if (m_trace) {
        publishTrace(m_tracePattern, arrangement);
    }
    if (arrangement != 0) {
        // The stitch that clears a pending reset does not raise the minimum time. Otherwise a
        // longer need is taken over at once: with 800 set and 950 needed, 950 is sent and the
        // factor follows the arrangement found.
        if (m_resetPending) {
            m_resetPending = false;
            if (m_referenceMinWindowTime < m_minWindowTime) {
                m_minWindowTime = m_referenceMinWindowTime;
            }
        } else if (m_minWindowTime < time) {
            std::ostringstream text;
            text << "Mintime Changed! Set MinWindowTime to " << time << " myTensionOffset " << m_tensionOffset;
            traceAt(TCSI::kWarning, text.str());
            setMinWindowTime(time);
            m_arrangementFactor = getUseOffset(arrangement);
        }
    }
    // Takes the uncorrected position in mm, because the next calculation corrects it again. It
    // relies on one calculation per stitch.
    m_old = m_last;
}

// Serves both calculate and the sequence check, so it keeps no result in members; everything
// passes through the arguments.
std::int32_t CDynamicThreadTension::computeOffset(std::int32_t& time, double& offset, std::int32_t last,
                                                  std::int32_t actual, std::int32_t next, std::int32_t old)
{
    // Saved first, because getTableOffset clears `offset`. An offset going from 0.2 to -0.1 asks
    // for the time of -0.3.
    const double incoming = offset;
    time = 0;
    if (TCSI::isTraceLevelEnabled(dynamicTensionChannel(), TCSI::kInfo)) {
        traceAt(TCSI::kInfo, "Sequence: Actual: " + std::to_string(actual) + "       Next: " + std::to_string(next) +
                                 " Last: " + std::to_string(last) + " Old: " + std::to_string(old));
    }
    const std::int32_t arrangement = getTableOffset(offset, last, actual, next, old);
    if (arrangement != 0 && m_handler != nullptr) {
        time = m_handler->getTraversingTimeForTension(offset - incoming);
    }
    return arrangement;
}

std::int32_t CDynamicThreadTension::getTableOffset(double& offset, std::int32_t last, std::int32_t actual,
                                                   std::int32_t next, std::int32_t old)
{
    offset = 0.0;
    double scale = 0.0;
    const std::int32_t arrangement = findArrangement(scale, last, actual, next, old);
    if (arrangement == 0) {
        return 0;
    }
    // The difference of two 32-bit positions can need 33 bits, hence the wider type.
    const std::int64_t toNext = std::int64_t{next} - actual;
    const std::int64_t fromLast = std::int64_t{actual} - last;
    std::int64_t difference = toNext;
    // The larger movement decides, and the one to the next stitch wins a tie. Last 0, actual 3000
    // and next 4000 give 3000, looked up as 3 mm. When last, actual and next are equal, the
    // movement before them counts: old 1000 and the others 3000 give 2 mm.
    if (std::llabs(toNext) < std::llabs(fromLast) || next == actual) {
        difference = actual == last ? std::int64_t{last} - old : fromLast;
    }
    offset = lookupOffset(static_cast<double>(difference) / kPositionScale) * scale;
    offset = std::min(offset, getOffsetLimit());
    return arrangement;
}

// Reduces the four positions to three directions and returns the number of the first configured
// arrangement that matches, so the order of the configuration matters. Number 0 means no match,
// which is why entries with that number are passed over; `scale` is then left untouched.
std::int32_t CDynamicThreadTension::findArrangement(double& scale, std::int32_t last, std::int32_t actual,
                                                    std::int32_t next, std::int32_t old)
{
    // Last and next are seen from the actual stitch, old from the last one. Old 0, last 3000,
    // actual 0 and next 3000 give 1 for last, 1 for next and -1 for old.
    const std::int32_t lastDirection = direction(actual, last);
    const std::int32_t nextDirection = direction(actual, next);
    const std::int32_t oldDirection = direction(last, old);
    for (const auto& arrangement : m_arrangements) {
        if (arrangement->getNr() == 0 || !arrangement->matches(lastDirection, nextDirection, oldDirection)) {
            continue;
        }
        scale = arrangement->getUseOffset();
        if (TCSI::isTraceLevelEnabled(dynamicTensionChannel(), TCSI::kInfo)) {
            std::ostringstream text;
            text << "Arrangement: " << oldDirection << " " << lastDirection << " 0 " << nextDirection
                 << " , UseOffset: " << scale;
            traceAt(TCSI::kInfo, text.str());
        }
        return arrangement->getNr();
    }
    return 0;
}

// Called by the sequence check and by calculate. The time is kept even while the dynamic tension
// is off, but 0 is sent then, so the window demands no time.
void CDynamicThreadTension::setMinWindowTime(std::int32_t time)
{
    m_minWindowTime = time;
    m_referenceMinWindowTime = time;
    traceAt(TCSI::kInfo, "SetMinWindowTime " + std::to_string(time));
    sendAdjustmentMinTime(isActive() ? time : 0);
}

// Sends the requested tension with the current offset to the handler. When the dynamic tension is
// off the offset is 0, which also takes back an earlier one.
void CDynamicThreadTension::applyTension()
{
    const double tension = m_requestedTension;
    double offset = 0.0;
    if (isActive()) {
        const double speed = getSpeed();
        const double workingPoint = isDisabled(kNoWorkingPoint) ? 1.0 : m_workingPoint->getValue(tension);
        // Has to come before getValue, so that the speed factor is read with the scale of the
        // present tension.
        m_speedFactor->rescale(workingPoint);
        const double factor = isDisabled(kNoSpeedFactor) ? 1.0 : m_speedFactor->getValue(speed);
        const double speedOffset = isDisabled(kNoSpeedOffset) ? 0.0 : m_speedOffset->getValue(speed);
        // The factor stretches only the stitch offset, while the speed offset is added as it is:
        // 1.5 * 0.2 + 0.1 gives 0.4.
        const double shifted = factor * m_tensionOffset + speedOffset;
        // Holds the sum between the configured ends; a result that is no number fails both
        // comparisons and ends as m_minOffset.
        offset = shifted > m_maxOffset ? m_maxOffset : std::max(m_minOffset, shifted);
    }
    if (m_trace) {
        publishTrace(m_traceOffset, offset);
    }
    // A refused setting is only traced; the next adjustment window or parameter message sets the
    // tension again.
    if (m_handler != nullptr && !m_handler->setTension(tension, offset)) {
        traceAt(TCSI::kInfo, "Stepper are already Moving at setTension or stepper parameters not set at all");
    }
}

double CDynamicThreadTension::getSpeed() const
{
    std::int32_t value = 0;
    // The input is asked first and the parameter only if that fails; with neither, the speed
    // counts as 0.
    if (m_speedInput != nullptr && m_speedInput->read(value)) {
        return value;
    }
    double speed = 0.0;
    return readParameter(kParamCurrentSpeed, speed) ? speed : 0.0;
}

double CDynamicThreadTension::getUseOffset(std::int32_t arrangement) const
{
    for (const auto& candidate : m_arrangements) {
        if (candidate->getNr() == arrangement) {
            return candidate->getUseOffset();
        }
    }
    // An unknown number gives 0, and as m_arrangementFactor that removes the table's share in
    // onMaxStroke.
    return 0.0;
}

double CDynamicThreadTension::lookupOffset(double key) const
{
    double offset = 0.0;
    return m_table.lookup(key, offset) ? offset : 0.0;
}

double CDynamicThreadTension::getOffsetLimit() const
{
    // One limit for both signs: ends of -0.8 and 0.5 give 0.8.
    return std::max(std::fabs(m_minOffset), std::fabs(m_maxOffset));
}

void CDynamicThreadTension::publishTrace(const PARI::CParameterRef& held, double value)
{
    // A copy per broadcast: the receivers may still read the one sent before.
    PARI::CParameterRef copy(held->clone());
    // The offset goes out as a float, the arrangement number as an integer.
    if (held->getId() == kParamOffsetTrace) {
        copy->setFloat(static_cast<float>(value));
    } else {
        copy->setLong(static_cast<std::int32_t>(value));
    }
    sendMsgPARParameterChanged(copy);
}

}  // namespace TTANG1
