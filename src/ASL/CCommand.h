// A one-letter foot command answered by the acknowledge byte; the letter is set for the whole class.
#pragma once

#include "ASL/CFixedReplyCommand.h"

namespace ASL {

class CCommand : public CAcknowledgedCommand {
public:
    CCommand(CZRGReader& reader, CZRGWriter& writer) : CAcknowledgedCommand(reader, writer, "CCommand", 0, 1, 500) {}

    // Shared by every instance and read when a runner executes a command of
    // the class, not when it is added: set it on the regulator's thread while
    // no command of the class waits in a runner.
    static void setCode(char code) { s_request = static_cast<std::uint8_t>(code); }

protected:
    std::span<const std::uint8_t> request() const override { return {&s_request, 1}; }

private:
    static inline std::uint8_t s_request{'e'};
};

}  // namespace ASL
