/*
 * Streams the magnet value as a 32-bit integer under a fixed attribute name, so values other than
 * 0 and 1 survive.
 */
#include "NBCI/CMsgNBCSetBastingMagnet.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(NBCI::CMsgNBCSetBastingMagnet, "CMsgNBCSetBastingMagnet", 16);

namespace NBCI {

void CMsgNBCSetBastingMagnet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("BastingMagnetOn", m_bastingMagnetOn));
}

}  // namespace NBCI
