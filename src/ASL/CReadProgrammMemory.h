// Reads one word of the foot's program memory back to check a written page.
#pragma once

#include "ASL/CFixedReplyCommand.h"

#include <cstdint>
#include <span>

namespace ASL {

// The foot's read position was set before. The reply is the word at the
// given even byte offset of the page with its two bytes swapped. A wrong
// reply fails the command at once, without repetition.
class CReadProgrammMemory : public CFixedReplyCommand {
public:
    CReadProgrammMemory(CZRGReader& reader, CZRGWriter& writer)
        : CFixedReplyCommand(reader, writer, "CReadProgrammMemory", 'R', 2, 100)
    {
    }

    // An offset without two page bytes from it makes every reply wrong.
    void setPage(std::span<const std::uint8_t> page, std::size_t offset);

    void checkReply() override;

private:
    bool m_inPage{false};
    std::uint8_t m_first{0};
    std::uint8_t m_second{0};
};

}  // namespace ASL
