#include "PFE/CEmulatedPoints.h"

#include "IOPI/IIOPointMGR.h"
#include "IOPI/IInterruptCB.h"
#include "PFE/CExpressionFactory.h"
#include "PFE/CEmbroideryModuleANSOutputPoint.h"
#include "PFE/CEmbroideryModuleNGOutputPoint.h"
#include "PFE/CItems.h"
#include "PFE/CMachinePositionInputPoint.h"
#include "PFE/CStepperOutputPoint.h"
#include "PFE/CNgAtmelOutputPoint.h"
#include "PFE/CZrgOutputPoint.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <string>

namespace PFE {

namespace {

template <typename T> SERI::IComplexType* make()
{
    return new T();
}

// Like a conversion of the value truncated to a 64-bit integer; values
// beyond that range saturate instead of being undefined.
std::int64_t truncated(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 9.2e18) {
        return INT64_MAX;
    }
    if (value <= -9.2e18) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(value);
}

std::uint32_t unsignedBits(double value)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated(value)));
}

}  // namespace

std::int32_t pointReading(double value)
{
    return static_cast<std::int32_t>(unsignedBits(value));
}

// -- point record -----------------------------------------------------------

bool CNumericIOPoint::acceptsValue(std::uint32_t value) const
{
    if (value >= RangeMin && value <= RangeMax) {
        return true;
    }
    TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                "IO-Point '" + PointId + "': value " + std::to_string(value) + " is outside its range " +
                    std::to_string(RangeMin) + " .. " + std::to_string(RangeMax) + " and not set");
    return false;
}

void CIOPoint::loadFromExpression(CExpression& expression)
{
    const std::string owner = expression.getExpressionName();
    if (PointId.empty()) {
        if (const CAttribute* attribute = expression.getAttribute("PointId")) {
            PointId = attribute->getText(owner + ".PointId");
        }
    }
    if (const CAttribute* attribute = expression.getAttribute("Description")) {
        Description = attribute->getText(owner + ".Description");
    }
}

void CIOPoint::registerPoint(IOPI::IIOPoint* point) const
{
    if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
        points->registerIOPoint(PointId, point);
    }
}

void CNumericIOPoint::loadFromExpression(CExpression& expression)
{
    CIOPoint::loadFromExpression(expression);
    const std::string owner = expression.getExpressionName();
    if (const CAttribute* attribute = expression.getAttribute("RangeMin")) {
        RangeMin = attribute->getUnsigned(owner + ".RangeMin");
    }
    if (const CAttribute* attribute = expression.getAttribute("RangeMax")) {
        RangeMax = attribute->getUnsigned(owner + ".RangeMax");
    }
}

// -- digital input ----------------------------------------------------------

void CDigitalInputPoint::resolve()
{
    m_point.loadFromExpression(*this);
    COutputExpression::resolve();
}

bool CDigitalInputPoint::read(std::int32_t& value)
{
    value = pointReading(getCachedValue());
    return true;
}

bool CDigitalInputPoint::registerInterruptCB(IOPI::IInterruptCB* callback)
{
    // The propagation calls it on the thread that made the change.
    CNetworkLock lock(*this);
    m_callback = callback;
    return true;
}

bool CDigitalInputPoint::unregisterInterruptCB(IOPI::IInterruptCB* callback)
{
    // Once unregistered, the callback is not called any more.
    CNetworkLock lock(*this);
    if (callback == nullptr || callback != m_callback) {
        return false;
    }
    m_callback = nullptr;
    return true;
}

void CDigitalInputPoint::registerIOPoints()
{
    m_point.registerPoint(this);
    COutputExpression::registerIOPoints();
}

void CDigitalInputPoint::onValueChanged(double /*value*/)
{
    if (m_callback != nullptr) {
        m_callback->onInterrupt();
    }
}

void CDigitalInputPointWithAutoDelete::resolve()
{
    CDigitalInputPoint::resolve();
    m_autoDeleteMask = readUnsigned("AutoDeleteMask");
}

bool CDigitalInputPointWithAutoDelete::read(std::int32_t& value)
{
    // The reader's thread does not hold the network lock: the cached value,
    // and the latched bits taken in one step.
    const std::uint32_t current = unsignedBits(getCachedValue());
    value = static_cast<std::int32_t>((current & ~m_autoDeleteMask) | m_latched.exchange(0));
    return true;
}

void CDigitalInputPointWithAutoDelete::onValueChanged(double value)
{
    m_latched.fetch_or(unsignedBits(value) & m_autoDeleteMask);
}

// -- thread-preload input ---------------------------------------------------

void CDigitalInputPointThreadPreload::resolve()
{
    m_point.loadFromExpression(*this);
    COutputExpression::resolve();
}

