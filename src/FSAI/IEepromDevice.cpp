#include "FSAI/IEepromDevice.h"

#include "BTI/CMutex.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace FSAI {

namespace {

std::atomic<IEepromDevice*> g_instance{nullptr};

BTI::CMutex& sharedLock()
{
    static BTI::CMutex mutex;
    return mutex;
}

}  // namespace

IEepromDevice::CAcquire::CAcquire()
{
    if (g_instance.load() != nullptr) {
        sharedLock().lock();
        m_locked = true;
    }
}

IEepromDevice::CAcquire::~CAcquire()
{
    if (m_locked) {
        sharedLock().unlock();
    }
}

IEepromDevice::~IEepromDevice()
{
    IEepromDevice* self = this;
    g_instance.compare_exchange_strong(self, nullptr);
}

bool IEepromDevice::format()
{
    return false;
}

std::int32_t IEepromDevice::getSize()
{
    return 0;
}

bool IEepromDevice::readRaw(std::uint32_t /*address*/, std::uint8_t* /*buffer*/, std::uint32_t /*length*/)
{
    return false;
}

bool IEepromDevice::readEndBlock(std::string& /*bytes*/)
{
    return false;
}

bool IEepromDevice::writeRaw(std::uint32_t /*address*/, const std::uint8_t* /*data*/, std::uint32_t /*length*/)
{
    return false;
}

void IEepromDevice::setInstance(IEepromDevice* instance)
{
    if (!VXK_CHECK(g_instance.load() == nullptr, "IEepromDevice", 44) ||
        !VXK_CHECK(instance != nullptr, "IEepromDevice", 45)) {
        return;
    }
    g_instance.store(instance);
}

IEepromDevice* IEepromDevice::getInstance(const CAcquire& /*lock*/)
{
    IEepromDevice* instance = g_instance.load();
    VXK_CHECK(instance != nullptr, "IEepromDevice", 60);
    return instance;
}

bool IEepromDevice::isAvailable()
{
    return g_instance.load() != nullptr;
}

void IEepromDevice::destroyInstance()
{
    delete g_instance.exchange(nullptr);
}

}  // namespace FSAI
