// Switches the foot into its bootloader.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CStartBootloaderMode : public CAcknowledgedCommand {
public:
    CStartBootloaderMode(CZRGReader& reader, CZRGWriter& writer)
        : CAcknowledgedCommand(reader, writer, "CStartBootloaderMode", 1, 100)
    {
    }

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = 0x50;
};

}  // namespace ASL
