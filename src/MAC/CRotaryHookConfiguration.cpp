/*
 * Streams one flag and drives a digital output from it; apply uses the value held at the call, so
 * loading has to come first.
 */
#include "MAC/CRotaryHookConfiguration.h"

#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace MAC {

void CRotaryHookConfiguration::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("RotaryHookSelect", m_rotaryHookSelect));
}

void CRotaryHookConfiguration::apply() const
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(kOutputName)) {
        return;
    }
    // The name may belong to another kind of point; the cast then yields null and nothing is
    // written.
    IOPI::IDigitalOutput* output = IOPI::toDigitalOutput(points->getIOPoint(kOutputName));
    if (output == nullptr) {
        return;
    }
    output->isAvailable();
    output->open();
    output->write(m_rotaryHookSelect ? 1U : 0U);
    output->close();
}

}  // namespace MAC
