/*
 * Moves the hoop with one stepper per axis, turning millimetres into steps by m_stepperResolution.
 * The configuration must be taken first: it is checked, its strategy names are resolved, and
 * initialize sets up the axes only if that succeeded; until then move and calibrate messages are
 * refused. The exits of the reference window give the shaft period, from which a move derives how
 * far to advance its release angle to make up for the mechanical reaction time. That angle selects
 * the window both axes use, and diagonal moves also scale the two strategies.
 */
#include "EXYCorvel/CEXYHandler.h"

#include "OSSI/IOSServiceMGR.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace EXYCorvel {

namespace {

void traceEXYHandler(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::EXYCorvel, level)) {
        TCSI::trace(TCSI::Channel::EXYCorvel, level, TCSI::kDefault, text);
    }
}

void traceError(const std::string& text)
{
    traceEXYHandler(TCSI::kError, std::string(CEXYHandler::kClassName) + ": " + text);
}

// The strategies copied through their binary form and resolved again: the
// copy serves the traversing times and is never scaled.
MMU::CRcPtr<IOPI::CStepperRampStrategyRoot> copyStrategies(IOPI::CStepperRampStrategyRoot& root)
{
    std::string bytes;
    SERI::CBinaryBufferWriter writer(bytes);
    SERI::CObj2ByteStream out(writer);
    out.streamComplexType(root);
    // Has to come before the reader is built, which takes the address and size of bytes as they
    // are at that moment.
    writer.flush();
    auto copy = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj in(reader);
    in.streamComplexType(*copy);
    // Either failure gives an empty pointer; findStrategy then builds its wrappers with an empty
    // timing strategy.
    if (in.getState() != SERI::kStateGood || !copy->resolveTree(CEXYHandler::kClassName)) {
        return {};
    }
    return copy;
}

// The names "EXY_Enable_X_%d" and "EXY_Enable_Y_%d" format.
std::string windowName(const char* prefix, std::int32_t angle)
{
    return prefix + std::to_string(angle);
}

}  // namespace

// The strategy root must exist from the start, because describe dereferences it.
CEXYHandler::CEXYHandler(OMThread* thread)
    : m_thread(thread), m_strategies(MMU::makeRc<IOPI::CStepperRampStrategyRoot>())
{
}

CEXYHandler::~CEXYHandler() = default;

SERI::IInputStreamer& CEXYHandler::read(SERI::IInputStreamer& in)
{
    // Starts from an empty list, so no association of an earlier read remains among the new ones.
    m_associations.clear();
    return SERI::IComplexType::read(in);
}

void CEXYHandler::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("StepperResolution", m_stepperResolution));
    SERI::CComplexCollection<Associations> associations("StrategyAssociation", m_associations, this);
    context.streamCollection(associations);
    context.streamComplexAttribute(SERI::CComplexAttribute("XStepper", m_stepperX));
    context.streamComplexAttribute(SERI::CComplexAttribute("YStepper", m_stepperY));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("MechanicalReactionTime", m_mechanicalReactionTimeUs));
    context.streamComplexAttribute(SERI::CComplexAttribute("StepperRampStrategies", *m_strategies));
}

// Makes the elements of the StrategyAssociation collection, to which describe hands this handler.
// No pointer to the new object is kept here, so it belongs to the caller; a null or unknown class
// name gives null.
SERI::IComplexType* CEXYHandler::create(const char* className)
{
    if (className != nullptr && std::string(className) == CStrategyAssociation::kClassName) {
        return new CStrategyAssociation();
    }
    return nullptr;
}

bool CEXYHandler::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    // A missing persistence manager counts as a failed load, so takeConfiguration handles both
    // cases in one way.
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    return takeConfiguration(loaded);
}

bool CEXYHandler::takeConfiguration(bool loaded)
{
    // Cleared first, so that each early return leaves the handler unusable; resolveStrategies sets
    // it again once all names are found.
    m_usable = false;
    if (!loaded) {
        traceError("the configuration could not be read: the hoop does not move");
        return false;
    }
    if (!checkConfiguration()) {
        return false;
    }
    resolveStrategies();
    return m_usable;
}

