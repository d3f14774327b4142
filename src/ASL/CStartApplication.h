// Starts the foot's application from its bootloader.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CStartApplication : public CAcknowledgedCommand {
public:
    CStartApplication(CZRGReader& reader, CZRGWriter& writer)
        : CAcknowledgedCommand(reader, writer, "CStartApplication", 0x5A, 1, 500)
    {
    }
};

}  // namespace ASL
