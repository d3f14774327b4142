// The embroidery XY positioning's subsystem manager: makes the handler on its thread and takes it through the life cycle.
#pragma once

#include "EXYI/IEmbroideryXYPositionMGR.h"

#include <cstdint>
#include <memory>

namespace EXYCorvel {

class CEXYHandler;

// Everything of the component runs on the "EXY" thread. A configuration
// that cannot serve is reported by the handler, which then stays passive;
// the start goes on.
class EmbroideryXYPositionMGR : public EXYI::IEmbroideryXYPositionMGR {
public:
    EmbroideryXYPositionMGR();
    ~EmbroideryXYPositionMGR() override;

    std::uint32_t getDefaultPriority() const override { return 1; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doCalibrate(SYMI::CTokenRef token) override;
    void doStart() override;
    void doTerminate() override;

    EXYI::IMinMaxPosition* getMinMaxPosition() override;
    EXYI::IMovingTime* getMovingTime() override;
    EXYI::IStepperStrategy* getStepperStrategy() override;

    CEXYHandler* getHandler() const { return m_handler.get(); }

private:
    std::unique_ptr<CEXYHandler> m_handler;
};

}  // namespace EXYCorvel
