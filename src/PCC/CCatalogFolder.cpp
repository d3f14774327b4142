#include "PCC/CCatalogFolder.h"

#include "PCC/CCatalogNodeComparator.h"
#include "PCC/ICatalogVisitor.h"
#include "PCC/IChildNodeFactory.h"
#include "PCC/IConstCatalogVisitor.h"
#include "MMU/CPagedPool.h"
#include "OSSI/IOSServiceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace PCC {

namespace {

constexpr const char* kCCatalogFolderSource = "CCatalogFolder";

MMU::CPagedPool& folderPool()
{
    // Made once and never destroyed: folders may be released during static destruction.
    static MMU::CPagedPool* const pool = new MMU::CPagedPool(static_cast<std::uint32_t>(sizeof(CCatalogFolder)));
    return *pool;
}

}  // namespace

CCatalogFolder::CCatalogConstIterator::~CCatalogConstIterator()
{
    reset();
}

void CCatalogFolder::CCatalogConstIterator::reset()
{
    std::vector<CCatalogNode*> held;
    held.swap(m_snapshot);
    m_position = 0;
    for (CCatalogNode* node : held) {
        node->release();
    }
}

void* CCatalogFolder::operator new(std::size_t size)
{
    if (!VXK_CHECK(size == folderPool().getBlockSize(), kCCatalogFolderSource, 115)) {
        return ::operator new(size);
    }
    return folderPool().allocate();
}

void CCatalogFolder::operator delete(void* block, std::size_t size) noexcept
{
    if (size != folderPool().getBlockSize()) {
        ::operator delete(block);
        return;
    }
    folderPool().free(block);
}

CCatalogFolder::CCatalogFolder(const std::string& name, CCatalogFolder* parent, IChildNodeFactory* factory)
    : CCatalogNode(name, parent), m_factory(factory)
{
    if (VXK_CHECK(m_factory != nullptr, kCCatalogFolderSource, 418)) {
        m_factory->setFolder(this);
    }
}

CCatalogFolder::CCatalogFolder(CCatalogFolder* parent, IChildNodeFactory* factory)
    : CCatalogFolder(std::string(), parent, factory)
{
}

CCatalogFolder::~CCatalogFolder()
{
    m_destroying = true;
    delete m_factory;
    m_factory = nullptr;
}

void CCatalogFolder::describe(SERI::ISerContext& context)
{
    describeNameAndProperties(context);
    std::uint16_t folderId = getObjectId();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FolderId", folderId));
    setObjectId(folderId);
}

void CCatalogFolder::accept(ICatalogVisitor& visitor)
{
    // Holding a folder nobody holds would release it when the hold ends.
    if (!VXK_CHECK(getRefCount() != 0, kCCatalogFolderSource, 151)) {
        return;
    }
    visitor.visitFolder(CCatalogFolderRef(this));
}

void CCatalogFolder::accept(IConstCatalogVisitor& visitor) const
{
    if (!VXK_CHECK(getRefCount() != 0, kCCatalogFolderSource, 202)) {
        return;
    }
    visitor.visitFolder(IConstCatalogVisitor::CFolderRef(this));
}

CCatalogNodeRef CCatalogFolder::findNode(const std::string& path)
{
    return findPath(path);
}

CConstCatalogNodeRef CCatalogFolder::findNode(const std::string& path) const
{
    return CConstCatalogNodeRef(findPath(path).get());
}

CCatalogNodeRef CCatalogFolder::findPath(const std::string& path) const
{
    IChildNodeFactory* factory = getNodeFactory();
    if (factory == nullptr) {
        return {};
    }
    BTI::CMutexGuard guard(factory->getLock());
    const std::size_t slash = path.find('/');
    CCatalogNodeRef child = findChild(path.substr(0, slash));
    if (child.isNull() || child->isEntry() || slash == std::string::npos) {
        return child;
    }
    return child->findNode(path.substr(slash + 1));
}

IChildNodeFactory* CCatalogFolder::getNodeFactory() const
{
    VXK_CHECK(m_factory != nullptr, kCCatalogFolderSource, 296);
    return m_factory;
}