double CDigitalInputPointThreadPreload::evaluate()
{
    const double old = getCachedValue();
    const double next = COutputExpression::evaluate();
    std::uint32_t seen = 0;
    if (next > 0.0) {
        seen = old == 0.0 ? kSeenHigh | kRising : kSeenHigh;
    } else if (next == 0.0) {
        seen = old > 0.0 ? kSeenLow | kFalling : kSeenLow;
    }
    // The level goes into the history word with what was seen, in one step:
    // a reader restarts the history from the level of that same word.
    const std::uint32_t level = (unsignedBits(next) & kLevel) | (next != 0.0 ? kNowSet : 0U);
    std::uint32_t history = m_history.load();
    while (!m_history.compare_exchange_weak(history, (history & ~(kLevel | kNowSet)) | seen | level)) {
    }
    return next;
}

bool CDigitalInputPointThreadPreload::read(std::int32_t& value)
{
    // The reader's thread does not hold the network lock: the history is
    // taken and restarted from the level it holds in one step, so a change
    // between the two cannot restart it from a level already gone.
    std::uint32_t history = m_history.load();
    std::uint32_t restart = 0;
    do {
        restart = (history & (kLevel | kNowSet)) | ((history & kNowSet) != 0U ? kSeenHigh : kSeenLow);
    } while (!m_history.compare_exchange_weak(history, restart));
    value = static_cast<std::int32_t>(history & ~kNowSet);
    return true;
}

bool CDigitalInputPointThreadPreload::registerInterruptCB(IOPI::IInterruptCB* callback)
{
    // The propagation calls it on the thread that made the change.
    CNetworkLock lock(*this);
    m_callback = callback;
    return true;
}

bool CDigitalInputPointThreadPreload::unregisterInterruptCB(IOPI::IInterruptCB* callback)
{
    // Once unregistered, the callback is not called any more.
    CNetworkLock lock(*this);
    if (callback == nullptr || callback != m_callback) {
        return false;
    }
    m_callback = nullptr;
    return true;
}

void CDigitalInputPointThreadPreload::registerIOPoints()
{
    m_point.registerPoint(this);
    COutputExpression::registerIOPoints();
}

void CDigitalInputPointThreadPreload::onValueChanged(double /*value*/)
{
    if (m_callback != nullptr) {
        m_callback->onInterrupt();
    }
}

// -- analog input -----------------------------------------------------------

void CAnalogInputPoint::resolve()
{
    m_point.loadFromExpression(*this);
    COutputExpression::resolve();
}

bool CAnalogInputPoint::read(std::int32_t& value, std::uint16_t /*filterCount*/)
{
    value = pointReading(getCachedValue());
    return true;
}

void CAnalogInputPoint::registerIOPoints()
{
    m_point.registerPoint(this);
    COutputExpression::registerIOPoints();
}

// -- clone ------------------------------------------------------------------

void CClonedIOPoint::resolve()
{
    m_pointId = readText("PointId");
    m_cloneOf = readText("CloneOf");
    if (CExpression* source = lookupExpression(m_cloneOf)) {
        if (const CAttribute* attribute = source->getAttribute("PointId")) {
            m_clonedPointId = attribute->getText(m_cloneOf + ".PointId");
        }
    }
}

void CClonedIOPoint::registerIOPoints()
{
    if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
        // An unknown source is the registry's warning; nothing is registered.
        if (IOPI::IIOPoint* source = points->getIOPoint(m_clonedPointId)) {
            points->registerIOPoint(m_pointId, source);
        }
    }
    CExpression::registerIOPoints();
}

void addEmulatorKinds()
{
    CExpressionFactory& factory = CExpressionFactory::getInstance();
    factory.addKind("DigitalInputPoint", &make<CDigitalInputPoint>);
    factory.addKind("DigitalInputPointWithAutoDelete", &make<CDigitalInputPointWithAutoDelete>);
    factory.addKind("DigitalInputPointThreadPreload", &make<CDigitalInputPointThreadPreload>);
    factory.addKind("DigitalOutputPoint", &make<CDigitalOutputPoint>);
    factory.addKind("AnalogInputPoint", &make<CAnalogInputPoint>);
    factory.addKind("AnalogOutputPoint", &make<CAnalogOutputPoint>);
    factory.addKind("MachinePositionInputPoint", &make<CMachinePositionInputPoint>);
    factory.addKind("ClonedIOPoint", &make<CClonedIOPoint>);
    factory.addKind("StepperOutputPoint", &make<CStepperOutputPoint>);
    factory.addKind("ZrgOutputPoint", &make<CZrgOutputPoint>);
    factory.addKind("EmbroideryModuleANSOutputPoint", &make<CEmbroideryModuleANSOutputPoint>);
    factory.addKind("EmbroideryModuleNGOutputPoint", &make<CEmbroideryModuleNGOutputPoint>);
    factory.addKind("NgAtmelOutputPoint", &make<CNgAtmelOutputPoint>);
    addItemKinds();
}

}  // namespace PFE
