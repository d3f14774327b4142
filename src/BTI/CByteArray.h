// An owned block of bytes with its size.
#pragma once

#include <cstdint>

namespace BTI {

// Blocks are zero-filled when allocated. A byte array owns its block and
// releases it with `delete[]`, so a block handed over with `adoptBuffer` must
// come from `new std::uint8_t[...]`.
class CByteArray {
public:
    CByteArray() = default;
    // `size` zero bytes.
    explicit CByteArray(std::uint32_t size);
    // A copy of `size` bytes at `bytes` (null bytes: zero-filled).
    CByteArray(const void* bytes, std::uint32_t size);
    CByteArray(const CByteArray& other);
    CByteArray(CByteArray&& other) noexcept;
    CByteArray& operator=(const CByteArray& other);
    CByteArray& operator=(CByteArray&& other) noexcept;
    ~CByteArray();

    // Same size and same bytes.
    bool equals(const CByteArray& other) const;
    bool operator==(const CByteArray& other) const { return equals(other); }

    void clear();
    // Releases the data and allocates a new zero-filled block of `size`.
    void resize(std::uint32_t size);
    // Releases the old data and takes ownership of `data` (from `new std::uint8_t[]`).
    void adoptBuffer(std::uint8_t* data, std::uint32_t size);
    // Replaces the content by a copy of `size` bytes at `bytes`.
    void assign(const void* bytes, std::uint32_t size);

    std::uint8_t* getData() { return m_data; }
    const std::uint8_t* getData() const { return m_data; }
    std::uint32_t getSize() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

private:
    void allocate(std::uint32_t size);

    std::uint8_t* m_data{nullptr};
    std::uint32_t m_size{0};
};

}  // namespace BTI
