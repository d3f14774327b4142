// Script command: succeeds when the safety-circuit clock request ("Activate") has the expected value, at once or within the time-out.
#pragma once

#include "USSI/CCmdUSSCheckValue.h"
#include "USSI/CMsgUSSSet.h"

#include <memory>

namespace USSI {

class CCmdUSSCheckSet : public CCmdUSSCheckValue {
public:
    static constexpr const char* kClassName = "CCmdUSSCheckSet";

    CCmdUSSCheckSet() : CCmdUSSCheckValue("Activate") {}
    const char* getClassName() const override { return kClassName; }

protected:
    bool getLastValue() const override { return CMsgUSSSet::lastActivate(); }
    void makeReceiver() override;

private:
    class CReceiver : public CMsgUSSSet::CMsgUSSSetReceiver {
    public:
        explicit CReceiver(CCmdUSSCheckSet& command) : m_command(command) {}
        void onMsgUSSSet(const CMsgUSSSet& message) override { m_command.onValue(message.getActivate()); }

    private:
        CCmdUSSCheckSet& m_command;
    };

    std::unique_ptr<CReceiver> m_receiver;
};

}  // namespace USSI
