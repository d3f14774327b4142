// The power-down observer's subsystem manager: owns the observer and drives it through the life cycle.
#pragma once

#include "PDOI/IPowerDownObserverMGR.h"

#include <cstdint>
#include <memory>

namespace PDOOM2 {

class CPowerDownObserver;

class CPowerDownObserverMGR : public PDOI::IPowerDownObserverMGR {
public:
    CPowerDownObserverMGR();
    ~CPowerDownObserverMGR() override;

    const char* getName() const override { return "PDO"; }
    std::uint32_t getDefaultPriority() const override { return 0; }

    PDOI::IPowerDownObserver* getPowerDownObserver() override;

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doStart() override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;

private:
    std::unique_ptr<CPowerDownObserver> m_observer;
};

}  // namespace PDOOM2
