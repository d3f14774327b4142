// The operator's confirmation of a production-test step on the bus (mirrors `SRCI::CMsgSRCTestUserConfirmed`).
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

class CMsgPTUserConfirmed : public CMsg {
public:
    // A `CMsgHandler` accepts this message when bit 34 or the accept-all bit 40 is set.
    static constexpr std::int32_t kId = 34;

    // The values index the name table in `writeDetails`, so a new one needs its name at the same
    // position.
    enum EConfirmation : std::int32_t {
        eConfirmedOK = 0,
        eConfirmedCancelled = 1,
    };

    // Stores the number as given; `getConfirmation` can therefore return a value outside the enum.
    explicit CMsgPTUserConfirmed(std::int32_t confirmation);

    const char* getName() const override { return "MsgPTUserConfirmed"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;
    void writeDetails(std::string& text) const override;

    std::int32_t getConfirmation() const { return m_confirmation; }

private:
    std::int32_t m_confirmation{};
};

}  // namespace MSBI
