// The INF block: the threads of a design file's stop layers, big-endian, as a side record of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace UEPExp {

class CStopLayerIterator;

// Layout: 1 (4 bytes), the rest of the header's length 8 (4), the total
// length − 8 (4), the record count (4), then per record: its length (2),
// its number from 1 (2), red, green, blue, the thread number (2), the name
// and the third text, each zero-terminated.
inline constexpr std::size_t kInfHeaderSize = 16;
inline constexpr std::size_t kInfSmallestBlock = 27;

// Applies each record whose name has 1 to 79 characters to the next stop
// layer of `layers` (the third text when it has 1 to 499). Fields are read
// only inside the block; a record shorter than its fixed part or running
// past the block ends the walk. False, changing nothing, for a block of 26
// bytes or fewer. A leading "inf" is skipped.
bool applyInfBlock(const std::uint8_t* block, std::size_t size, CStopLayerIterator& layers);

// The block of every stop layer `layers` yields.
std::vector<std::uint8_t> buildInfBlock(CStopLayerIterator& layers);

}  // namespace UEPExp
