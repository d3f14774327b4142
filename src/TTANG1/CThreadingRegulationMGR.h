// The thread-tension component's subsystem manager: makes the stepper handler, the dynamic tension and the thread handler on its thread and takes them through the life cycle.
#pragma once

#include "TTAI/IThreadTensionAdjustmentMGR.h"

#include <cstdint>
#include <memory>

namespace TTANG1 {

class CDynamicThreadTension;
class CTTAHandler;
class CTensionCalibration;
class CThreadHandler;

// Everything of the component runs on the "TTA" thread. A configuration
// that cannot be read is reported by the handler, which then moves
// nothing; the start goes on. The calibrate step stays open until the
// handler's calibration command has ended. The tension calibration is
// optional: without its configuration the machine runs without it.
class CThreadingRegulationMGR : public TTAI::IThreadTensionAdjustmentMGR {
public:
    CThreadingRegulationMGR();
    ~CThreadingRegulationMGR() override;

    const char* getName() const override { return "TTA"; }
    std::uint32_t getDefaultPriority() const override { return 1; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    void doCalibrate(SYMI::CTokenRef token) override;
    void doStart() override;
    void doTerminate() override;

    CTTAHandler* getHandler() const { return m_handler.get(); }
    CDynamicThreadTension* getDynamicTension() const { return m_dynamicTension.get(); }
    CThreadHandler* getThreadHandler() const { return m_threadHandler.get(); }
    // Null when its configuration could not be read.
    CTensionCalibration* getTensionCalibration() const { return m_tensionCalibration.get(); }

private:
    std::unique_ptr<CTTAHandler> m_handler;
    std::unique_ptr<CDynamicThreadTension> m_dynamicTension;
    std::unique_ptr<CThreadHandler> m_threadHandler;
    std::unique_ptr<CTensionCalibration> m_tensionCalibration;
};

}  // namespace TTANG1
