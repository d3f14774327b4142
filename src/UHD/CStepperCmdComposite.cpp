#include "UHD/CStepperCmdComposite.h"

#include "UHD/UHDEvents.h"
#include "TCSI/Assert.h"

namespace UHD {

namespace {
constexpr const char* kCStepperCmdCompositeSource = "CStepperCmdComposite";
}  // namespace

CStepperCmdComposite::CStepperCmdComposite(UHDI::IStepperCmdTrigger* trigger, UHDI::IStepperCmd* cmd1,
                                           UHDI::IStepperCmd* cmd2, OMThread* thread)
    : OMReactive(thread),
      IStepperCmd(trigger, nullptr),
      m_cmd1(cmd1),
      m_cmd2(cmd2),
      m_idle(*this, getRootState()),
      m_preparingCmd1(*this, getRootState()),
      m_cmd1Prepared(*this, getRootState()),
      m_executingCmd1(*this, getRootState()),
      m_preparingCmd2(*this, getRootState()),
      m_executingCmd2(*this, getRootState()),
      m_done(*this, getRootState())
{
    VXK_CHECK(cmd1 != nullptr && cmd2 != nullptr, kCStepperCmdCompositeSource, 57);
    VXK_CHECK(thread != nullptr, kCStepperCmdCompositeSource, 58);
    if (m_cmd1) {
        m_cmd1->setTrigger(trigger);
    }
    if (m_cmd2) {
        m_cmd2->setTrigger(trigger);
    }
    getRootState().setDefault(m_idle);
    startBehavior();
}

CStepperCmdComposite::~CStepperCmdComposite() = default;

bool CStepperCmdComposite::absorb(UHDI::IStepperCmd* other)
{
    if (!m_cmd1 || !m_cmd2) {
        return false;
    }
    auto* composite = dynamic_cast<CStepperCmdComposite*>(other);
    if (composite != nullptr && composite->m_cmd1 && composite->m_cmd2 && m_cmd1->absorb(composite->m_cmd1.get()) &&
        m_cmd2->absorb(composite->m_cmd2.get())) {
        return true;
    }
    if (m_cmd1->absorb(other)) {
        return true;
    }
    return m_cmd2->absorb(other);
}

std::int32_t CStepperCmdComposite::getTargetPosition()
{
    return m_cmd2 ? m_cmd2->getTargetPosition() : 0;
}

std::int32_t CStepperCmdComposite::getExpectedDurationUs()
{
    return (m_cmd1 ? m_cmd1->getExpectedDurationUs() : 0) + (m_cmd2 ? m_cmd2->getExpectedDurationUs() : 0);
}

void CStepperCmdComposite::prepare()
{
    send(new evStepperCmdPrepared(), 112);
}

void CStepperCmdComposite::execute()
{
    send(new evStepperCmdTriggered(), 118);
}

void CStepperCmdComposite::onCmdDone()
{
    send(new evStepperCmdDone(), 124);
}

void CStepperCmdComposite::onCmdFailed()
{
    send(new evStepperCmdFailed(), 129);
}

void CStepperCmdComposite::onCmdPrepared()
{
    send(new evStepperCmdPrepared(), 134);
}

void CStepperCmdComposite::prepareCommand(UHDI::IStepperCmd* cmd)
{
    if (cmd != nullptr) {
        cmd->setCallback(this);
        cmd->prepare();
    }
}

void CStepperCmdComposite::reportPrepared()
{
    IStepperCmd::onPrepared();
}

void CStepperCmdComposite::reportDone()
{
    IStepperCmd::onExecutionDone();
}

void CStepperCmdComposite::reportFailure()
{
    IStepperCmd::onExecutionFailed();
}

void CStepperCmdComposite::send(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), kCStepperCmdCompositeSource, line);
}

}  // namespace UHD
