// The presser-foot recognition's subsystem manager: the id detection and the foot loader on its thread.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace PFRMorvu2 {

class CPresserFootIdDetection;
class CPresserFootLoader;

// A missing configuration, set or point is an Error line each; the detection
// then stays passive (no timer, no state machine) and the start goes on.
class CPFRecognitionMGR : public SYMI::ISubSystemMGR {
public:
    CPFRecognitionMGR();
    ~CPFRecognitionMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CPFRecognitionMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CPFRecognitionMGR* getInstance();

    const char* getName() const override { return "PFRMorvu2"; }
    std::uint32_t getDefaultPriority() const override { return 11; }

    void doCreateSubSystem() override;
    bool doReadConfiguration() override;
    bool doResolveRelations() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doStart() override;
    void doTerminate() override;

    CPresserFootIdDetection* getDetection() const { return m_detection.get(); }
    CPresserFootLoader* getLoader() const { return m_loader.get(); }

private:
    bool m_configured{false};
    bool m_resolved{false};
    std::unique_ptr<CPresserFootIdDetection> m_detection;
    std::unique_ptr<CPresserFootLoader> m_loader;
};

}  // namespace PFRMorvu2
