#include "SYM/evSYMResolveRelation.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMResolveRelation, "evSYMResolveRelation", 64);

namespace SYM {

evSYMResolveRelation::evSYMResolveRelation(SYMI::ISubSystemMGR* usedManager)
    : OMEvent(SYMI::evSYMResolveRelationId), m_usedManager(usedManager)
{
}

}  // namespace SYM
