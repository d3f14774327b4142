// Repetition: runs "CommandRepeat" "RepeatCount" times (0: without end); the last run decides the result.
#pragma once

#include "CMDI/CCmdParent.h"

#include <cstdint>

namespace CMDI {

// With "AbortOnFailure" the first failure fails the repeat; otherwise a
// failed run counts like a successful one.
class CCmdRepeat : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdRepeat";

    CCmdRepeat() = default;
    ~CCmdRepeat() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_command); }
    void doExecute() override;
    void onChildFailed() override;
    void onChildSucceeded() override { runEnded(true); }

protected:
    void onCancel() override { cancelChild(m_command); }
    void onAttached() override { attachChild(m_command); }

private:
    void runEnded(bool successful);

    std::int32_t m_repeatCount{0};
    bool m_abortOnFailure{false};
    ICmd* m_command{nullptr};
    std::int32_t m_remaining{0};
};

}  // namespace CMDI
