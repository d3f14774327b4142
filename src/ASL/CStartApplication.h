// Starts the foot's application from its bootloader.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CStartApplication : public CAcknowledgedCommand {
public:
    CStartApplication(CZRGReader& reader, CZRGWriter& writer)
        : CAcknowledgedCommand(reader, writer, "CStartApplication", 1, 500)
    {
    }

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = 0x5A;
};

}  // namespace ASL
