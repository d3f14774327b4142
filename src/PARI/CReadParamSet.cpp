/*
 * Implements a parameter set that takes its own memory from paged pools and builds copying,
 * assignment and merging on the operations inherited from IParameterSet.
 */
#include "PARI/CReadParamSet.h"

#include "MMU/CPagedPool.h"
#include "TCSI/Assert.h"

#include <cstdint>

namespace PARI {

namespace {

constexpr const char* kCReadParamSetSource = "CReadParamSet";

}  // namespace

void* CReadParamSet::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

// The size picks the pool, so it has to be the one the block was allocated with.
void CReadParamSet::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

CReadParamSet::CReadParamSet(const IParameterSet& other)
{
    other.copyAllInto(*this);
    setObjectId(other.getObjectId());
}

CReadParamSet::CReadParamSet(const CReadParamSet& other) : IParameterSet()
{
    other.copyAllInto(*this);
    setObjectId(other.getObjectId());
}

CReadParamSet& CReadParamSet::operator=(const IParameterSet& other)
{
    if (&other != this) {
        other.copyAllInto(*this);
    }
    return *this;
}

CReadParamSet& CReadParamSet::operator=(const CReadParamSet& other)
{
    return operator=(static_cast<const IParameterSet&>(other));
}

void CReadParamSet::insertParameter(const CParameterRef& parameter)
{
    if (!VXK_CHECK(!parameter.isNull(), kCReadParamSetSource, 53)) {
        return;
    }
    insertShared(parameter);
}

void CReadParamSet::merge(const IParameterSet& other, IParameterSet& replaced)
{
    if (!checkDistinct(other, replaced)) {
        return;
    }
    // Taken before this set changes, since afterwards the overlap with its old content could no
    // longer be told.
    intersection(other, replaced);
    CReadParamSet merged;
    // The union goes into a separate set because this one is still being read as its input.
    other.unionWith(*this, merged);
    merged.copyAllInto(*this);
}

void CReadParamSet::addParameter(const CParameterRef& parameter)
{
    insertParameter(parameter);
}

}  // namespace PARI
