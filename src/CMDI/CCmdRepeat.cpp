/*
 * Runs one child again and again: each report of the child leads to runEnded, which either starts
 * the next run or passes on the last result.
 */
#include "CMDI/CCmdRepeat.h"

#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace CMDI {

CCmdRepeat::~CCmdRepeat()
{
    delete m_command;
}

void CCmdRepeat::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RepeatCount", m_repeatCount));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("AbortOnFailure", m_abortOnFailure));
    context.streamComplexAttribute(SERI::CComplexAttribute("CommandRepeat", m_command, &ICmdFactory::getInstance()));
}

void CCmdRepeat::doExecute()
{
    // Without a child there is nothing to repeat, even when the count asks for endless runs.
    if (m_command == nullptr) {
        notifySuccessful();
        return;
    }
    m_remaining = m_repeatCount;
    executeChild(m_command);
}

void CCmdRepeat::onChildFailed()
{
    if (m_abortOnFailure) {
        notifyFailed();
        return;
    }
    runEnded(false);
}

void CCmdRepeat::runEnded(bool successful)
{
    // A count of 3 goes 2, 1, 0 and ends after the third run; 0 or a negative count never ends
    // here.
    if (m_repeatCount > 0 && --m_remaining <= 0) {
        if (successful) {
            notifySuccessful();
        } else {
            notifyFailed();
        }
        return;
    }
    executeChild(m_command);
}

}  // namespace CMDI
