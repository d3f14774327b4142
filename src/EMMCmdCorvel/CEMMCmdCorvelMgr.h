// The Corvel module command manager: makes the generation's design data and hoop object and installs its command creator.
#pragma once

#include "EMMCmd/CModuleCmdMgr.h"

#include <memory>

namespace EMMCmdCorvel {

class CSpeedStitchLengthCorvel;

// Lives as long as the embroidery manager, which calls it on its thread.
class CEMMCmdCorvelMgr : public EMMCmd::CModuleCmdMgr {
public:
    CEMMCmdCorvelMgr();
    ~CEMMCmdCorvelMgr() override;

    // A new `CEbyDesignCorvel` whose thread-tension adjustment runs on
    // `thread`; null `thread` asserts and makes none.
    EBYI::IEbyDesign* createEbyDesign(OMThread* thread) override;
    EBYI::IEbyHoop* createEbyHoop() override;
    // Installs the command creator (a second call asserts and keeps the
    // first) and makes the module driver on the calling thread.
    void init() override;
    // Also deletes the module driver, on the thread that made it.
    void prepareTermination() override;

    const CSpeedStitchLengthCorvel* getSpeedStitchLength() const { return m_speedStitchLength.get(); }

private:
    std::unique_ptr<CSpeedStitchLengthCorvel> m_speedStitchLength;
};

}  // namespace EMMCmdCorvel
