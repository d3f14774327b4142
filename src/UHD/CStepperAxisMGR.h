// The subsystem manager of a stepper axis whose component is one handler: makes the handler on the manager's thread and takes it through the life cycle.
#pragma once

#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <memory>

namespace UHD {

// `TInterface` is the component's manager interface, `THandler` its handler
// (constructed with the manager's thread; `readConfiguration` and
// `doCalibrate(token)`). A configuration that cannot be read is reported by
// the handler, which then moves nothing; the start goes on. The calibrate
// step does not wait for the calibration. The members that make or delete
// the handler are used where `THandler` is complete (the manager's own
// source, with its constructor and destructor).
template <class TInterface, class THandler> class CStepperAxisMGR : public TInterface {
public:
    std::uint32_t getDefaultPriority() const override { return 1; }

    void doCreateSubSystem() override { m_handler = std::make_unique<THandler>(this->getThread()); }
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override
    {
        m_handler->readConfiguration();
        return true;
    }
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    void doCalibrate(SYMI::CTokenRef token) override { m_handler->doCalibrate(token); }
    void doTerminate() override { m_handler.reset(); }

    THandler* getHandler() const { return m_handler.get(); }

private:
    std::unique_ptr<THandler> m_handler;
};

}  // namespace UHD
