// Two commands side by side (interleaved on the session's thread): succeeds when both have ended and both succeeded.
#pragma once

#include "CMDI/CCmdParent.h"

#include <cstdint>

namespace CMDI {

// "Command1", "Command2": each a command or empty. Always waits for both.
class CCmdParallel : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdParallel";

    CCmdParallel() = default;
    ~CCmdParallel() override;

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

    ICmd* m_command1{nullptr};
    ICmd* m_command2{nullptr};
    std::int32_t m_running{0};
    bool m_allSucceeded{true};
};

}  // namespace CMDI
