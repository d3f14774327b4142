#include "PFE/CPlatformEmulatorMGR.h"

#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"

namespace PFE {

namespace {
CPlatformEmulatorMGR* g_instance = nullptr;
}  // namespace

void CPlatformEmulatorMGR::createInstance()
{
    if (!VXK_CHECK(g_instance == nullptr, "CPlatformEmulatorMGR", 91)) {
        return;
    }
    g_instance = new CPlatformEmulatorMGR();
}

void CPlatformEmulatorMGR::destroyInstance()
{
    if (!VXK_CHECK(g_instance != nullptr, "CPlatformEmulatorMGR", 98)) {
        return;
    }
    delete g_instance;
    g_instance = nullptr;
}

CPlatformEmulatorMGR* CPlatformEmulatorMGR::getInstance()
{
    return g_instance;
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
