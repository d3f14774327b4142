// The Corvel module command creator: the generic module commands' move adapters, hoop-type detector and hoop-area check.
#pragma once

#include "EMMCmd/IModuleCmdCreator.h"

#include <mutex>

class OMThread;

namespace EMMCmdCorvel {

class CGetHoopTypeCorvel;

// Made on the embroidery thread; the one hoop-type detector is made on the
// first request and bound to that thread, whichever thread asks.
class CModuleCmdCreator : public EMMCmd::IModuleCmdCreator {
public:
    // `thread`: the embroidery thread (the calling thread when null).
    explicit CModuleCmdCreator(OMThread* thread = nullptr);
    ~CModuleCmdCreator() override;

    EMMCmd::IGetEbyHoopType* getHoopTypeDetector() override;
    EMMCmd::IEbyStartPositionIsInHoopArea* createStartPositionIsInHoopArea() override;
    EMMCmd::IMoveModuleDriveRunning* createMoveModuleDriveRunning() override;
    EMMCmd::IMoveModuleOffset* createMoveModuleOffset() override;
    EMMCmd::IModuleMoveParameters* createModuleMoveParameters() override;
    EMMCmd::IMoveModuleToReferencePosition* createMoveModuleToReferencePosition() override;

    OMThread* getThread() const { return m_thread; }

private:
    OMThread* m_thread{nullptr};
    std::mutex m_mutex;
    CGetHoopTypeCorvel* m_detector{nullptr};
};

}  // namespace EMMCmdCorvel
