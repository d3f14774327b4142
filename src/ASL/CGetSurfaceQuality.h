// Asks the foot for the quality of the surface under its sensor (the value is not used).
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetSurfaceQuality : public CFixedReplyCommand {
public:
    CGetSurfaceQuality(CZRGReader& reader, CZRGWriter& writer)
        : CFixedReplyCommand(reader, writer, "CGetSurfaceQuality", 2, 100)
    {
    }
    void checkReply() override;

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = 'Q';
};

}  // namespace ASL
