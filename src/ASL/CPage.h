// One flash page of the foot's firmware: its bytes and its word address in the foot's flash.
#pragma once

#include "MMU/PooledClass.h"

#include <cstdint>
#include <vector>

namespace ASL {

// Made by the firmware file reader from a pool of `kPoolSize` pages and
// owned by the download that writes and verifies it.
class CPage {
public:
    MMU_POOLED_CLASS();
    static constexpr std::uint32_t kPoolSize = 64;

    explicit CPage(std::uint32_t byteAddress) : m_byteAddress(byteAddress) {}

    void append(std::uint8_t byte) { m_bytes.push_back(byte); }
    std::uint32_t getByteCount() const { return static_cast<std::uint32_t>(m_bytes.size()); }
    // The byte address of its first byte, halved.
    std::uint32_t getWordAddress() const { return m_byteAddress >> 1U; }
    std::uint32_t getByteAddress() const { return m_byteAddress; }
    std::uint8_t getByte(std::uint32_t position) const { return m_bytes.at(position); }
    const std::vector<std::uint8_t>& getBytes() const { return m_bytes; }

private:
    std::uint32_t m_byteAddress;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace ASL
