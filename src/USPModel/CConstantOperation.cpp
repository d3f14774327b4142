/*
 * Streams a constant operand and rejects a non-finite number right after the base class has read
 * it, so getValue() can hand the number out without a check.
 */
#include "USPModel/CConstantOperation.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>

namespace USP {

SERI::IInputStreamer& CConstantOperation::read(SERI::IInputStreamer& in)
{
    IOperand::read(in);
    // A stream that has already failed keeps its own error. NaN and both infinities fail
    // isfinite().
    if (in.getState() == SERI::kStateGood && !std::isfinite(m_value)) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault,
                    "ConstantOperation refused: its Value is not a finite number");
        in.setFormatError("ConstantOperation");
    }
    return in;
}

void CConstantOperation::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Value", m_value));
}

const std::string& CConstantOperation::getDescription()
{
    return setDescription("returns a constant value");
}

bool CConstantOperation::getValue(double& value)
{
    value = m_value;
    return true;
}

}  // namespace USP
