#include "PCC/CCatalogWalker.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeFactory.h"
#include "PARI/IParameterSet.h"
#include "TCSI/Assert.h"

namespace PCC {

CCatalogNodeRef CCatalogWalker::findByProperty(const CCatalogNodeRef& start, const PARI::CParameterRef& parameter)
{
    m_parameter = parameter;
    m_properties = nullptr;
    return search(start);
}

CCatalogNodeRef CCatalogWalker::findByProperties(const CCatalogNodeRef& start, const PARI::IParameterSet& properties)
{
    m_parameter.reset();
    m_properties = &properties;
    return search(start);
}

CCatalogNodeRef CCatalogWalker::search(const CCatalogNodeRef& start)
{
    m_result.reset();
    m_folders.clear();
    if (!start.isNull()) {
        static_cast<const CCatalogNode&>(*start).accept(static_cast<IConstCatalogVisitor&>(*this));
    }
    return m_result;
}

bool CCatalogWalker::matches(const CCatalogEntry& entry) const
{
    if (!m_parameter.isNull()) {
        const PARI::CParameterRef property = entry.getProperty(m_parameter->getId());
        return !property.isNull() && property->isEqualValue(*m_parameter);
    }
    return m_properties != nullptr && !m_properties->isEmpty() && entry.matchesProperties(*m_properties);
}

void CCatalogWalker::visitEntry(const CEntryRef& entry)
{
    if (!VXK_CHECK(!entry.isNull(), "CCatalogWalker", 59)) {
        return;
    }
    if (matches(*entry)) {
        m_result.reset(const_cast<CCatalogEntry*>(entry.get()));
    }
}

void CCatalogWalker::visitFolder(const CFolderRef& folder)
{
    IChildNodeFactory* factory = folder.isNull() ? nullptr : folder->getNodeFactory();
    if (factory == nullptr) {
        return;
    }
    // Held for the whole visit, so the path down to the result stays as it was.
    BTI::CMutexGuard guard(factory->getLock());
    CCatalogFolder::CCatalogConstIterator children;
    folder->getChildren(children);
    while (m_result.isNull() && folder->hasNextChild(children)) {
        const CCatalogNodeRef child = folder->nextChild(children);
        static_cast<const CCatalogNode&>(*child).accept(static_cast<IConstCatalogVisitor&>(*this));
    }
    if (!m_result.isNull()) {
        m_folders.emplace_back(const_cast<CCatalogFolder*>(folder.get()));
    }
}

}  // namespace PCC
