// Gives the command "Commands" the name "FunctionName" in its session, from the moment it joins the session until it is cancelled.
#pragma once

#include "CMDI/CCmdParent.h"

#include <string>

namespace CMDI {

// Executing the definition does not run the body: it succeeds when the name
// was new in the session and fails for a second definition of it. A second
// definition never removes the first one's entry.
class CCmdFunctionDefine : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdFunctionDefine";

    CCmdFunctionDefine() = default;
    ~CCmdFunctionDefine() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_body); }
    void doExecute() override;
    void onChildFailed() override {}
    void onChildSucceeded() override {}

    ICmd* getBody() const { return m_body; }

protected:
    void onAttached() override;
    void onCancel() override;

private:
    void unregister();

    std::string m_functionName;
    ICmd* m_body{nullptr};
    bool m_registered{false};
    // The session the name was defined in (0: none).
    std::uint32_t m_sessionId{0};
};

}  // namespace CMDI
