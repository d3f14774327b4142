#include "VFM/CKeyCodeMap.h"

#include <mutex>

namespace VFM {

namespace {
std::mutex g_mutex;
CKeyCodeMap* g_instance = nullptr;
}  // namespace

CKeyCodeMap& CKeyCodeMap::getInstance()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_instance == nullptr) {
        g_instance = new CKeyCodeMap();
    }
    return *g_instance;
}

void CKeyCodeMap::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    delete g_instance;
    g_instance = nullptr;
}

}  // namespace VFM
