#include "UHDI/IStepperCmd.h"

#include "UHDI/IStepperCmdExecutor.h"
#include "UHDI/IStepperCmdTrigger.h"
#include "TCSI/Assert.h"

namespace UHDI {

namespace {
constexpr const char* kIStepperCmdSource = "IStepperCmd";
}  // namespace

IStepperCmd::IStepperCmd(IStepperCmdTrigger* trigger, IStepperCmdExecutor* executor)
    : m_executor(executor), m_trigger(trigger)
{
}

IStepperCmd::~IStepperCmd()
{
    if (m_executor != nullptr) {
        m_executor->forget(this);
    }
}

bool IStepperCmd::isMotionFinished()
{
    return m_callback != nullptr && m_callback->isMotionFinished();
}

void IStepperCmd::triggered()
{
    if (m_callback != nullptr) {
        m_callback->onCmdTriggered();
    }
}

void IStepperCmd::execute()
{
    if (VXK_CHECK(m_executor != nullptr, kIStepperCmdSource, 61)) {
        m_executor->execute(this, this);
    }
}

void IStepperCmd::finished()
{
    if (m_trigger != nullptr) {
        m_trigger->finished(this);
    }
}

std::int32_t IStepperCmd::getWindowTimeUs()
{
    return m_trigger != nullptr ? m_trigger->getWindowTimeUs() : 0;
}

void IStepperCmd::prepare()
{
    if (VXK_CHECK(m_executor != nullptr, kIStepperCmdSource, 97)) {
        m_executor->prepare(this, this);
    }
}

void IStepperCmd::armTrigger(bool arm)
{
    if (arm) {
        if (m_trigger != nullptr) {
            m_trigger->arm(this, this);
        } else if (m_callback != nullptr) {
            m_callback->onCmdTriggered();
        }
    } else if (m_trigger != nullptr) {
        m_trigger->disarm();
    }
}

void IStepperCmd::onExecutionDone()
{
    if (m_callback != nullptr) {
        m_callback->onCmdDone();
    }
}

void IStepperCmd::onExecutionFailed()
{
    if (m_callback != nullptr) {
        m_callback->onCmdFailed();
    }
}

void IStepperCmd::onPrepared()
{
    if (m_callback != nullptr) {
        m_callback->onCmdPrepared();
    }
}

}  // namespace UHDI
