#include "UUII/IUUIMGR.h"

#include "SYMI/CSubSystemSlot.h"
#include "kit/PegPresentationManager.h"

#include <atomic>

namespace UUII {

namespace {
SYMI::CSubSystemSlot<IUUIMGR> g_slot{"IUUIMGR", 126, 127};
std::atomic<int> g_screenWidth{320};
std::atomic<int> g_screenHeight{240};
}  // namespace

void setSharedScreenSize(int width, int height)
{
    g_screenWidth = width;
    g_screenHeight = height;
}

void getSharedScreenSize(int& width, int& height)
{
    width = g_screenWidth;
    height = g_screenHeight;
}

void IUUIMGR::CDefaultWindowManager::screenSize(int& width, int& height)
{
    getSharedScreenSize(width, height);
}

PegThing* IUUIMGR::CDefaultWindowManager::rootWidget()
{
    return PegThing::presentation();
}

PegThing* IUUIMGR::CDefaultWindowManager::popupParent()
{
    return PegThing::presentation();
}

IUUIMGR::IUUIMGR() = default;
IUUIMGR::~IUUIMGR() = default;

void IUUIMGR::setInstance(IUUIMGR* manager)
{
    g_slot.set(manager);
}

IUUIMGR* IUUIMGR::getInstance()
{
    return g_slot.get();
}

IUUIWindowManager* IUUIMGR::windowManager()
{
    if (m_windowManager != nullptr) {
        return m_windowManager;
    }
    if (!m_defaultWindowManager) {
        m_defaultWindowManager = std::make_unique<CDefaultWindowManager>();
    }
    return m_defaultWindowManager.get();
}

}  // namespace UUII
