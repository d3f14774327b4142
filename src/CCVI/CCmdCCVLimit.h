// Holds a named limit while its nested command runs; the limit is this command's own request.
#pragma once

#include "CCVI/CMsgCCVLimit.h"
#include "CMDI/CCmdParent.h"

#include <string>

namespace CCVI {

// "Name", "Value" (1.0 by default), "Max", "CommandLimit" (any command, may
// be missing: then the command succeeds at once and requests nothing). The
// command ends as its nested command, after withdrawing the limit; a
// cancelled or deleted command withdraws it too, so an aborted script
// leaves no limit behind.
class CCmdCCVLimit : public CMDI::CCmdParent, public CMsgCCVLimit::CMsgCCVLimitSender {
public:
    static constexpr const char* kClassName = "CCmdCCVLimit";

    CCmdCCVLimit() = default;
    ~CCmdCCVLimit() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_command); }
    void doExecute() override;
    void onChildFailed() override;
    void onChildSucceeded() override;

protected:
    void onCancel() override;
    void onAttached() override { attachChild(m_command); }

private:
    void withdraw();

    std::string m_name;
    double m_value{1.0};
    bool m_max{false};
    CMDI::ICmd* m_command{nullptr};
    bool m_holding{false};
};

}  // namespace CCVI
