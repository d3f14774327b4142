// Script command: succeeds when the safety-circuit clock's state ("Active") has the expected value, at once or within the time-out.
#pragma once

#include "USSI/CCmdUSSCheckValue.h"
#include "USSI/CMsgUSSState.h"

#include <memory>

namespace USSI {

class CCmdUSSCheckState : public CCmdUSSCheckValue {
public:
    static constexpr const char* kClassName = "CCmdUSSCheckState";

    CCmdUSSCheckState() : CCmdUSSCheckValue("Active") {}
    const char* getClassName() const override { return kClassName; }

protected:
    bool getLastValue() const override { return CMsgUSSState::lastActive(); }
    void makeReceiver() override;

private:
    class CReceiver : public CMsgUSSState::CMsgUSSStateReceiver {
    public:
        explicit CReceiver(CCmdUSSCheckState& command) : m_command(command) {}
        void onMsgUSSState(const CMsgUSSState& message) override { m_command.onValue(message.getActive()); }

    private:
        CCmdUSSCheckState& m_command;
    };

    std::unique_ptr<CReceiver> m_receiver;
};

}  // namespace USSI
