#include "UUIWin32/CUUIWin32MGR.h"

#include "UUIWin32/CGraphicScreen.h"
#include "UUIWin32/CSimTouchControl.h"
#include "UUIWin32/CWinMsgAdapter.h"
#include "UUII/CUUIWinThread.h"
#include "THMI/IWinThread.h"

namespace UUIWin32 {

CUUIWin32MGR::CUUIWin32MGR() = default;
CUUIWin32MGR::~CUUIWin32MGR() = default;

void CUUIWin32MGR::doCreateSubSystem()
{
    m_graphicScreen = std::make_unique<CGraphicScreen>();
    if (m_touchControl == nullptr) {
        m_touchControl = std::make_unique<CSimTouchControl>(this);
        PDCI::ITouchControlMGR::setInstance(m_touchControl.get());
    }
}

void CUUIWin32MGR::doInitialize(SYMI::CTokenRef token)
{
    auto* adapter = new CWinMsgAdapter();
    adapter->setTouchControl(m_touchControl.get());
    UUII::CUUIWinThread::instance().startWinLoop(adapter, std::move(token));
}

void CUUIWin32MGR::prepareTermination(SYMI::CTokenRef token)
{
    // When the start-up ended before the initialise step no window loop runs:
    // there is nothing to prepare, and the window thread would fail the token,
    // which the system manager cannot take while it terminates (the program
    // would never end). The dropped token confirms the step.
    if (!UUII::CUUIWinThread::instance().hasAdapter()) {
        return;
    }
    UUII::CUUIWinThread::instance().prepareTerminateWinLoop(std::move(token));
}

void CUUIWin32MGR::doTerminate()
{
    UUII::CUUIWinThread::instance().terminateWinLoop();
    m_graphicScreen.reset();
    m_touchControl.reset();
}

OMThread* CUUIWin32MGR::winThread()
{
    THMI::IWinThread* holder = THMI::IWinThread::getInstance();
    return holder != nullptr ? holder->getThread() : nullptr;
}

}  // namespace UUIWin32
