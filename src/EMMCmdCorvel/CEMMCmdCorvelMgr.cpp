/*
 * Makes the Corvel design data and hoop object on request and ties the shared parts of the module
 * to the manager's life: init() installs the command creator, then makes the speed table and the
 * module driver, and prepareTermination() takes the driver down again.
 */
#include "EMMCmdCorvel/CEMMCmdCorvelMgr.h"

#include "EMMCmdCorvel/CEbyDesignCorvel.h"
#include "EMMCmdCorvel/CEbyHoopCorvel.h"
#include "EMMCmdCorvel/CModuleCmdCreator.h"
#include "EMMCmdCorvel/CModuleCorvel.h"
#include "EMMCmdCorvel/CSpeedStitchLengthCorvel.h"
#include "HGD/CHoopMgr.h"
#include "OSSI/Assert.h"

namespace EMMCmdCorvel {

CEMMCmdCorvelMgr::CEMMCmdCorvelMgr() = default;

CEMMCmdCorvelMgr::~CEMMCmdCorvelMgr() = default;

EBYI::IEbyDesign* CEMMCmdCorvelMgr::createEbyDesign(OMThread* thread)
{
    if (!VXK_CHECK(thread != nullptr, "CEbyDesignCorvel", 55)) {
        return nullptr;
    }
    return new CEbyDesignCorvel(thread);
}

EBYI::IEbyHoop* CEMMCmdCorvelMgr::createEbyHoop()
{
    return new CEbyHoopCorvel(&HGD::CHoopMgr::getInstance());
}

void CEMMCmdCorvelMgr::init()
{
    auto* creator = new CModuleCmdCreator();
    EMMCmd::IModuleCmdCreator::setInstance(creator);
    if (EMMCmd::IModuleCmdCreator::findInstance() != creator) {
        // The setter reported the second installation; the first creator stays.
        delete creator;
        // Leaving here keeps the speed table and driver of the first call in place.
        return;
    }
    m_speedStitchLength = std::make_unique<CSpeedStitchLengthCorvel>();
    // Called for its side effect, the making of the driver.
    CModuleCorvel::getInstance();
}

void CEMMCmdCorvelMgr::prepareTermination()
{
    // The base winds down first, while the module driver still exists.
    CModuleCmdMgr::prepareTermination();
    CModuleCorvel::destroyInstance();
}

}  // namespace EMMCmdCorvel
