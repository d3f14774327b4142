// Stitch records shared between the requester and the embroidery subsystem during a recalculation.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace MSBI {

// A growable array of 3-byte stitch records (their meaning belongs to the
// embroidery subsystem) with a 16-bit reference count; the last release
// deletes it. Create it with `new`.
class CEbyStitchData {
public:
    using CRecord = std::array<std::uint8_t, 3>;

    static constexpr std::size_t kInitialRoom = 5000;

    // Empty, with room for `kInitialRoom` records.
    CEbyStitchData();
    // `count` zeroed records.
    explicit CEbyStitchData(std::size_t count);

    CEbyStitchData(const CEbyStitchData&) = delete;
    CEbyStitchData& operator=(const CEbyStitchData&) = delete;

    void addRef();
    void release();
    std::uint16_t getRefCount() const { return std::atomic_ref<std::uint16_t>(m_refCount).load(); }

    std::vector<CRecord>& getRecords() { return m_records; }
    const std::vector<CRecord>& getRecords() const { return m_records; }

private:
    ~CEbyStitchData() = default;

    std::vector<CRecord> m_records;
    // Mutable only so that the count can be read atomically from a const holder.
    mutable std::uint16_t m_refCount{0};
};

}  // namespace MSBI
