#include "BTIT/CBasicTypesandInterfaceTestMGR.h"

#include "BTIT/CBasicTypesandInterfaceTest.h"
#include "BTIT/CFixedpointTest.h"
#include "PLAI/IPersistenceMGR.h"
#include "SYMI/CSubSystemSlot.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <string>

namespace BTIT {

namespace {
SYMI::CSubSystemSlot<CBasicTypesandInterfaceTestMGR> g_slot{"CBasicTypesandInterfaceTestMGR", 47, 48};
}  // namespace

void CBasicTypesandInterfaceTestMGR::setInstance(CBasicTypesandInterfaceTestMGR* manager)
{
    g_slot.set(manager);
}

CBasicTypesandInterfaceTestMGR* CBasicTypesandInterfaceTestMGR::getInstance()
{
    return g_slot.get();
}

CBasicTypesandInterfaceTestMGR::CBasicTypesandInterfaceTestMGR() = default;

CBasicTypesandInterfaceTestMGR::~CBasicTypesandInterfaceTestMGR() = default;

void CBasicTypesandInterfaceTestMGR::doCreateSubSystem()
{
    // On the manager's thread, so the tester's receiver is bound to it.
    m_tester = std::make_unique<CFixedpointTest>();
    m_configuration = std::make_unique<CBasicTypesandInterfaceTest>();
}

bool CBasicTypesandInterfaceTestMGR::doResolveRelations()
{
    return true;
}

bool CBasicTypesandInterfaceTestMGR::doReadConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || m_configuration == nullptr || !persistence->loadObject(m_configuration.get())) {
        // A self test's configuration never stops the machine: the machine
        // also starts on a data directory without it.
        TCSI::trace(TCSI::Channel::BTIT, TCSI::kWarning, TCSI::kDefault,
                    std::string("configuration ") + CBasicTypesandInterfaceTest::kClassName +
                        " could not be loaded; Pi stays 0");
    }
    return true;
}

void CBasicTypesandInterfaceTestMGR::doInitialize(SYMI::CTokenRef token)
{
    token.reset();
}

void CBasicTypesandInterfaceTestMGR::doTerminate()
{
    // Its receiver goes on the thread it is bound to.
    m_tester.reset();
}

}  // namespace BTIT
