// Try/catch: runs "CommandCatch" when "CommandTry" fails; fails only when both fail.
#pragma once

#include "CMDI/CCmdParent.h"

namespace CMDI {

class CCmdTryCatch : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdTryCatch";

    CCmdTryCatch() = default;
    ~CCmdTryCatch() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onChildFailed() override;
    void onChildSucceeded() override { notifySuccessful(); }

protected:
    void onCancel() override;
    void onAttached() override;

private:
    ICmd* m_try{nullptr};
    ICmd* m_catch{nullptr};
    ICmd* m_current{nullptr};
};

}  // namespace CMDI
