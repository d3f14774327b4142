// The subsystem manager of the message forwarder: its receiver on channel 5 and its sender on channel 6.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <memory>

namespace MGC {

class CMessageReceiver;
class CMessageSender;

class CMessageControllerMGR : public SYMI::ISubSystemMGR {
public:
    CMessageControllerMGR();
    ~CMessageControllerMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CMessageControllerMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CMessageControllerMGR* getInstance();

    const char* getName() const override { return "MGC"; }
    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    // Null before the create step and after terminate.
    CMessageReceiver* getReceiver() const { return m_receiver.get(); }
    CMessageSender* getSender() const { return m_sender.get(); }

private:
    std::unique_ptr<CMessageReceiver> m_receiver;
    std::unique_ptr<CMessageSender> m_sender;
};

}  // namespace MGC
