#include "PLA/CCatalogLoader.h"

#include "PLA/CClassClass.h"
#include "PLA/CZIPClassClass.h"
#include "SERI/CComplexCollection.h"
#include "SERI/ISerContext.h"

#include <cstring>

namespace PLA {

CCatalogLoader::CCatalogLoader(ClassList& classes) : m_classes(&classes)
{
}

void CCatalogLoader::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection(kClassName, *m_classes, this));
}

SERI::IInputStreamer& CCatalogLoader::read(SERI::IInputStreamer& in)
{
    // A second read (an import that failed half-way, then the archive)
    // starts from an empty list again.
    m_classes->clear();
    SERI::IComplexType::read(in);
    IClassClass::sortByName(*m_classes);
    return in;
}

SERI::IComplexType* CCatalogLoader::create(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    if (std::strcmp(className, CClassClass::kClassName) == 0) {
        return new CClassClass();
    }
    if (std::strcmp(className, CZIPClassClass::kClassName) == 0) {
        return new CZIPClassClass();
    }
    return nullptr;
}

}  // namespace PLA
