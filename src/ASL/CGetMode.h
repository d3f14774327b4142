// Asks the foot in which mode it runs: 'a' application, 'p' bootloader.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetMode : public CFixedReplyCommand {
public:
    CGetMode(CZRGReader& reader, CZRGWriter& writer) : CFixedReplyCommand(reader, writer, "CGetMode", 'J', 1, 100, true)
    {
    }
    void checkReply() override;
    // Repeated twice, then `commandTimeout`; no reset and no trace line of its own.
    void readTimeout() override;
};

}  // namespace ASL
