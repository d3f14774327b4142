// How the file browser matches a catalog node against a parameter: the filter and the required parameters.
#pragma once

#include "PARI/CParameter.h"

namespace PARI {
class IParameterSet;
}

namespace PCC {
class CCatalogNode;
}

namespace UICUtil {

// A null parameter matches every node, a null node nothing, a node without
// the parameter's property nothing. For the thumbnail (44) both must hold a
// value or both none; any other property must equal the parameter.
bool matchesParameter(const PCC::CCatalogNode* node, const PARI::CParameterRef& parameter);
// Every parameter of the set matches (an empty set: always).
bool matchesAllParameters(const PCC::CCatalogNode* node, const PARI::IParameterSet& parameters);

}  // namespace UICUtil
