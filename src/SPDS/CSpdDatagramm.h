// One outgoing host-link message and the cursor that cuts it into datagrams.
#pragma once

#include "MMU/PooledClass.h"

#include <cstdint>
#include <string>

namespace SPDI {
class IProtokollCB;
}

namespace SPDS {

// Datagrams come from the pool "CSpdDatagramm" of `kPoolSize` blocks, which
// bounds the messages queued or in flight on all channels together.
class CSpdDatagramm {
public:
    MMU_POOLED_CLASS();

    static constexpr std::uint32_t kPoolSize = 1024;

    CSpdDatagramm(std::int32_t channelId, std::string payload, SPDI::IProtokollCB* callback);

    CSpdDatagramm(const CSpdDatagramm&) = delete;
    CSpdDatagramm& operator=(const CSpdDatagramm&) = delete;

    // Starts again at the beginning of the payload and builds the first datagram.
    void buildFirstFragment();
    // Builds the next datagram into the fragment; false once the last one was built.
    bool buildNextFragment();

    // The datagram built last: header and piece of the payload.
    const std::string& getFragment() const { return m_fragment; }
    SPDI::IProtokollCB* getCallback() const { return m_callback; }

    // Free blocks of the pool.
    static std::uint32_t getFreeCount();
    // True when the pool has a free block for a datagram of `channelId`,
    // beyond `kRaceReserve` blocks: messages are handed over from many
    // threads at once, and the check and the allocation are two steps, so the
    // last blocks are never promised (an empty pool is a fatal report).
    // Otherwise the datagram is dropped by the caller and a Warning line says
    // so, once until blocks are free again (the line may itself travel as a
    // datagram).
    static bool checkFreeBlock(std::int32_t channelId);

    static constexpr std::uint32_t kRaceReserve = 16;
    static_assert(kRaceReserve < kPoolSize / 4, "the reserve is a small part of the pool");

private:
    std::string m_payload;
    std::string m_fragment;
    std::int32_t m_channelId{0};
    SPDI::IProtokollCB* m_callback{nullptr};
    std::uint32_t m_offset{0};
    bool m_lastBuilt{false};
};

}  // namespace SPDS
