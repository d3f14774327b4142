// Runs the body of the function "FunctionName" defined in the same session; the body's result is the command's.
#pragma once

#include "CMDI/CCmdParent.h"

#include <string>

namespace CMDI {

// The body is looked up when the script is about to run, so a definition
// anywhere in the same script is found. An undefined name fails with "No
// Function!"; a body that is running already (a recursive call, or a call
// from a parallel branch) fails the call.
class CCmdFunctionExecute : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdFunctionExecute";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onChildFailed() override { notifyFailed(); }
    void onChildSucceeded() override { notifySuccessful(); }

private:
    std::string m_functionName;
    ICmd* m_body{nullptr};
};

}  // namespace CMDI
