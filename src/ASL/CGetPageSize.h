// Asks the foot for the size of its program-memory page.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CGetPageSize : public CFixedReplyCommand {
public:
    CGetPageSize(CZRGReader& reader, CZRGWriter& writer)
        : CFixedReplyCommand(reader, writer, "CGetPageSize", 'S', 2, 100)
    {
    }
    void checkReply() override;
};

}  // namespace ASL
