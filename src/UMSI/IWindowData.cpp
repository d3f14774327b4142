/*
 * Keeps the one installed window source behind a mutex and forwards the static queries to it.
 */
#include "UMSI/IWindowData.h"

#include "OSSI/Assert.h"

#include <mutex>

namespace UMSI {

namespace {

std::mutex g_instanceLock;
IWindowData* g_instance{nullptr};

}  // namespace

IWindowData::IWindowData()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (VXK_CHECK(g_instance == nullptr, "IWindowData", 24)) {
        g_instance = this;
    }
}

IWindowData::~IWindowData()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

std::int32_t IWindowData::encoderSize()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    // A caller that divides by the encoder size has to test for this 0 first.
    return g_instance != nullptr ? g_instance->getEncoderSize() : 0;
}

bool IWindowData::window(const std::string& name, std::uint16_t& start, std::uint16_t& stop)
{
    // The lock is held during the virtual call and std::mutex is not recursive, so an
    // implementation must not call these static functions from its getters.
    std::lock_guard<std::mutex> guard(g_instanceLock);
    return g_instance != nullptr && g_instance->getWindow(name, start, stop);
}

std::int16_t IWindowData::windowLength(const std::string& name)
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    return g_instance != nullptr ? g_instance->getWindowLength(name) : std::int16_t{-1};
}

}  // namespace UMSI
