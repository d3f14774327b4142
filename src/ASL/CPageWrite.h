// Writes the foot's page buffer into its program memory.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CPageWrite : public CAcknowledgedCommand {
public:
    CPageWrite(CZRGReader& reader, CZRGWriter& writer)
        : CAcknowledgedCommand(reader, writer, "CPageWrite", 0x6D, 1, 600)
    {
    }
};

}  // namespace ASL
