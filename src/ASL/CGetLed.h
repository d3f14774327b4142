// Asks the foot whether its LED is on.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetLed : public CFixedReplyCommand {
public:
    CGetLed(CZRGReader& reader, CZRGWriter& writer) : CFixedReplyCommand(reader, writer, "CGetLed", 2, 100) {}
    // 'L' and a state of 0 or 1: `ledIsOn`; anything else fails.
    void checkReply() override;

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = 'L';
};

}  // namespace ASL
