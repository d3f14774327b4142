// Switches the foot into its bootloader.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CStartBootloaderMode : public CAcknowledgedCommand {
public:
    CStartBootloaderMode(CZRGReader& reader, CZRGWriter& writer)
        : CAcknowledgedCommand(reader, writer, "CStartBootloaderMode", 0x50, 1, 100)
    {
    }
};

}  // namespace ASL
