/*
 * Keeps a pointer to the one installed position source and takes the same mutex to install, remove
 * or query it.
 */
#include "UMSI/IActualPosition.h"

#include "OSSI/Assert.h"

#include <mutex>

namespace UMSI {

namespace {

std::mutex g_instanceLock;
IActualPosition* g_instance{nullptr};

}  // namespace

IActualPosition::IActualPosition()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (VXK_CHECK(g_instance == nullptr, "IActualPosition", 1)) {
        g_instance = this;
    }
}

IActualPosition::~IActualPosition()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    // An object refused by the constructor must not clear the pointer to the installed one when it
    // is destroyed.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

bool IActualPosition::positionDeg(std::int32_t& degrees)
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    return g_instance != nullptr && g_instance->getPositionDeg(degrees);
}

}  // namespace UMSI
