// Fills the foot's page buffer with one firmware page during the download.
#pragma once

#include "ASL/CFixedReplyCommand.h"

#include <array>
#include <cstdint>
#include <span>

namespace ASL {

// Sends 'M', the word count n and 2 n bytes of the page (an odd last byte is
// left out). The foot answers n, the start word address and the address
// after the page. A wrong reply or a UART error fails the command at once,
// without repetition; a page outside 1 to 256 bytes fails it with an Error
// line before anything is sent.
class CFillBuffer : public CFixedReplyCommand {
public:
    static constexpr std::size_t kMaxPage = 256;

    CFillBuffer(CZRGReader& reader, CZRGWriter& writer)
        : CFixedReplyCommand(reader, writer, "CFillBuffer", 'M', 5, 2000)
    {
    }

    // The page's bytes (copied) and the word address of its first byte.
    void setPage(std::span<const std::uint8_t> bytes, std::uint16_t startWordAddress);

    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    void checkReply() override;
    void failed(const char* name, char firstCharacter) override;
    void streamErrorOccurred(bool retry) override;

protected:
    std::span<const std::uint8_t> request() const override
    {
        return std::span<const std::uint8_t>(m_request).first(2 + 2 * std::size_t{m_words});
    }

private:
    void failNow();

    std::array<std::uint8_t, 2 + kMaxPage> m_request{'M', 0};
    std::size_t m_pageSize{0};
    std::uint8_t m_words{0};
    std::uint16_t m_startWordAddress{0};
};

}  // namespace ASL
