// Starts the foot's measurement stream.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

// After 's' the foot sends 3-byte measurement telegrams until it is stopped.
class CStartMeasurement : public CFixedReplyCommand {
public:
    CStartMeasurement(CZRGReader& reader, CZRGWriter& writer)
        : CFixedReplyCommand(reader, writer, "CStartMeasurement", 3, 400)
    {
    }

    void checkReply() override;

protected:
    const std::uint8_t* request() const override { return &kRequest; }
    std::int32_t requestLength() const override { return 1; }

private:
    static constexpr std::uint8_t kRequest = '1';
};

}  // namespace ASL
