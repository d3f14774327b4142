// A reader over bytes in memory, standing in for a file.
#pragma once

#include "FSAI/IReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzzsupport {

// Behaves like the file access's file reader: a read that runs into the end
// leaves it not good, `seek` answers 0 on success.
class CMemoryReader : public FSAI::IReader {
public:
    explicit CMemoryReader(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::int32_t tell() override { return static_cast<std::int32_t>(m_position); }
    bool isGood() override { return m_good; }
    std::int32_t read(void* buffer, std::int32_t count) override
    {
        if (buffer == nullptr || count <= 0) {
            return 0;
        }
        const std::size_t left = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
        const std::size_t done = std::min(left, static_cast<std::size_t>(count));
        std::memcpy(buffer, m_bytes.data() + m_position, done);
        m_position += done;
        m_good = done == static_cast<std::size_t>(count);
        return static_cast<std::int32_t>(done);
    }
    std::int32_t seek(std::int32_t offset, std::int32_t origin) override
    {
        std::int64_t base = 0;
        if (origin == FSAI::kSeekFromCurrent) {
            base = static_cast<std::int64_t>(m_position);
        } else if (origin == FSAI::kSeekFromEnd) {
            base = static_cast<std::int64_t>(m_bytes.size());
        } else if (origin != FSAI::kSeekFromStart) {
            m_good = false;
            return -1;
        }
        const std::int64_t target = base + offset;
        if (target < 0) {
            m_good = false;
            return -1;
        }
        m_position = static_cast<std::size_t>(target);
        m_good = true;
        return 0;
    }

private:
    std::string m_bytes;
    std::size_t m_position{0};
    bool m_good{true};
};

}  // namespace fuzzsupport
