#include "PFE/CPlatformEmulatorMGR.h"

#include "OSSI/CInstanceSlot.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"

namespace PFE {

namespace {
OSSI::CInstanceSlot<CPlatformEmulatorMGR> g_slot{"CPlatformEmulatorMGR", 91};
}  // namespace

void CPlatformEmulatorMGR::createInstance()
{
    g_slot.create([] { return new CPlatformEmulatorMGR(); });
}

void CPlatformEmulatorMGR::destroyInstance()
{
    g_slot.destroy(98);
}

CPlatformEmulatorMGR* CPlatformEmulatorMGR::getInstance()
{
    return g_slot.find();
}

CPlatformEmulatorMGR::CPlatformEmulatorMGR()
{
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::getInstance()) {
        threads->registerOwner(&m_threadOwner);
    }
}

CPlatformEmulatorMGR::~CPlatformEmulatorMGR()
{
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
        threads->unregisterOwner(&m_threadOwner);
    }
}

}  // namespace PFE
