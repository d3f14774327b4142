#include "DSS/CDisplaySnapShotMGR.h"

#include "DSS/CDisplaySnapShot.h"
#include "UUII/IUUIMGR.h"
#include "OSSI/Assert.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "SYMI/CSubSystemSlot.h"

namespace DSS {

namespace {
SYMI::CSubSystemSlot<CDisplaySnapShotMGR> g_slot{"CDisplaySnapShotMGR", 49, 50};
}  // namespace

CDisplaySnapShotMGR::~CDisplaySnapShotMGR()
{
    delete m_snapShot;
}

void CDisplaySnapShotMGR::setInstance(CDisplaySnapShotMGR* manager)
{
    g_slot.set(manager);
}

CDisplaySnapShotMGR* CDisplaySnapShotMGR::getInstance()
{
    return g_slot.get();
}

bool CDisplaySnapShotMGR::checkSnapShot(std::int32_t id) const
{
    return VXK_CHECK(m_snapShot != nullptr, "CDisplaySnapShotMGR", id);
}

void CDisplaySnapShotMGR::doCreateSubSystem()
{
    if (m_snapShot != nullptr) {
        ::assertionFailed("CDisplaySnapShotMGR", 1);
        return;
    }
    m_snapShot = new CDisplaySnapShot(getThread());
}

bool CDisplaySnapShotMGR::doResolveRelations()
{
    if (!checkSnapShot(2)) {
        return false;
    }
    UUII::IUUIMGR* ui = UUII::IUUIMGR::getInstance();
    SPDI::ISerialProtokollMGR* protocol = SPDI::ISerialProtokollMGR::getInstance();
    return ui != nullptr && protocol != nullptr && m_snapShot->registerChannel(protocol);
}

bool CDisplaySnapShotMGR::doReadConfiguration()
{
    return checkSnapShot(3);
}

void CDisplaySnapShotMGR::doInitialize(SYMI::CTokenRef token)
{
    if (!checkSnapShot(4)) {
        token.fail();
        return;
    }
    if (!m_snapShot->isBehaviorStarted() && !m_snapShot->startBehavior()) {
        token.fail();
    }
}

void CDisplaySnapShotMGR::doTerminate()
{
    if (checkSnapShot(5)) {
        m_snapShot->unregisterChannel();
    }
}

}  // namespace DSS
