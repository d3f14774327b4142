// Script command: tests whether a virtual function's activation condition holds now, or waits until the function fires.
#pragma once

#include "CMDI/ICmd.h"
#include "VFM/IVirtualFunctionCB.h"

#include <cstdint>
#include <memory>

namespace VFM {

class CKeyCodeHandler;

// "TimeoutMs" 0 tests the current key states; a positive value waits at most
// that long for the function "FunctionId" to fire; a negative value waits
// without limit. The command owns a key-code handler on its session's
// thread, made when it is first attached.
class CCmdVFMCheckFunction : public CMDI::ICmd, public IVirtualFunctionCB {
public:
    static constexpr const char* kClassName = "CCmdVFMCheckFunction";

    CCmdVFMCheckFunction();
    ~CCmdVFMCheckFunction() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void onVirtualFunction() override;

protected:
    void onAttached() override;
    // A cancelled wait leaves its function.
    void onCancel() override;

private:
    std::int32_t m_timeoutMs{0};
    std::int32_t m_functionId{0};
    std::unique_ptr<CKeyCodeHandler> m_handler;
};

// Called once by the start-up, before any script is read.
void registerCommandCreators();

}  // namespace VFM
