// Conditional: runs "CommandSuccessful" or "CommandFailed" after "CommandCheck"; the branch decides the result.
#pragma once

#include "CMDI/CCmdParent.h"

namespace CMDI {

// The check's own result never becomes the result: a failed check with an
// empty "CommandFailed" succeeds.
class CCmdConditional : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdConditional";

    CCmdConditional() = default;
    ~CCmdConditional() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onChildFailed() override;
    void onChildSucceeded() override;

protected:
    void onCancel() override;
    void onAttached() override;

private:
    // After the check: runs `branch`, or succeeds when it is empty.
    void runBranch(ICmd* branch);

    ICmd* m_check{nullptr};
    ICmd* m_successful{nullptr};
    ICmd* m_failed{nullptr};
    ICmd* m_current{nullptr};
};

}  // namespace CMDI
