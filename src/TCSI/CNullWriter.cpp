#include "TCSI/CNullWriter.h"

#include "MMU/CPagedPool.h"

namespace TCSI {

void* CNullWriter::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CNullWriter::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

}  // namespace TCSI
