// Starts the foot's measurement stream.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

// After 's' the foot sends 3-byte measurement telegrams until it is stopped.
class CStartMeasurement : public CFixedReplyCommand {
public:
    CStartMeasurement(CZRGReader& reader, CZRGWriter& writer)
        : CFixedReplyCommand(reader, writer, "CStartMeasurement", '1', 3, 400)
    {
    }

    void checkReply() override;
};

}  // namespace ASL
