/*
 * Adjusts the thread tension through a state machine with two states. The public calls and message
 * handlers only generate events; the state objects take these and call back into raise, restore,
 * passOn and listen, which do the work. The current factor and the movement counter are shared by
 * both sides, and each new tension leaves as a parameter change message.
 */
#include "EMMCmd/CAdjustThreadTension.h"

#include "EMMCmd/CDesignParameters.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <cmath>

namespace EMMStrategiesNG {

// The states find each other as first and last child of the root state, so m_idle has to stay
// declared before m_increase.
CAdjustThreadTension::CAdjustThreadTension(OMThread* thread)
    : OMReactive(thread), m_idle(*this, getRootState()), m_increase(*this, getRootState())
{
    getRootState().setDefault(m_idle);
    listen(false);
}

CAdjustThreadTension::~CAdjustThreadTension()
{
    // Runs while the state members still exist; they are destroyed only after this body.
    stopDispatching();
}

void CAdjustThreadTension::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxOfs", m_maxOfs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ModificationCount", m_modificationCount));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ModificationFactor", m_modificationFactor));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ModifyOfsOnStart", m_modifyOfsOnStart));
}

void CAdjustThreadTension::increaseTension()
{
    gen(new OMEvent(toEMMIncreaseTension_CAdjustThreadTension_Event));
}

void CAdjustThreadTension::start(SYMI::CTokenRef token)
{
    // The token is failed only when the behaviour cannot start; on success nothing is done with it
    // here.
    if (!startBehavior()) {
        token.fail();
    }
}

void CAdjustThreadTension::setTension(double tension)
{
    gen(new CAdjustThreadTensionSetEvent(tension));
}

void CAdjustThreadTension::onMsgEBYIncreaseThreadTensionOnEbyStart(
    const EBYI::CMsgEBYIncreaseThreadTensionOnEbyStart& /*message*/)
{
    increaseTension();
}

void CAdjustThreadTension::onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message)
{
    // Only a status of 0 counts as a finished movement, and only while the tension is raised.
    if (message.getMovingStatus() != 0 || !isIn(m_increase)) {
        return;
    }
    ++m_movements;
    // The test is for equality, so movements that arrive before the event is handled do not
    // generate it again. With a count of 3 the third movement restores; a count of 0 is never met,
    // as the first value tested is 1.
    if (m_movements == m_modificationCount) {
        gen(new OMEvent(toEMMRestoreTension_CAdjustThreadTension_Event));
    }
}

void CAdjustThreadTension::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    if (message.getState() == 0 && isIn(m_increase)) {
        gen(new OMEvent(toEMMDriveStopped_CAdjustThreadTension_Event));
    }
}

double CAdjustThreadTension::tension() const
{
    // With a limit of 2.0, a factor of 1.5 and a base of 1.6, the product 2.4 is cut to 2.0.
    return std::min(m_maxOfs, m_factor * EMMCmd::CDesignParameters::getThreadTensionSum());
}

void CAdjustThreadTension::raise()
{
    m_factor = m_modificationFactor;
    request(tension());
}

void CAdjustThreadTension::restore()
{
    // Cleared so that the next raise counts its movements from the start.
    m_movements = 0;
    m_factor = 1.0;
    request(tension());
}

void CAdjustThreadTension::passOn(double value)
{
    const double bounded = std::min(m_maxOfs, value);
    // Compared after limiting, so two different requests above the limit count as the same and the
    // second is not sent.
    if (std::fabs(m_lastRequested - bounded) >= 1e-13) {
        m_lastRequested = bounded;
        request(bounded);
    }
}

void CAdjustThreadTension::listen(bool on)
{
    if (on) {
        EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver::attach();
        UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver::attach();
    } else {
        EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver::detach();
        UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver::detach();
    }
}

void CAdjustThreadTension::request(double value)
{
    sendMsgPARChangeParameter(kVxkThreadTensionId, static_cast<float>(value));
}

}  // namespace EMMStrategiesNG
