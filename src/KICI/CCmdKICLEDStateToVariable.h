// Script command: writes an LED's state (1 on, 0 off) into a session variable; permanently kept up to date on request.
#pragma once

#include "CMDI/ICmd.h"
#include "KICI/CMsgKICActivateLED.h"

#include <cstdint>
#include <memory>
#include <string>

namespace KICI {

// An LED never reported counts as off. With "UpdatePermanently" every later
// message of the LED sets the variable again, also after the command has
// ended, until it is cancelled or destroyed.
class CCmdKICLEDStateToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdKICLEDStateToVariable";

    class CLEDStateReceiver : public CMsgKICActivateLED::CMsgKICActivateLEDReceiver {
    public:
        explicit CLEDStateReceiver(CCmdKICLEDStateToVariable& command) : m_command(command) {}
        void onMsgKICActivateLED(const CMsgKICActivateLED& message) override;
        const char* getClassName() const override { return kClassName; }

    private:
        CCmdKICLEDStateToVariable& m_command;
    };

    CCmdKICLEDStateToVariable();
    ~CCmdKICLEDStateToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void onLEDState(std::int32_t ledId, bool activated);

protected:
    void onCancel() override { m_receiver.reset(); }

private:
    void store(bool activated);

    std::int32_t m_ledId{-1};
    std::string m_variable;
    bool m_updatePermanently{false};
    std::unique_ptr<CLEDStateReceiver> m_receiver;
};

}  // namespace KICI
