/*
 * Hands out one shared sink, built on the first call.
 */
#include "SERI/CNullContext.h"

namespace SERI {

CNullContext& CNullContext::instance()
{
    static CNullContext context;
    return context;
}

}  // namespace SERI
