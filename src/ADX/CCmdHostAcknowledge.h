// The host's "Status" after a notification: whether it says "Result" "true".
#pragma once

#include "ADX/CCmdBase.h"

namespace ADX {

// Never executed: the service takes an acknowledgement only as the end of a
// notification exchange, and drops one that comes at any other time.
class CCmdHostAcknowledge final : public CCmdBase {
public:
    // "Result" "true" sets the flag, "false" clears it, other texts leave it;
    // other records are skipped.
    CCmdHostAcknowledge(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override { return true; }
    std::string getName() const override { return "Status"; }
    std::string getReply() override { return m_reply; }

    bool isAcknowledged() const { return m_acknowledged; }

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;

private:
    bool m_acknowledged{false};
};

}  // namespace ADX
