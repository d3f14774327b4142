// Asks the foot for the size of its program-memory page.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetPageSize : public CFixedReplyCommand {
public:
    CGetPageSize(CZRGReader& reader, CZRGWriter& writer) : CFixedReplyCommand(reader, writer, "CGetPageSize", 2, 100) {}
    void checkReply() override;

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = 'S';
};

}  // namespace ASL
