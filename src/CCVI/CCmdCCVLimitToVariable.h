// Copies the effective value of a named limit into a session variable, once or, with "Permanent", on every change.
#pragma once

#include "CCVI/CMsgCCVLimit.h"
#include "CMDI/ICmd.h"

#include <memory>
#include <string>

namespace CCVI {

// "Name", "Variable", "Max", "Permanent". Completes within its execution; a
// permanent one follows the limit until it is cancelled.
class CCmdCCVLimitToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdCCVLimitToVariable";

    CCmdCCVLimitToVariable();
    ~CCmdCCVLimitToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onLimit(const CMsgCCVLimit& message);

protected:
    void onCancel() override;

private:
    class CLimitReceiver;

    void unregister();
    void setVariable(double value);

    std::string m_name;
    std::string m_variable;
    bool m_max{false};
    bool m_permanent{false};
    std::unique_ptr<CLimitReceiver> m_receiver;
    bool m_registered{false};
};

}  // namespace CCVI
