#include "PCC/CCatalogEntry.h"

#include "PCC/CCatalogFolder.h"
#include "PCC/ICatalogVisitor.h"
#include "PCC/IConstCatalogVisitor.h"
#include "MMU/CPagedPool.h"
#include "TCSI/Assert.h"

#include <new>

namespace PCC {

namespace {

constexpr const char* kCCatalogEntrySource = "CCatalogEntry";

MMU::CPagedPool& entryPool()
{
    // Made once and never destroyed: entries may be released during static destruction.
    static MMU::CPagedPool* const pool = new MMU::CPagedPool(static_cast<std::uint32_t>(sizeof(CCatalogEntry)));
    return *pool;
}

}  // namespace

void* CCatalogEntry::operator new(std::size_t size)
{
    if (!VXK_CHECK(size == entryPool().getBlockSize(), kCCatalogEntrySource, 44)) {
        return ::operator new(size);
    }
    return entryPool().allocate();
}

void CCatalogEntry::operator delete(void* block, std::size_t size) noexcept
{
    if (size != entryPool().getBlockSize()) {
        ::operator delete(block);
        return;
    }
    entryPool().free(block);
}

CCatalogEntry::CCatalogEntry(const std::string& name, CCatalogFolder* parent) : CCatalogNode(name, parent)
{
}

CCatalogEntry::CCatalogEntry(CCatalogFolder* parent) : CCatalogNode(parent)
{
}

void CCatalogEntry::describe(SERI::ISerContext& context)
{
    describeNameAndProperties(context);
}

void CCatalogEntry::accept(ICatalogVisitor& visitor)
{
    // Holding an entry nobody holds would delete it when the hold ends.
    if (!VXK_CHECK(getRefCount() != 0, kCCatalogEntrySource, 80)) {
        return;
    }
    visitor.visitEntry(CCatalogEntryRef(this));
}

void CCatalogEntry::accept(IConstCatalogVisitor& visitor) const
{
    if (!VXK_CHECK(getRefCount() != 0, kCCatalogEntrySource, 94)) {
        return;
    }
    visitor.visitEntry(IConstCatalogVisitor::CEntryRef(this));
}

CCatalogNodeRef CCatalogEntry::findNode(const std::string& path)
{
    return CCatalogNodeRef(getNodeName() == path ? this : nullptr);
}

CConstCatalogNodeRef CCatalogEntry::findNode(const std::string& path) const
{
    return CConstCatalogNodeRef(getNodeName() == path ? this : nullptr);
}

IChildNodeFactory* CCatalogEntry::getNodeFactory() const
{
    const CCatalogFolder* parent = getParentFolder();
    return parent != nullptr ? parent->getNodeFactory() : nullptr;
}

}  // namespace PCC