bool CEXYHandler::checkConfiguration()
{
    // The negated comparison also refuses NaN, for which "above 0" is false, and isfinite refuses
    // infinity. The position getters rely on this, as they divide by the value without a test of
    // their own.
    if (!(m_stepperResolution > 0.0) || !std::isfinite(m_stepperResolution)) {
        traceError("StepperResolution must be above 0: the hoop does not move");
        return false;
    }
    if (m_associations.empty()) {
        traceError("no StrategyAssociation: the hoop does not move");
        return false;
    }
    if (!m_strategies->resolveTree(kClassName)) {
        traceError("the StepperRampStrategies are refused: the hoop does not move");
        return false;
    }
    // Must precede resolveStrategies, where findStrategy pairs each strategy with the one of the
    // same name in this copy.
    m_timingStrategies = copyStrategies(*m_strategies);
    return true;
}

// Goes through all associations even after a miss, so that one start traces each missing name. A
// single miss keeps both axes from moving, even if the other associations are complete.
void CEXYHandler::resolveStrategies()
{
    bool resolved = true;
    for (const auto& association : m_associations) {
        CNamedRampStrategy* x = findStrategy(association->getStrategyNameX());
        CNamedRampStrategy* y = findStrategy(association->getStrategyNameY());
        association->setStrategies(x, y);
        for (const auto& [name, found] :
             {std::pair{association->getStrategyNameX(), x}, std::pair{association->getStrategyNameY(), y}}) {
            if (found == nullptr) {
                traceError("association \"" + association->getApplication() + "\" names the strategy \"" + name +
                           "\", which StepperRampStrategies lacks: the hoop does not move");
                resolved = false;
            }
        }
    }
    if (!resolved) {
        return;
    }
    m_stepperX.setStrategy(m_associations.front()->getStrategyX());
    m_stepperY.setStrategy(m_associations.front()->getStrategyY());
    m_usable = true;
}

// Associations that use the same name share one wrapper, made at the first request. The map owns
// it through a unique_ptr, so the returned pointer stays valid while further entries are added. A
// name that is not found gives null and is not stored.
CNamedRampStrategy* CEXYHandler::findStrategy(const std::string& name)
{
    const auto found = m_namedStrategies.find(name);
    if (found != m_namedStrategies.end()) {
        return found->second.get();
    }
    IOPI::IStepperRampStrategy::Ptr strategy = m_strategies->findByName(name);
    if (!strategy) {
        return nullptr;
    }
    IOPI::IStepperRampStrategy::Ptr timing =
        m_timingStrategies ? m_timingStrategies->findByName(name) : IOPI::IStepperRampStrategy::Ptr();
    auto wrapper = std::make_unique<CNamedRampStrategy>(name, strategy, timing);
    // Taken before the move below, which leaves wrapper empty.
    CNamedRampStrategy* made = wrapper.get();
    m_namedStrategies.emplace(name, std::move(wrapper));
    return made;
}

void CEXYHandler::buildWindowTables()
{
    m_windowsX.clear();
    m_windowsY.clear();
    for (std::int32_t angle = kMinReleaseAngle; angle < kMaxReleaseAngle; angle += kReleaseAngleStep) {
        m_windowsX[angle] = windowName("EXY_Enable_X_", angle);
        m_windowsY[angle] = windowName("EXY_Enable_Y_", angle);
    }
    // Each axis keeps its own window of the last angle under this key.
    m_windowsX[kLastAngleKey] = m_windowsX.rbegin()->second;
    // Since C++17 the right side of an assignment is evaluated first, so rbegin still finds the
    // last angle of the loop before the new key is inserted.
    m_windowsY[kLastAngleKey] = m_windowsY.rbegin()->second;
    // Added after the last-angle entries, since rbegin could otherwise pick up this name. In
    // findNearest these keys compete like any other angle.
    m_windowsX[kBrushLaneKey] = "EXY_Enable_brushlane";
    m_windowsY[kBrushLaneKey] = "EXY_Enable_brushlane";
}

void CEXYHandler::initialize(SYMI::CTokenRef token)
{
    buildWindowTables();
    if (m_usable) {
        registerWindow(kReferenceWindow, 0);
        m_stepperX.initialize(*this, kReferenceWindow);
        m_stepperY.initialize(*this, kReferenceWindow);
        // Prefers the second association, the one calibration also selects, and falls back to the
        // first if there is just one. The axes start with the first, set by resolveStrategies.
        applyAssociation(*m_associations[m_associations.size() >= 2 ? 1 : 0]);
        m_initialized = true;
        m_stepperX.moveToZero();
        m_stepperY.moveToZero();
        reportPosition();
    }
    // Released on both paths, so also when the configuration is unusable and no axis was set up.
    token.reset();
}

