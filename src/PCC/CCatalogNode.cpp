#include "PCC/CCatalogNode.h"

#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeFactory.h"
#include "PARI/CVariant.h"
#include "OSSI/IOSServiceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace PCC {

namespace {

constexpr const char* kCCatalogNodeSource = "CCatalogNode";

PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value));
}

}  // namespace

CCatalogNode::CCatalogNode(const std::string& name, CCatalogFolder* parent)
    : m_properties(new PARI::CRwParamSet()), m_parent(parent), m_name(name)
{
    if (m_parent != nullptr) {
        m_parent->attachChild();
    }
}

CCatalogNode::CCatalogNode(CCatalogFolder* parent) : CCatalogNode(std::string(), parent)
{
}

CCatalogNode::~CCatalogNode()
{
    VXK_CHECK(getRefCount() == 0, kCCatalogNodeSource, 108);
    delete m_properties;
    m_properties = nullptr;
    if (m_parent != nullptr) {
        // May delete the parent: nothing of it is touched afterwards.
        m_parent->detachChild();
    }
}

void CCatalogNode::addRef() const
{
    OSSI::increment16(m_refCount);
}

void CCatalogNode::release() const
{
    if (!VXK_CHECK(getRefCount() != 0, kCCatalogNodeSource, 120)) {
        return;
    }
    if (OSSI::decrement16(m_refCount) == 0) {
        onLastReference();
    }
}

std::uint16_t CCatalogNode::getRefCount() const
{
    return std::atomic_ref<std::uint16_t>(m_refCount).load();
}

CCatalogFolderRef CCatalogNode::getParent() const
{
    return CCatalogFolderRef(m_parent);
}

void CCatalogNode::loadMissing(std::int32_t id) const
{
    if (m_properties == nullptr || m_properties->contains(id)) {
        return;
    }
    if (IChildNodeFactory* factory = getNodeFactory()) {
        factory->loadProperty(*this, *m_properties, id);
    }
}

PARI::CParameterRef CCatalogNode::getProperty(std::int32_t id) const
{
    loadMissing(id);
    switch (id) {
    case kPropertyName:
        return makeParameter(id, new PARI::CVariant(m_name));
    case kPropertySize:
        return makeParameter(id, new PARI::CVariant(m_size));
    case kPropertyReadOnly:
        if (m_properties != nullptr && m_properties->contains(id)) {
            return PARI::CParameterRef(m_properties->find(id));
        }
        return makeParameter(id, new PARI::CVariant(false));
    default:
        return PARI::CParameterRef(m_properties != nullptr ? m_properties->find(id) : nullptr);
    }
}

bool CCatalogNode::hasProperty(std::int32_t id) const
{
    loadMissing(id);
    return m_properties != nullptr && m_properties->contains(id);
}

PARI::CReadParamSet CCatalogNode::getProperties() const
{
    PARI::CReadParamSet copies;
    if (!VXK_CHECK(m_properties != nullptr, kCCatalogNodeSource, 228)) {
        return copies;
    }
    if (IChildNodeFactory* factory = getNodeFactory()) {
        factory->loadProperty(*this, *m_properties, kAllProperties);
    }
    for (const auto& [id, parameter] : m_properties->getParameters()) {
        copies.addParameter(PARI::CParameterRef(parameter->clone()));
    }
    return copies;
}

void CCatalogNode::setProperty(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return;
    }
    if (m_properties == nullptr) {
        m_properties = new PARI::CRwParamSet();
    }
    m_properties->insertParameter(parameter);
}

void CCatalogNode::setProperties(PARI::CRwParamSet* properties)
{
    if (properties == m_properties) {
        return;
    }
    delete m_properties;
    m_properties = properties;
}

bool CCatalogNode::isReadOnly() const
{
    const PARI::CParameterRef readOnly = getProperty(kPropertyReadOnly);
    const PARI::CVariant* value = readOnly.isNull() ? nullptr : readOnly->getValue();
    return value != nullptr && value->isScalar() && value->getBool();
}

void CCatalogNode::setReadOnly(bool readOnly)
{
    if (readOnly != isReadOnly()) {
        setProperty(makeParameter(kPropertyReadOnly, new PARI::CVariant(readOnly)));
    }
}

bool CCatalogNode::matchesProperties(const PARI::IParameterSet& properties) const
{
    for (const auto& [id, wanted] : properties.getParameters()) {
        const PARI::CParameterRef mine = getProperty(id);
        if (mine.isNull() || !mine->isEqualValue(*wanted)) {
            return false;
        }
    }
    return true;
}

void CCatalogNode::getParentPath(std::string& path) const
{
    path.clear();
    if (m_parent == nullptr) {
        return;
    }
    path = m_parent->getNodeName();
    for (const CCatalogFolder* ancestor = m_parent->getParentFolder(); ancestor != nullptr;
         ancestor = ancestor->getParentFolder()) {
        path = ancestor->getNodeName() + "\\" + path;
    }
}

void CCatalogNode::getFullPath(std::string& path) const
{
    if (m_parent != nullptr) {
        m_parent->getFullPath(path);
    }
    path += "/";
    path += m_name;
}

void CCatalogNode::onLastReference() const
{
    delete this;
}

void CCatalogNode::describeNameAndProperties(SERI::ISerContext& context)
{
    if (m_properties == nullptr) {
        m_properties = new PARI::CRwParamSet();
    }
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamComplexAttribute(SERI::CComplexAttribute("Properties", *m_properties));
}

}  // namespace PCC
