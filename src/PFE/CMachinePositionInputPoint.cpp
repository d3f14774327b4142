#include "PFE/CMachinePositionInputPoint.h"

#include "IOPI/IInterruptCB.h"
#include "PFE/CExpressionNamespace.h"
#include "TCSI/Assert.h"

#include <cmath>

namespace PFE {

CMachinePositionInputPoint::CMachinePositionInputPoint()
{
    m_point.PointId = kPointId;
}

void CMachinePositionInputPoint::resolve()
{
    m_point.loadFromExpression(*this);
    COutputExpression::resolve();
    if (m_point.RangeMin != 0) {
        getNamespace()->reportLinkError("MachinePositionInputPoint '" + getExpressionName() + "': RangeMin must be 0");
    }
}

std::uint32_t CMachinePositionInputPoint::onCircle(double value) const
{
    const std::uint64_t count = static_cast<std::uint64_t>(m_point.RangeMax) + 1;
    if (!std::isfinite(value)) {
        return 0;
    }
    double reduced = std::fmod(std::trunc(value), static_cast<double>(count));
    if (reduced < 0.0) {
        reduced += static_cast<double>(count);
    }
    return static_cast<std::uint32_t>(reduced);
}

bool CMachinePositionInputPoint::read(std::int32_t& position)
{
    position = static_cast<std::int32_t>(m_position.load(std::memory_order_acquire));
    return true;
}

bool CMachinePositionInputPoint::isValid(bool& valid)
{
    valid = true;
    return true;
}

bool CMachinePositionInputPoint::inRange(std::int32_t position) const
{
    return position >= 0 && static_cast<std::uint32_t>(position) >= m_point.RangeMin &&
           static_cast<std::uint32_t>(position) <= m_point.RangeMax;
}

void CMachinePositionInputPoint::mark(std::int32_t position, bool watched)
{
    if (!VXK_CHECK(inRange(position), "CMachinePositionInputPoint", 1)) {
        return;
    }
    // Not the network lock: a user's thread does not wait for a whole
    // propagation here.
    std::lock_guard<std::mutex> guard(m_watchLock);
    const auto index = static_cast<std::size_t>(position);
    if (m_watched.size() <= index) {
        m_watched.resize(index + 1, false);
    }
    m_watched[index] = watched;
}

void CMachinePositionInputPoint::watchPosition(std::int32_t position)
{
    mark(position, true);
}

void CMachinePositionInputPoint::unwatchPosition(std::int32_t position)
{
    mark(position, false);
}

void CMachinePositionInputPoint::setPositionCB(IOPI::IInterruptCB* callback)
{
    // Once set, the previous callback is not called any more.
    CNetworkLock lock(*this);
    m_callback = callback;
}

bool CMachinePositionInputPoint::reportPosition(IOPI::IInterruptCB* callback)
{
    if (callback != nullptr) {
        callback->onPosition(static_cast<std::int32_t>(m_position.load(std::memory_order_relaxed)), true);
    }
    return true;
}

void CMachinePositionInputPoint::initialize()
{
    COutputExpression::initialize();
    m_position.store(onCircle(getValue()), std::memory_order_relaxed);
    m_initialized = true;
}

void CMachinePositionInputPoint::onValueChanged(double value)
{
    const std::uint32_t target = onCircle(value);
    if (!m_initialized || m_callback == nullptr) {
        m_initialized = true;
        m_position.store(target, std::memory_order_relaxed);
        return;
    }
    const std::int64_t count = static_cast<std::int64_t>(m_point.RangeMax) + 1;
    const std::int64_t half = count / 2;
    const std::uint32_t from = m_position.load(std::memory_order_relaxed);
    std::int64_t delta = static_cast<std::int64_t>(target) - static_cast<std::int64_t>(from);
    if (delta > half) {
        delta -= count;
    } else if (delta < -half) {
        delta += count;
    }
    const bool forward = delta > 0;
    // The shaft moves a position at a time: each step publishes the position
    // under the watch lock and tells it when it is watched then, so that a
    // user watching a position and reading the shaft afterwards either reads
    // it reached already or is told when it is reached, and one told a
    // position reads at least that far. The callback runs outside the lock
    // and may change the watched positions.
    std::int64_t position = from;
    for (std::int64_t step = 0; step < (delta < 0 ? -delta : delta); ++step) {
        position = forward ? (position + 1) % count : (position + count - 1) % count;
        bool watched = false;
        {
            std::lock_guard<std::mutex> guard(m_watchLock);
            const auto index = static_cast<std::size_t>(position);
            watched = index < m_watched.size() && m_watched[index];
            m_position.store(static_cast<std::uint32_t>(position), std::memory_order_release);
        }
        if (watched) {
            m_callback->onPosition(static_cast<std::int32_t>(position), forward);
        }
    }
    m_position.store(target, std::memory_order_release);
}

void CMachinePositionInputPoint::registerIOPoints()
{
    m_point.registerPoint(this);
    COutputExpression::registerIOPoints();
}

}  // namespace PFE
