/*
 * Supplies the defaults of a factory that loads no properties, mirrors no file system folder and
 * refuses renames; derived factories override what they support.
 */
#include "PCC/IChildNodeFactory.h"

#include "PCC/IChildNodeValidator.h"

namespace PCC {

IChildNodeFactory::IChildNodeFactory(IChildNodeValidator* validator) : m_validator(validator)
{
}

IChildNodeFactory::~IChildNodeFactory() = default;

void IChildNodeFactory::loadProperty(const CCatalogNode& /*node*/, PARI::IParameterSet& /*properties*/,
                                     std::int32_t /*propertyId*/)
{
}

bool IChildNodeFactory::isFileSystemFolder() const
{
    return false;
}

bool IChildNodeFactory::renameEntry(CCatalogEntry& /*entry*/, const std::string& /*newName*/)
{
    return false;
}

bool IChildNodeFactory::isValidChild(const std::string& name, const CCatalogFolder* folder) const
{
    // Without a validator every name is valid; the null test must stay first because the call goes
    // through that pointer.
    return m_validator == nullptr || m_validator->isValid(name, folder);
}

}  // namespace PCC
