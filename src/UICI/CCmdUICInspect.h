// The base of the script commands that have the window thread write look or tree lines: ask, then wait for the answer.
#pragma once

#include "UICI/CMsgUICInspect.h"
#include "UICI/CMsgUICInspected.h"

#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UICI {

// Execution sends `CMsgUICInspect` with a number of its own and ends on the
// answer with that number: successful when the question named something.
// A question the door refuses fails the command; without a user interface
// it runs until the script's time-out or cancellation.
class CCmdUICInspect : public CMDI::ICmd, public CMsgUICInspect::CMsgUICInspectSender {
public:
    ~CCmdUICInspect() override;

    void doExecute() override;
    void onMsgUICInspected(const CMsgUICInspected& message);

protected:
    CCmdUICInspect(std::int32_t what, const char* className);
    void onAttached() override;

    std::string m_name;

private:
    class CReceiver;
    void makeReceiver();

    std::int32_t m_what;
    const char* m_className;
    std::uint32_t m_request{0};
    // Made on the session's thread, which delivers the answers there.
    std::unique_ptr<CReceiver> m_receiver;
};

}  // namespace UICI
