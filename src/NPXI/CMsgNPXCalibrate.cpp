/*
 * Streams the calibration request's start mode, which stays 0 when a message is made without
 * setting it.
 */
#include "NPXI/CMsgNPXCalibrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NPXI::CMsgNPXCalibrate, "CMsgNPXCalibrate", 8);

namespace NPXI {

void CMsgNPXCalibrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

}  // namespace NPXI