void CCatalogFolder::attachChild()
{
    OSSI::increment16(m_childLinks);
}

void CCatalogFolder::detachChild()
{
    if (OSSI::decrement16(m_childLinks) == 0 && getRefCount() == 0 && !m_destroying) {
        delete this;
    }
}

std::uint16_t CCatalogFolder::getChildLinks() const
{
    return std::atomic_ref<std::uint16_t>(m_childLinks).load();
}

void CCatalogFolder::onLastReference() const
{
    auto* self = const_cast<CCatalogFolder*>(this);
    if (getChildLinks() == 0) {
        delete self;
        return;
    }
    // The hold keeps the folder while its factory lets the children go; the
    // last child that nobody else holds would otherwise delete it midway.
    self->attachChild();
    if (m_factory != nullptr) {
        m_factory->clear();
    }
    self->detachChild();
}

std::vector<CCatalogNode*> CCatalogFolder::orderedChildren(std::int32_t sortId, bool ascending) const
{
    std::vector<CCatalogNode*> children = getNodeFactory()->getChildren();
    // The factory keeps its children in ascending index order already.
    if (sortId == -1 || (sortId == kPropertyIndex && ascending)) {
        return children;
    }
    CCatalogNodeComparator(ascending, sortId).sort(children);
    return children;
}

CCatalogFolder::CCatalogConstIterator& CCatalogFolder::getChildren(CCatalogConstIterator& iterator, std::int32_t sortId,
                                                                   bool ascending) const
{
    iterator.reset();
    if (getNodeFactory() == nullptr) {
        return iterator;
    }
    BTI::CMutexGuard guard(m_factory->getLock());
    iterator.m_snapshot = orderedChildren(sortId, ascending);
    for (CCatalogNode* child : iterator.m_snapshot) {
        child->addRef();
    }
    return iterator;
}

bool CCatalogFolder::hasNextChild(const CCatalogConstIterator& iterator) const
{
    return iterator.m_position < iterator.m_snapshot.size();
}

CCatalogNodeRef CCatalogFolder::nextChild(CCatalogConstIterator& iterator) const
{
    if (getNodeFactory() == nullptr) {
        return {};
    }
    BTI::CMutexGuard guard(m_factory->getLock());
    if (iterator.m_position >= iterator.m_snapshot.size()) {
        return {};
    }
    return CCatalogNodeRef(iterator.m_snapshot[iterator.m_position++]);
}

void CCatalogFolder::getSortedChildren(std::int32_t sortId, bool ascending,
                                       std::vector<CCatalogNodeRef>& children) const
{
    children.clear();
    if (getNodeFactory() == nullptr) {
        return;
    }
    BTI::CMutexGuard guard(m_factory->getLock());
    const std::vector<CCatalogNode*> ordered = orderedChildren(sortId, ascending);
    children.reserve(ordered.size());
    for (CCatalogNode* child : ordered) {
        children.emplace_back(child);
    }
}

CCatalogNodeRef CCatalogFolder::findChild(const std::string& name) const
{
    if (getNodeFactory() == nullptr) {
        return {};
    }
    BTI::CMutexGuard guard(m_factory->getLock());
    for (CCatalogNode* child : m_factory->getChildren()) {
        if (child->getNodeName() == name) {
            return CCatalogNodeRef(child);
        }
    }
    return {};
}

std::size_t CCatalogFolder::getChildCount() const
{
    if (getNodeFactory() == nullptr) {
        return 0;
    }
    BTI::CMutexGuard guard(m_factory->getLock());
    return m_factory->getChildren().size();
}

bool CCatalogFolder::hasSubFolders() const
{
    if (getNodeFactory() == nullptr) {
        return false;
    }
    BTI::CMutexGuard guard(m_factory->getLock());
    const auto& children = m_factory->getChildren();
    return std::any_of(children.begin(), children.end(), [](const CCatalogNode* child) { return !child->isEntry(); });
}

}  // namespace PCC
