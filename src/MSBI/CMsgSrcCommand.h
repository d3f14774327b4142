// The production-test command on the bus (mirrors `SRCI::CMsgSRCTestCommand`).
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

class CMsgSrcCommand : public CMsg {
public:
    // Selects bit 7 in a `CMsgHandler` mask, so it must stay within 0 to 40.
    static constexpr std::int32_t kId = 7;

    // Numbered from 0 without gaps because `writeDetails` uses the value as an index into its
    // names.
    enum ECommand : std::int32_t {
        eStart = 0,
        eStep = 1,
        eStop = 2,
    };

    // Accepts any integer; a receiver has to expect values other than the three listed.
    explicit CMsgSrcCommand(std::int32_t command);

    const char* getName() const override { return "MsgSrcCommand"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;
    void writeDetails(std::string& text) const override;

    std::int32_t getCommand() const { return m_command; }

private:
    std::int32_t m_command{};
};

}  // namespace MSBI
