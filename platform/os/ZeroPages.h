// Zero-filled memory for large tables made once, whose pages cost nothing until they are first touched.
#pragma once

#include <cstddef>

namespace os {

// Large requests (at least `kMappedZeroBytes`) are mapped from the kernel
// directly: a page is backed only once it is written, so a table of which a
// part is ever used costs the memory of that part. Smaller requests come
// from the heap, zero-filled. With AddressSanitizer every request comes from
// the heap, whose blocks the leak checker searches for pointers (it does not
// search mapped memory).
constexpr std::size_t kMappedZeroBytes = 64 * 1024;

// `bytes` of zeros, or null when there is no memory; null for 0 bytes.
void* allocateZeroPages(std::size_t bytes);
// Gives back what `allocateZeroPages` gave for the same `bytes`; null does
// nothing.
void releaseZeroPages(void* memory, std::size_t bytes);
// How many bytes of [memory, memory + bytes) lie in pages that are backed
// now, rounded to whole pages (for diagnostics and tests).
std::size_t residentBytes(const void* memory, std::size_t bytes);

}  // namespace os
