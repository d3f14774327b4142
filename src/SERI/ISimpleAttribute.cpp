/*
 * Routes a simple attribute to the streamer's entry point for its kind.
 */
#include "SERI/ISimpleAttribute.h"

#include "SERI/IStreamer.h"

namespace SERI {

void ISimpleAttribute::accept(IStreamer& streamer)
{
    streamer.streamSimpleAttribute(*this);
}

}  // namespace SERI