void CEXYHandler::applyAssociation(const CStrategyAssociation& association)
{
    m_stepperX.setStrategy(association.getStrategyX());
    m_stepperY.setStrategy(association.getStrategyY());
}

// Steps divided by steps per millimetre: at a resolution of 20, a limit of 1500 steps is 75 mm.
double CEXYHandler::getMaxPositionX()
{
    return m_stepperX.getMaxSteps() / m_stepperResolution;
}

double CEXYHandler::getMaxPositionY()
{
    return m_stepperY.getMaxSteps() / m_stepperResolution;
}

double CEXYHandler::getMinPositionX()
{
    return m_stepperX.getMinSteps() / m_stepperResolution;
}

double CEXYHandler::getMinPositionY()
{
    return m_stepperY.getMinSteps() / m_stepperResolution;
}

// The length of one step in millimetres: a resolution of 20 gives 0.05. A resolution of 0 gives 0
// instead of a division by zero.
double CEXYHandler::getPositionResolution()
{
    return m_stepperResolution == 0.0 ? 0.0 : 1.0 / m_stepperResolution;
}

// With duplicate application names the first one wins. The -1 for an unknown name may be passed on
// to selectStrategy, which then takes the first association.
std::int32_t CEXYHandler::getStrategyIndex(const std::string& application)
{
    for (std::size_t i = 0; i < m_associations.size(); ++i) {
        if (m_associations[i]->getApplication() == application) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::string CEXYHandler::getStrategyName(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_associations.size()) {
        return "undef";
    }
    return m_associations[static_cast<std::size_t>(index)]->getApplication();
}

// Rounds to the nearest step, halves away from zero, so both directions behave alike: at 20 steps
// per millimetre, 1.23 mm is 24.6 and gives 25, and -1.23 mm gives -25.
std::int32_t CEXYHandler::toSteps(double millimetres) const
{
    const double scaled = millimetres * m_stepperResolution;
    const double rounded = scaled >= 0.0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
    // Requests come from outside: what does not fit is kept at the 32-bit
    // limits, which no axis reaches, so the axis refuses it as out of range.
    if (std::isnan(rounded)) {
        return std::numeric_limits<std::int32_t>::max();
    }
    // Clamped while still a double, because converting a double beyond the 32-bit range is
    // undefined. NaN had to leave earlier, as it has no order that a clamp could use.
    return static_cast<std::int32_t>(std::clamp(rounded, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// An unknown position stays null, so it is not mistaken for 0 mm.
PARI::CNullableValue<double> CEXYHandler::toMillimetres(const PARI::CNullableValue<std::int32_t>& steps) const
{
    if (steps.isNull() || m_stepperResolution == 0.0) {
        return {};
    }
    return PARI::CNullableValue<double>(steps.m_value / m_stepperResolution);
}

std::int32_t CEXYHandler::getPartialMovingTimeX(double part, double distance)
{
    return m_stepperX.getMovingTime(toSteps(part), toSteps(distance));
}

// The time for the whole distance is reduced by the mechanical reaction time, 30000 less 5000
// giving 25000; the partial times are returned without this deduction.
std::int32_t CEXYHandler::getMovingTimeX(double distance)
{
    return m_stepperX.getMovingTime(toSteps(distance)) - m_mechanicalReactionTimeUs;
}

std::int32_t CEXYHandler::getPartialMovingTimeY(double part, double distance)
{
    return m_stepperY.getMovingTime(toSteps(part), toSteps(distance));
}

std::int32_t CEXYHandler::getMovingTimeY(double distance)
{
    return m_stepperY.getMovingTime(toSteps(distance)) - m_mechanicalReactionTimeUs;
}

// For behavior 0 the release is advanced by the degrees the shaft turns during the reaction time.
// With 10000 us of reaction and 60000 us per turn that is 60 degrees, so an angle of 200 becomes
// 140. Without a measured period, or for any other behavior, the set angle is not advanced.
std::int32_t CEXYHandler::releaseAngleFor(std::int32_t behavior) const
{
    if (behavior != 0) {
        return m_releaseAngle;
    }
    std::int32_t angle = m_releaseAngle;
    if (m_shaftPeriodUs > 0) {
        // In unsigned 32 bits, as the shaft period and reaction time are kept.
        const std::uint32_t shaftDegrees =
            static_cast<std::uint32_t>(m_mechanicalReactionTimeUs) * 360u / static_cast<std::uint32_t>(m_shaftPeriodUs);
        angle = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_releaseAngle) - shaftDegrees);
    }
    // An advance larger than the angle wraps in the unsigned subtraction and turns negative in the
    // cast: 30 less 60 gives -30, which is raised to kMinReleaseAngle here.
    return std::max(angle, kMinReleaseAngle);
}

void CEXYHandler::onMsgEXYMoveToPositionMm(const EXYI::CMsgEXYMoveToPositionMm& message)
{
    if (!m_initialized) {
        traceError("CMsgEXYMoveToPositionMm ignored: the positioning is not configured");
        return;
    }
    const bool scalableX = m_stepperX.hasScaleStrategy();
    const bool scalableY = m_stepperY.hasScaleStrategy();
    // The factors of an earlier diagonal move must not act on this one, so both go back to 1
    // before anything is started.
    m_stepperX.setScaleFactor(1.0);
    m_stepperY.setScaleFactor(1.0);

    const std::int32_t behavior = message.getBehavior();
    const std::int32_t angle = releaseAngleFor(behavior);
    selectReleaseWindow(angle);
    if (behavior == 0) {
        traceEXYHandler(TCSI::kInfo, "ReleaseAngle: " + std::to_string(m_releaseAngle) +
                                         " ReleasAngleReactionTime: " + std::to_string(m_selectedWindowAngle));
    }

    std::int32_t targetX = 0;
    std::int32_t targetY = 0;
    double dx = 0.0;
    double dy = 0.0;
    const PARI::CNullableValue<double>& x = message.getPositionX();
    const PARI::CNullableValue<double>& y = message.getPositionY();
    const PARI::CNullableValue<std::int32_t>& positionX = m_stepperX.getPosition();
    const PARI::CNullableValue<std::int32_t>& positionY = m_stepperY.getPosition();
    // An axis without a requested value or without a known position keeps the distance 0 and is
    // not started below.
    if (!x.isNull() && !positionX.isNull()) {
        targetX = toSteps(x.m_value);
        dx = std::fabs(x.m_value - positionX.m_value / m_stepperResolution);
    }
    if (!y.isNull() && !positionY.isNull()) {
        targetY = toSteps(y.m_value);
        dy = std::fabs(y.m_value - positionY.m_value / m_stepperResolution);
    }
    // A value that is no number moves nothing.
    if (!std::isfinite(dx)) {
        dx = 0.0;
    }
    if (!std::isfinite(dy)) {
        dy = 0.0;
    }

    // Each factor is the path length over the axis's own distance, so the shorter axis gets the
    // larger one: 30 and 40 mm make a path of 50 mm and factors of about 1.67 and 1.25, each
    // limited to kMaxScaleFactor. The tests for 0 also keep the divisions valid.
    if (scalableX && scalableY && dx != 0.0 && dy != 0.0) {
        const double length = std::sqrt(dx * dx + dy * dy);
        const double factorX = std::min(kMaxScaleFactor, length / dx);
        const double factorY = std::min(kMaxScaleFactor, length / dy);
        m_stepperX.setScaleFactor(factorX);
        m_stepperY.setScaleFactor(factorY);
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::EXYCorvel, TCSI::kInfo)) {
            std::ostringstream text;
            text << "Scale: FactorX: " << factorX << " FactorY: " << factorY;
            traceEXYHandler(TCSI::kInfo, text.str());
        }
    }

    bool started = false;
    if (dx != 0.0) {
        started = m_stepperX.moveStepper(targetX, behavior);
    }
    if (dy != 0.0) {
        // Kept in its own variable, because "started || moveStepper(...)" would skip the Y move
        // whenever X had started.
        const bool startedY = m_stepperY.moveStepper(targetY, behavior);
        started = started || startedY;
    }
    // With no axis started, for instance when the target equals the position, the state message is
    // sent from here at once.
    if (!started) {
        reportPosition();
    }
    // Also set when no axis started: it records that a move request arrived, which the next entry
    // into the reference window checks and clears.
    m_moveSent = true;
}

