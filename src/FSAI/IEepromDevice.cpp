/*
 * Holds the one registered EEPROM device in a slot, and the mutex that serialises its users. A
 * caller first builds a `CAcquire`, then asks whether a device is there, then fetches it by
 * showing the lock. The remaining methods are the answers of a device that does not override them.
 */
#include "FSAI/IEepromDevice.h"

#include "OSSI/CInstanceSlot.h"
#include "BTI/CMutex.h"

namespace FSAI {

namespace {

OSSI::CInstanceSlot<IEepromDevice> g_slot{"IEepromDevice", 44, 45, 60};

BTI::CMutex& sharedLock()
{
    static BTI::CMutex mutex;
    return mutex;
}

}  // namespace

IEepromDevice::CAcquire::CAcquire()
{
    // `m_locked` keeps the outcome of this test, so the destructor unlocks just what was locked
    // here, even if the registration has changed in between.
    if (g_slot.find() != nullptr) {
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
    g_slot.releaseIf(this);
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

bool IEepromDevice::isValidImage(const std::string& /*image*/)
{
    return false;
}

bool IEepromDevice::isWritableFixedData(std::int32_t /*index*/)
{
    return false;
}

void IEepromDevice::setInstance(IEepromDevice* instance)
{
    g_slot.set(instance);
}

IEepromDevice* IEepromDevice::getInstance(const CAcquire& /*lock*/)
{
    return g_slot.get();
}

bool IEepromDevice::isAvailable()
{
    // An empty slot is an ordinary answer here, where `getInstance` would assert.
    return g_slot.find() != nullptr;
}

void IEepromDevice::destroyInstance()
{
    g_slot.destroy();
}

}  // namespace FSAI
