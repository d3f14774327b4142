// Reads a design file of a foreign format from bytes in memory: seeks, little-endian values, and the reader's verdict on the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace UEPExp {

// The buffer must outlive the stream. A read that would pass the end of the
// data reads nothing, leaves the stream not good and refuses the file as
// ending inside a record; a reader refuses a damaged header with its own
// reason. Only the first refusal is kept, and a refused stream reads nothing.
class CDesignByteStream {
public:
    CDesignByteStream(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(data == nullptr ? 0 : size) {}

    // Data remain and no read has failed.
    bool isGood() const { return !m_refused && m_position < m_size; }
    std::size_t getReadPosition() const { return m_position; }
    std::size_t getSize() const { return m_size; }
    // False, and the stream refused, when `position` lies past the end.
    bool seek(std::uint64_t position);
    // All `count` bytes or none.
    bool readBytes(std::uint8_t* buffer, std::size_t count);
    bool readUInt8(std::uint8_t& value);
    bool readInt8(std::int8_t& value);
    bool readInt16(std::int16_t& value);
    bool readUInt16(std::uint16_t& value);
    bool readInt32(std::int32_t& value);
    bool readUInt32(std::uint32_t& value);

    // The file is damaged at `offset` for `reason`; a later refusal changes nothing.
    void refuse(std::uint64_t offset, const std::string& reason);
    bool isRefused() const { return m_refused; }
    std::uint64_t getRefusedOffset() const { return m_refusedOffset; }
    const std::string& getRefusedReason() const { return m_refusedReason; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position{0};
    bool m_refused{false};
    std::uint64_t m_refusedOffset{0};
    std::string m_refusedReason;
};

}  // namespace UEPExp
