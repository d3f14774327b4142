#include "UCSWin32/CUCSWin32MGR.h"

#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "UCSWin32/CListenSettings.h"
#include "TCSI/Assert.h"
#include "os/CSettingsStore.h"

namespace UCSWin32 {

namespace {
CUCSWin32MGR* g_instance = nullptr;
}  // namespace

void CUCSWin32MGR::createInstance()
{
    if (!VXK_CHECK(g_instance == nullptr, "CUCSWin32MGR", 52)) {
        return;
    }
    g_instance = new CUCSWin32MGR();
    VXK_CHECK(g_instance != nullptr && g_instance->m_channel != nullptr, "CUCSWin32MGR", 54);
}

void CUCSWin32MGR::destroyInstance()
{
    if (!VXK_CHECK(g_instance != nullptr, "CUCSWin32MGR", 60)) {
        return;
    }
    VXK_CHECK(g_instance->m_channel != nullptr, "CUCSWin32MGR", 44);
    g_instance->m_channel.reset();
    delete g_instance;
    g_instance = nullptr;
}

CUCSWin32MGR::CUCSWin32MGR()
{
    m_channel = std::make_unique<CCommunicationChannelTcpIp>(
        CCommunicationChannelTcpIp::kChannelName, CListenSettings::readForProgram(os::CSettingsStore::instance()));
}

CUCSWin32MGR::~CUCSWin32MGR() = default;

}  // namespace UCSWin32
