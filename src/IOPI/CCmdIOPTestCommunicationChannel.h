// Script command that looks up a communication channel and succeeds whatever it finds.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

class ICommunicationChannel;

// "Text" and "TimeoutMs" are read from the script and have no effect.
class CCmdIOPTestCommunicationChannel : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPTestCommunicationChannel";

    const char* getClassName() const override { return kClassName; }
    // "Name", "Text", "TimeoutMs".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override { notifySuccessful(); }

private:
    std::string m_name;
    std::string m_text;
    std::int32_t m_timeoutMs{0};
    ICommunicationChannel* m_channel{nullptr};
};

}  // namespace IOPI
