// The framing of command scripts on the host link: reading a command frame and framing a response.
#pragma once

#include <cstdint>
#include <string>

namespace CSI {

// A command frame is "<CSI_Command>", the object length in 10 decimal
// characters (leading blanks or zeros allowed), the object text and
// "</CSI_Command>"; a response is "<Response_CSI>", the result length as
// "%10d", the result text and "</Response_CSI>".
class CCommandFrame {
public:
    enum class Status {
        kRead,        // the object text was read
        kNoStartTag,  // no "<CSI_Command>" in the message
        kBadLength,   // the length field holds no number
        kTooLong,     // the length exceeds the bytes present or the bound
    };

    static constexpr std::size_t kLengthFieldSize = 10;
    // The longest script text taken from the host.
    static constexpr std::uint32_t kMaxObjectLength = 1024U * 1024U;

    // Reads the first frame of `message`; bytes in front of the start tag
    // are skipped. The object text is cut behind its last "</OBJECT>".
    explicit CCommandFrame(const std::string& message);

    Status getStatus() const { return m_status; }
    const std::string& getObjectText() const { return m_objectText; }
    // False when the bytes behind the object are not "</CSI_Command>".
    bool hasEndTag() const { return m_endTag; }
    std::uint32_t getAnnouncedLength() const { return m_length; }

    // "<Response_CSI>" + "%10d" length + `result` + "</Response_CSI>".
    static std::string frameResponse(const std::string& result);

private:
    Status m_status{Status::kNoStartTag};
    std::string m_objectText;
    std::uint32_t m_length{0};
    bool m_endTag{false};
};

}  // namespace CSI
