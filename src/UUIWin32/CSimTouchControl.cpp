/*
 * Sits between the window's touches and the kit during a calibration. beginCalibration() starts a
 * run, setCalibrationPoint() arms it for one press, takeTouch() measures that press and
 * endCalibration() turns three offsets into the correction that correct() applies. The state is
 * shared under one lock, which is released before a callback is called.
 */
#include "UUIWin32/CSimTouchControl.h"

#include "PDCI/ITouchCalibrationCB.h"

namespace UUIWin32 {

namespace {

constexpr std::int32_t kReleased = 0;
constexpr std::int32_t kPressed = 1;

}  // namespace

CSimTouchControl::CSimTouchControl(SYMI::ISubSystemMGR* subSystem) : m_subSystem(subSystem)
{
}

CSimTouchControl::~CSimTouchControl()
{
    PDCI::ITouchControlMGR::removeInstance(this);
}

void CSimTouchControl::beginCalibration(PDCI::ITouchCalibrationCB* callback)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_callback = callback;
    m_waitingForPress = false;
    m_taken = 0;
}

void CSimTouchControl::setCalibrationPoint(std::int32_t x, std::int32_t y)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_callback == nullptr) {
        return;
    }
    m_targetX = x;
    m_targetY = y;
    m_waitingForPress = true;
}

void CSimTouchControl::endCalibration()
{
    PDCI::ITouchCalibrationCB* callback = nullptr;
    bool ok = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        callback = m_callback;
        m_callback = nullptr;
        m_waitingForPress = false;
        // With fewer than three presses taken the earlier correction stays.
        ok = m_taken == kPointCount;
        if (ok) {
            SOffset sum;
            for (const SOffset& offset : m_offsets) {
                sum.dx += offset.dx;
                sum.dy += offset.dy;
            }
            // Whole-number division drops the fraction: offsets 4, 5 and 5 give 4.
            m_correction = SOffset{sum.dx / kPointCount, sum.dy / kPointCount};
        }
        m_taken = 0;
    }
    if (callback != nullptr) {
        callback->onCalibrationResult(ok);
    }
}

bool CSimTouchControl::takeTouch(std::int32_t action, std::int32_t x, std::int32_t y)
{
    PDCI::ITouchCalibrationCB* callback = nullptr;
    bool ok = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Tested first, so the release belonging to a calibration press is swallowed even after
        // the calibration has ended.
        if (action == kReleased && m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        if (action != kPressed || !m_waitingForPress || m_callback == nullptr) {
            return false;
        }
        // One press answers one point, also when it is refused; the next needs
        // setCalibrationPoint() again.
        m_waitingForPress = false;
        m_swallowRelease = true;
        // In 64 bits: a press comes from outside and may lie anywhere.
        const std::int64_t dx = std::int64_t{m_targetX} - x;
        const std::int64_t dy = std::int64_t{m_targetY} - y;
        // An offset of 12 and 16 gives 400, just within the radius; 13 and 16 gives 425 and is
        // refused.
        ok = dx * dx + dy * dy <= std::int64_t{kAcceptRadius} * kAcceptRadius;
        if (ok && m_taken < kPointCount) {
            m_offsets[m_taken] = SOffset{static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy)};
            ++m_taken;
        }
        callback = m_callback;
    }
    // The callback only queues an event.
    callback->onCalibrationPoint(ok);
    return true;
}

void CSimTouchControl::correct(std::int32_t& x, std::int32_t& y) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    x += m_correction.dx;
    y += m_correction.dy;
}

}  // namespace UUIWin32
