// The storage handler's request: register the factory of a class.
#pragma once

#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <string>

namespace SERI {
class IComplexTypeFactory;
}

namespace PLA {

class evPALRegisterCreator : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evPALRegisterCreator(const std::string& persistentClassName, SERI::IComplexTypeFactory* creator);

    const char* getClassName() const override { return "evPALRegisterCreator"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    SERI::IComplexTypeFactory* getCreator() const { return m_creator; }

private:
    std::string m_persistentClassName;
    SERI::IComplexTypeFactory* m_creator{nullptr};
};

}  // namespace PLA
