// Two commands side by side (interleaved on the session's thread): succeeds when both have ended and both succeeded.
#pragma once

#include "CMDI/CCmdParent.h"

#include <cstdint>

namespace CMDI {

// "Command1", "Command2": each a command or empty. Always waits for both.
// With both, it holds one of its session's side-by-side branches while it
// runs and fails at once, with an Error line, when none is left.
class CCmdParallel : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdParallel";

    CCmdParallel() = default;
    ~CCmdParallel() override;

    // Counts as one more command side by side in the tree being read.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onChildFailed() override;
    void onChildSucceeded() override;

protected:
    void onCancel() override;
    void onAttached() override;

private:
    void countDown(bool successful, std::int32_t assertionId);
    // Gives the session's side-by-side branch back, when it holds one.
    void releaseBranch();

    ICmd* m_command1{nullptr};
    ICmd* m_command2{nullptr};
    std::int32_t m_running{0};
    bool m_allSucceeded{true};
    bool m_holdsBranch{false};
};

}  // namespace CMDI
