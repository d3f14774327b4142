// The main drive's subsystem manager: makes the drive's parts on its thread, connects them, reads their configuration and binds their I/O.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace UMS {

class CCurrentObserver;
class CDrive;
class CMinTimeManager;
class CMoveToWindowFastHandler;
class CPositionController;
class CSpeedMsgHandler;
class CWindowEncoderManager;

// Every part lives on the manager's thread; the parts that come later take
// their places in the steps below.
class CUpperMainShaftMGR : public SYMI::ISubSystemMGR {
public:
    CUpperMainShaftMGR();
    ~CUpperMainShaftMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CUpperMainShaftMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CUpperMainShaftMGR* getInstance();

    const char* getName() const override { return "UMS"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    void doInitialize(SYMI::CTokenRef token) override;
    bool doReadConfiguration() override;
    bool doResolveRelations() override;
    void doTerminate() override;
    // The position controller stops at once and the safety clock is released.
    void onFatalError() override;

    CDrive* getDrive() const { return m_drive.get(); }
    CWindowEncoderManager* getWindowEncoderManager() const { return m_windows.get(); }
    CPositionController* getPositionController() const { return m_positionController.get(); }
    CMoveToWindowFastHandler* getMoveToWindowFastHandler() const { return m_fastHandler.get(); }
    CSpeedMsgHandler* getSpeedMsgHandler() const { return m_speedMsgHandler.get(); }
    CMinTimeManager* getMinTimeManager() const { return m_minTimes.get(); }
    CCurrentObserver* getCurrentObserver() const { return m_currentObserver.get(); }

private:
    std::unique_ptr<CWindowEncoderManager> m_windows;
    std::unique_ptr<CPositionController> m_positionController;
    std::unique_ptr<CDrive> m_drive;
    std::unique_ptr<CMinTimeManager> m_minTimes;
    std::unique_ptr<CSpeedMsgHandler> m_speedMsgHandler;
    std::unique_ptr<CMoveToWindowFastHandler> m_fastHandler;
    std::unique_ptr<CCurrentObserver> m_currentObserver;
};

}  // namespace UMS
