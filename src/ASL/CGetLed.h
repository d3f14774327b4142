// Asks the foot whether its LED is on.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetLed : public CFixedReplyCommand {
public:
    CGetLed(CZRGReader& reader, CZRGWriter& writer) : CFixedReplyCommand(reader, writer, "CGetLed", 'L', 2, 100) {}
    // 'L' and a state of 0 or 1: `ledIsOn`; anything else fails.
    void checkReply() override;
};

}  // namespace ASL
