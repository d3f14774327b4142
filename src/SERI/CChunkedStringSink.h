// The target string of the text and binary buffer writers, with the drain notification.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

class IStringBufferCB;

// Appending with notification calls the callback once the target holds at
// least the threshold; the callback is never re-entered from its own drain.
class CChunkedStringSink {
public:
    CChunkedStringSink(std::string& target, IStringBufferCB* callback, std::uint32_t threshold)
        : m_target(&target), m_callback(callback), m_threshold(threshold)
    {
    }

    CChunkedStringSink(const CChunkedStringSink&) = delete;
    CChunkedStringSink& operator=(const CChunkedStringSink&) = delete;

    void append(const char* bytes, std::size_t length) { m_target->append(bytes, length); }
    void appendWithNotification(const char* bytes, std::size_t length);

    std::size_t getSize() const { return m_target->size(); }

private:
    std::string* m_target{nullptr};
    IStringBufferCB* m_callback{nullptr};
    std::uint32_t m_threshold{0};
    bool m_inCallback{false};
};

}  // namespace SERI