// m_selectedWindowAngle holds the key of the chosen window, not the requested angle. With keys 140
// and 145, a request for 141 stores 140; the next 141 searches again, but finds the same key and
// leaves the axes alone. The X key can stand for both axes because buildWindowTables fills both
// tables with the same keys.
void CEXYHandler::selectReleaseWindow(std::int32_t angle)
{
    if (angle == m_selectedWindowAngle) {
        return;
    }
    const auto entryX = findNearest(m_windowsX, angle);
    const auto entryY = findNearest(m_windowsY, angle);
    if (entryX == m_windowsX.end() || entryY == m_windowsY.end() || entryX->first == m_selectedWindowAngle) {
        return;
    }
    m_stepperX.setWindow(entryX->second);
    m_stepperY.setWindow(entryY->second);
    m_selectedWindowAngle = entryX->first;
}

// Scans the whole table and lets the larger key win a tie: between 140 and 150, an angle of 145
// gives 150. An empty table gives end, which the caller tests.
CEXYHandler::WindowTable::const_iterator CEXYHandler::findNearest(const WindowTable& table, std::int32_t angle)
{
    auto best = table.end();
    std::int64_t bestDistance = 0;
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        // Computed in 64 bits, since the difference of two 32-bit values may not fit into 32.
        const std::int64_t distance = std::llabs(static_cast<std::int64_t>(entry->first) - angle);
        // Keys ascend: an equal distance met later belongs to the larger key.
        if (best == table.end() || distance <= bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

void CEXYHandler::onMsgEXYStepperCalibrate(const EXYI::CMsgEXYStepperCalibrate& /*message*/)
{
    if (!m_initialized) {
        traceError("CMsgEXYStepperCalibrate ignored: the positioning is not configured");
        return;
    }
    // Index 1 is the second association; if there is just one, selectStrategy falls back to the
    // first, matching the choice in initialize.
    selectStrategy(1);
    m_stepperX.calibrate();
    m_stepperY.calibrate();
}

void CEXYHandler::onMsgEXYSetReleaseAngle(const EXYI::CMsgEXYSetReleaseAngle& message)
{
    // Just stored; the window changes with the next move message, which computes its angle from
    // this value.
    m_releaseAngle = message.getReleaseAngle();
}

void CEXYHandler::onMsgEXYStepperStrategy(const EXYI::CMsgEXYStepperStrategy& message)
{
    // Before the names are resolved, an association may hold null strategies, which must not reach
    // the axes.
    if (!m_usable) {
        return;
    }
    selectStrategy(message.getStepperStrategy());
}

void CEXYHandler::selectStrategy(std::int32_t index)
{
    if (m_associations.empty()) {
        return;
    }
    // The cast lets one comparison catch negative indexes too: -1 becomes 4294967295, is beyond
    // the list and selects the first association.
    const std::uint32_t chosen =
        static_cast<std::uint32_t>(index) < m_associations.size() ? static_cast<std::uint32_t>(index) : 0u;
    applyAssociation(*m_associations[chosen]);
}

// Uses both edges of the reference window. Entering checks whether a move request came since the
// previous entry; leaving takes the time for the shaft period, measured from exit to exit.
void CEXYHandler::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    if (message.getWindowName() != kReferenceWindow) {
        return;
    }
    if (message.getInWindow()) {
        if (!m_moveSent) {
            traceEXYHandler(TCSI::kInfo, "Move sent: 0");
        }
        m_moveSent = false;
        return;
    }
    const std::uint64_t exit = now();
    // The first exit has no predecessor and just supplies the starting stamp; from the second on,
    // releaseAngleFor has a period to work with.
    if (m_hasLastWindowExit) {
        m_shaftPeriodUs = OSSI::getElapsedMicros(m_lastWindowExit, exit);
    }
    m_lastWindowExit = exit;
    m_hasLastWindowExit = true;
    if (m_hasLastPositionReport) {
        traceEXYHandler(TCSI::kInfo,
                        "Delay Time : " + std::to_string(OSSI::getElapsedMicros(m_lastPositionReport, exit)));
    }
}

void CEXYHandler::reportPosition()
{
    const PARI::CNullableValue<std::int32_t>& x = m_stepperX.getPosition();
    const PARI::CNullableValue<std::int32_t>& y = m_stepperY.getPosition();
    // The stamp for the delay trace is taken only if both positions are known; the message goes
    // out in either case, with null for an unknown axis.
    if (!x.isNull() && !y.isNull()) {
        m_lastPositionReport = now();
        m_hasLastPositionReport = true;
    }
    sendMsgEXYMoveStateChanged(toMillimetres(x), toMillimetres(y));
}

std::uint64_t CEXYHandler::now() const
{
    std::uint64_t stamp = 0;
    OSSI::getTimeStamp(stamp);
    return stamp;
}

}  // namespace EXYCorvel
