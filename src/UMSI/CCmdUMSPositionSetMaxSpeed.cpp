/*
 * Resolves the MaxSpeed text when the command runs, not when it is read: a session variable of
 * that name wins, and the text is parsed as a number only when no variable gives a value. The
 * result goes out as one message for the window, and the command succeeds without waiting for an
 * answer.
 */
#include "UMSI/CCmdUMSPositionSetMaxSpeed.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <cstdio>

namespace UMSI {

void CCmdUMSPositionSetMaxSpeed::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxSpeed", m_maxSpeed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UseBrake", m_useBrake));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Permanent", m_permanent));
}

void CCmdUMSPositionSetMaxSpeed::doExecute()
{
    double speed = 0.0;
    bool found = false;
    if (CMDI::CCmdSession* session = getSession()) {
        if (CMDI::CCmdSession::CVariableContext* variables = session->getVariableContext(false)) {
            found = variables->getVariable(m_maxSpeed, speed);
        }
    }
    if (!found) {
        int used = 0;
        // The scan accepts inf and nan as numbers; the finite check sends them to the error path
        // below.
        found = std::sscanf(m_maxSpeed.c_str(), "%lf%n", &speed, &used) == 1 && std::isfinite(speed);
    }
    if (!found) {
        traceText("MaxSpeed-Variable: " + m_maxSpeed + " not defined!", TCSI::kError);
        notifyFailed();
        return;
    }
    if (m_permanent) {
        traceText("Permanent not Supported in this Version", TCSI::kError);
    }
    // Outside the unsigned range the speed saturates.
    const double clamped = std::fmin(std::fmax(speed, 0.0), 4294967295.0);
    // The cast drops the fraction: 12.7 is sent as 12, and -5, clamped above, as 0.
    sendMsgUMSPositionSetMaxSpeed(static_cast<std::uint32_t>(clamped), m_windowName, m_useBrake);
    notifySuccessful();
}

}  // namespace UMSI
