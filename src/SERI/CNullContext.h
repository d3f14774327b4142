// An attribute sink that takes nothing: what a file object that could not be opened hands out.
#pragma once

#include "SERI/ISerContext.h"

namespace SERI {

class CNullContext : public ISerContext {
public:
    // One shared sink; it keeps no state.
    static CNullContext& instance();

    using ISerContext::streamCollection;
    using ISerContext::streamComplexAttribute;
    using ISerContext::streamSimpleAttribute;

    void streamComplexType(IComplexType& /*object*/) override {}
    void streamCollection(ICollectionAttribute& /*collection*/) override {}
    void streamComplexAttribute(CComplexAttribute& /*attribute*/) override {}
    void streamSimpleAttribute(ISimpleAttribute& /*attribute*/) override {}
};

}  // namespace SERI
