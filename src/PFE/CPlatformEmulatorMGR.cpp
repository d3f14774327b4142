#include "PFE/CPlatformEmulatorMGR.h"

#include "OSSI/CInstanceSlot.h"
#include "PFE/CPlatformEmulator.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"

namespace PFE {

namespace {
OSSI::CInstanceSlot<CPlatformEmulatorMGR> g_slot{"CPlatformEmulatorMGR", 91};
}  // namespace

void CPlatformEmulatorMGR::createInstance()
{
    g_slot.create([] { return new CPlatformEmulatorMGR(); });
    if (CPlatformEmulatorMGR* manager = g_slot.find()) {
        manager->start();
    }
}

void CPlatformEmulatorMGR::start()
{
    OMThread* thread = m_threadOwner.getThread();
    if (!VXK_CHECK(thread != nullptr && m_emulator == nullptr, "CPlatformEmulatorMGR", 1)) {
        return;
    }
    m_emulator = std::make_unique<CPlatformEmulator>(thread);
    if (!VXK_CHECK(m_emulator->startBehavior(), "CPlatformEmulatorMGR", 2)) {
        return;
    }
    m_emulator->startup(kStartupLimitMs);
}

void CPlatformEmulatorMGR::initialize(SYMI::CTokenRef token)
{
    if (m_emulator != nullptr) {
        m_emulator->initialize(std::move(token));
    }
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
    m_emulator.reset();
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
        threads->unregisterOwner(&m_threadOwner);
    }
}

}  // namespace PFE
