#include "PLA/evPALRegisterCreator.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALRegisterCreator, "evPALRegisterCreator", 8);

namespace PLA {

evPALRegisterCreator::evPALRegisterCreator(const std::string& persistentClassName, SERI::IComplexTypeFactory* creator)
    : OMEvent(PLAI::evPALRegisterCreatorId), m_persistentClassName(persistentClassName), m_creator(creator)
{
}

}  // namespace PLA
