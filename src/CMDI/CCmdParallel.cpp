/*
 * Starts two nested commands and reports one result after both have ended, successful only when
 * neither failed. `doExecute` sets the number of expected reports and the child callbacks count it
 * down. With both commands present it also holds one of the session's side-by-side branches, which
 * goes back when the last report arrives or the command is cancelled.
 */
#include "CMDI/CCmdParallel.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CCmdTreeLimits.h"
#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/TraceTypes.h"

#include <string>

namespace CMDI {

CCmdParallel::~CCmdParallel()
{
    delete m_command1;
    delete m_command2;
}

SERI::IInputStreamer& CCmdParallel::read(SERI::IInputStreamer& in)
{
    ICmd::read(in);
    if (in.getState() == SERI::kStateGood) {
        CCmdTreeLimits::addSideBySide(in);
    }
    return in;
}

void CCmdParallel::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("Command1", m_command1, &ICmdFactory::getInstance()));
    context.streamComplexAttribute(SERI::CComplexAttribute("Command2", m_command2, &ICmdFactory::getInstance()));
}

void CCmdParallel::forwardToChildren()
{
    forwardChild(m_command1);
    forwardChild(m_command2);
}

void CCmdParallel::doExecute()
{
    // Set afresh for each run, as a cancelled run may have left a count or a failure behind.
    m_running = 0;
    m_allSucceeded = true;
    // With no child there would be no report to end the command, so it ends here.
    if (m_command1 == nullptr && m_command2 == nullptr) {
        notifySuccessful();
        return;
    }
    // Each tree is bounded when it is read; scripts that files join to it
    // at run time are bounded here, by the branches the session holds.
    if (m_command1 != nullptr && m_command2 != nullptr) {
        CCmdSession* session = getSession();
        // The first command continues the branch the script already runs on and only the second
        // adds one, hence the limit less one: were it 8, up to 7 added branches could be held.
        if (session == nullptr || !session->takeSideBySideBranch(CCmdTreeLimits::kMaxSideBySide - 1)) {
            traceText("more than " + std::to_string(CCmdTreeLimits::kMaxSideBySide) + " commands side by side: refused",
                      TCSI::kError);
            notifyFailed();
            return;
        }
        m_holdsBranch = true;
    }
    // Both are counted before either starts; a report arrives only later.
    m_running = (m_command1 != nullptr ? 1 : 0) + (m_command2 != nullptr ? 1 : 0);
    executeChild(m_command1);
    executeChild(m_command2);
}

void CCmdParallel::onChildFailed()
{
    countDown(false, 109);
}

void CCmdParallel::onChildSucceeded()
{
    countDown(true, 123);
}

void CCmdParallel::countDown(bool successful, std::int32_t assertionId)
{
    --m_running;
    // A failure settles the result but does not stop the other command. If the first fails, the
    // count goes from 2 to 1; when the second then succeeds, it reaches 0 and the command reports
    // failure.
    if (!successful) {
        m_allSucceeded = false;
    }
    // A report beyond the expected number is dropped here, so it cannot produce a second result.
    if (!VXK_CHECK(m_running >= 0, "CCmdParallel", assertionId)) {
        return;
    }
    if (m_running == 0) {
        // Returned before the result is reported, so that whatever the report starts can already
        // take the branch.
        releaseBranch();
        if (m_allSucceeded) {
            notifySuccessful();
        } else {
            notifyFailed();
        }
    }
}

void CCmdParallel::releaseBranch()
{
    if (m_holdsBranch) {
        // The flag makes the return happen once per branch taken, even if a cancel follows the
        // normal end.
        m_holdsBranch = false;
        if (CCmdSession* session = getSession()) {
            session->releaseSideBySideBranch();
        }
    }
}

void CCmdParallel::onCancel()
{
    releaseBranch();
    cancelChild(m_command1);
    cancelChild(m_command2);
}

void CCmdParallel::onAttached()
{
    attachChild(m_command1);
    attachChild(m_command2);
}

}  // namespace CMDI
