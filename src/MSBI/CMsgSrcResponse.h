// The production-test state on the bus (mirrors `SRCI::CMsgSRCTestResponse`).
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

class CMsgSrcResponse : public CMsg {
public:
    // Differs from the command's id 7, so a handler must accept 8 separately to hear the answers.
    static constexpr std::int32_t kId = 8;

    // The order must match the name table in `writeDetails`; a value inserted in the middle would
    // shift the traced names.
    enum EResponse : std::int32_t {
        eTestNotYetStarted = 0,
        eTestRunning = 1,
        eTestStepping = 2,
        eTestPassed = 3,
        eTestFailed = 4,
    };

    // Keeps the number unchanged, even one that names no state.
    explicit CMsgSrcResponse(std::int32_t response);

    const char* getName() const override { return "MsgSrcResponse"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;
    void writeDetails(std::string& text) const override;

    std::int32_t getResponse() const { return m_response; }

private:
    std::int32_t m_response{};
};

}  // namespace MSBI
