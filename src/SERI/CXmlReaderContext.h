// The attribute sink of the XML reader: one per object level, forwarding to the reader.
#pragma once

#include "SERI/CSContext.h"

namespace SERI {

class CXML2ObjStreamer;

// Dialect 0 and no element queries: the XML encoding reads attributes in
// `describe` order, so a description cannot ask what the input holds.
class CXmlReaderContext : public CSContext {
public:
    explicit CXmlReaderContext(CXML2ObjStreamer& reader);
};

}  // namespace SERI
