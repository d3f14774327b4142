// The condition manager: makes the conditions component's parts, reads the condition sets and answers their evaluation.
#pragma once

#include "CCV/CRunModeState.h"
#include "CCVI/ICCVMGR.h"
#include "MACI/CMsgMACSystemModeChanged.h"

#include <cstdint>
#include <memory>

namespace CCV {

class CCCVMsgHandler;
class CCCVSewingToolHandler;
class CCVCommonConditionServer;
class CCVNeedleLoader;
class CCVStitchplateLoader;
class CCVThreadlessHandler;
class CConditionSetDescriptorList;

// Every part is made in the create step on the manager's thread and works
// there. A configuration that names items outside the table fails the
// read-configuration step (and so the start-up); one that cannot be loaded
// is reported and leaves every set unconfigured.
class CCCVMGR : public CCVI::ICCVMGR {
public:
    CCCVMGR();
    ~CCCVMGR() override;

    const char* getName() const override { return "CCV"; }
    std::uint32_t getDefaultPriority() const override { return 20; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    const CConditionSetDescriptorList* getConfiguration() const { return m_configuration.get(); }
    CCCVMsgHandler* getMsgHandler() const { return m_msgHandler.get(); }
    const CRunModeState& getRunModeState() const { return m_runMode; }
    CCVThreadlessHandler* getThreadlessHandler() const { return m_threadlessHandler.get(); }

private:
    // Takes the announced run mode on the conditions thread.
    class CModeListener : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
    public:
        explicit CModeListener(CCCVMGR& owner) : m_owner(owner) {}
        const char* getClassName() const override { return "CCCVMGR"; }
        void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;

    private:
        CCCVMGR& m_owner;
    };

    void onRunModeAnnounced(std::int32_t runMode);

    std::unique_ptr<CModeListener> m_modeListener;
    CRunModeState m_runMode;
    std::unique_ptr<CCVCommonConditionServer> m_commonServer;
    std::unique_ptr<CConditionSetDescriptorList> m_configuration;
    std::unique_ptr<CCCVMsgHandler> m_msgHandler;
    std::unique_ptr<CCCVSewingToolHandler> m_sewingToolHandler;
    std::unique_ptr<CCVStitchplateLoader> m_stitchplateLoader;
    std::unique_ptr<CCVNeedleLoader> m_needleLoader;
    std::unique_ptr<CCVThreadlessHandler> m_threadlessHandler;
};

}  // namespace CCV
