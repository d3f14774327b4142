#include "UHD/CStepperCmdCalibrate.h"

#include "UHD/CStepperCmdSettling.h"

#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

#include <cstdlib>
#include <utility>

MMU_DEFINE_POOLED_CLASS(UHD::CStepperCmdCalibrate, "CStepperCmdCalibrate", 32);

namespace UHD {

namespace {
constexpr std::int32_t kSettleUs = 10000;
constexpr std::uint32_t kSettleMs = 10;
}  // namespace

CStepperCmdCalibrate::CStepperCmdCalibrate(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmdExecutor* executor,
                                           IOPI::IStepperRampStrategy::Ptr strategy, std::int32_t calibrationPosition,
                                           std::int32_t stepCount, std::int32_t* position)
    : IStepperCmd(trigger, executor),
      m_strategy(std::move(strategy)),
      m_calibrationPosition(calibrationPosition),
      m_stepCount(stepCount),
      m_position(position)
{
    VXK_CHECK(executor != nullptr, "CStepperCmdCalibrate", 52);
}

CStepperCmdCalibrate::~CStepperCmdCalibrate() = default;

bool CStepperCmdCalibrate::absorb(UHDI::IStepperCmd* other)
{
    auto* calibration = dynamic_cast<CStepperCmdCalibrate*>(other);
    if (calibration == nullptr || calibration->getTrigger() != getTrigger() ||
        calibration->getExecutor() != getExecutor()) {
        return false;
    }
    m_strategy = calibration->m_strategy;
    m_calibrationPosition = calibration->m_calibrationPosition;
    m_stepCount = calibration->m_stepCount;
    return true;
}

std::int32_t CStepperCmdCalibrate::getExpectedDurationUs()
{
    if (!m_strategy) {
        return 0;
    }
    std::int32_t steps = std::abs(m_stepCount);
    std::int32_t timeUs = 0;
    m_strategy->generate(steps, timeUs, nullptr);
    return kSettleUs - timeUs;
}

void CStepperCmdCalibrate::prepare()
{
    if (m_settling == nullptr) {
        if (OMThread* const thread = OMThread::getCurrentThread()) {
            m_settling =
                std::make_unique<CStepperCmdSettling>(thread, kSettleMs, [this](bool failed) { reportEnd(failed); });
        }
    }
    IStepperCmd::prepare();
}

void CStepperCmdCalibrate::onExecutionDone()
{
    if (m_settling != nullptr) {
        m_settling->settle(false);
    } else {
        reportEnd(false);
    }
}

void CStepperCmdCalibrate::onExecutionFailed()
{
    if (m_settling != nullptr) {
        m_settling->settle(true);
    } else {
        reportEnd(true);
    }
}

void CStepperCmdCalibrate::reportEnd(bool failed)
{
    if (m_position != nullptr) {
        *m_position = m_calibrationPosition;
    }
    if (failed) {
        IStepperCmd::onExecutionFailed();
    } else {
        IStepperCmd::onExecutionDone();
    }
}

}  // namespace UHD
