// The shared part of the two script commands that read or write one of the module's own parameters.
#pragma once

#include "CMDI/ICmd.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <string>

namespace EMMCmd {

class IModuleParameterList;

// Asks the module-parameter list and waits up to 500 ms for the parameter's
// change. A name that is no parameter, or not in the list (also when no list
// is installed), fails at once with an Error line.
class CEepromParameterCmd : public CMDI::ICmd, public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kReplyTimeoutMs = 500;

    void doExecute() override;
    void onTimeout() override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    std::int32_t getAwaitedId() const { return m_awaitedId; }

protected:
    // The request to the list; false when the name is not in it.
    virtual bool request(IModuleParameterList& list) = 0;
    void describeName(SERI::ISerContext& context);

    std::string m_paramName;

private:
    void stopWaiting(IModuleParameterList* list);

    std::int32_t m_awaitedId{-1};
};

}  // namespace EMMCmd
