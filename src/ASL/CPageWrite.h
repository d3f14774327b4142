// Writes the foot's page buffer into its program memory.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CPageWrite : public CAcknowledgedCommand {
public:
    CPageWrite(CZRGReader& reader, CZRGWriter& writer) : CAcknowledgedCommand(reader, writer, "CPageWrite", 1, 600) {}

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = 0x6D;
};

}  // namespace ASL
