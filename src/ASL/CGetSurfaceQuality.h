// Asks the foot for the quality of the surface under its sensor (the value is not used).
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetSurfaceQuality : public CFixedReplyCommand {
public:
    CGetSurfaceQuality(CZRGReader& reader, CZRGWriter& writer)
        : CFixedReplyCommand(reader, writer, "CGetSurfaceQuality", 'Q', 2, 100)
    {
    }
    void checkReply() override;
};

}  // namespace ASL
