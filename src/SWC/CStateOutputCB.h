// The processor's observer of state outputs: hands each control-link event to the operations registry.
#pragma once

#include "SWC/ASwcObject.h"

#include "USPI/IUniversalSewingProcessorParameterObserver.h"

#include <cstdint>

namespace SWC {

class CSwcOperations;

// The controller gives it the registry before it registers it with the
// processor; the events are forwarded without a further check.
class CStateOutputCB : public ASwcObject, public USPI::IUniversalSewingProcessorParameterObserver {
public:
    CStateOutputCB() = default;

    void setOperations(CSwcOperations* operations) { m_operations = operations; }
    CSwcOperations* getOperations() const { return m_operations; }

    void onCLChangeRange(std::int32_t paramId) override;
    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;
    void onCLExitScope(std::int32_t paramId) override;

private:
    CSwcOperations* m_operations{nullptr};
};

}  // namespace SWC
