// Reads an ".exp" stream record by record: two bytes at a time from a buffer it does not own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace UEPExp {

// The buffer must outlive the reader. A read succeeds only for a whole
// record; a single byte left at the end is a cut record: the read fails and
// `isCut` tells it, so a loader can refuse the stream.
class CExpRecordReader {
public:
    CExpRecordReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(data == nullptr ? 0 : size) {}

    // False at the end of the data (nothing is changed then).
    bool read(std::uint8_t& b0, std::uint8_t& b1)
    {
        const std::size_t remaining = m_size - m_offset;
        if (remaining < 2) {
            return endOfData(remaining);
        }
        b0 = m_data[m_offset];
        b1 = m_data[m_offset + 1];
        m_offset += 2;
        return true;
    }
    bool isCut() const { return m_cut; }
    // Bytes consumed so far.
    std::size_t getOffset() const { return m_offset; }
    // Whole records not read yet.
    std::size_t getRemainingRecords() const { return (m_size - m_offset) / 2; }

private:
    // False; a single byte left is a cut record.
    bool endOfData(std::size_t remaining);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset{0};
    bool m_cut{false};
};

}  // namespace UEPExp
