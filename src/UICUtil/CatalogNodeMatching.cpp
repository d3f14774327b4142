#include "UICUtil/CatalogNodeMatching.h"

#include "PCC/CCatalogNode.h"
#include "PARI/IParameterSet.h"

namespace UICUtil {

bool matchesParameter(const PCC::CCatalogNode* node, const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return true;
    }
    if (node == nullptr) {
        return false;
    }
    const PARI::CParameterRef property = node->getProperty(parameter->getId());
    if (property.isNull()) {
        return false;
    }
    if (parameter->getId() == PCC::kPropertyThumbnail) {
        return PARI::isParameterValueSet(property) == PARI::isParameterValueSet(parameter);
    }
    return property->isEqualValue(*parameter);
}

bool matchesAllParameters(const PCC::CCatalogNode* node, const PARI::IParameterSet& parameters)
{
    for (const auto& [id, parameter] : parameters.getParameters()) {
        if (!matchesParameter(node, parameter)) {
            return false;
        }
    }
    return true;
}

}  // namespace UICUtil
