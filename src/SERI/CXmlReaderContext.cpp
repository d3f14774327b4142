/*
 * Hands the reader to the base class and adds nothing.
 */
#include "SERI/CXmlReaderContext.h"

#include "SERI/CXML2ObjStreamer.h"

namespace SERI {

CXmlReaderContext::CXmlReaderContext(CXML2ObjStreamer& reader) : CSContext(reader)
{
}

}  // namespace SERI
