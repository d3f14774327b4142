/*
 * Registers the calibration message under its class name and streams its one attribute, for
 * reading and writing alike.
 */
#include "UFYI/CMsgUFYCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UFYI::CMsgUFYCalibrate, "CMsgUFYCalibrate", 8);

namespace UFYI {

void CMsgUFYCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace UFYI
