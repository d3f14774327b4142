/*
 * Answers a description's questions about the document by passing each one on to the reader.
 */
#include "SERI/CXMLENVReaderContext.h"

#include "SERI/CXMLENV2ObjStreamer.h"

namespace SERI {

// Only a pointer is kept, so the reader must outlive the context.
CXMLENVReaderContext::CXMLENVReaderContext(CXMLENV2ObjStreamer& reader) : CSContext(reader), m_reader(&reader)
{
}

std::int32_t CXMLENVReaderContext::getDialect() const
{
    return m_reader->getDialect();
}

bool CXMLENVReaderContext::hasElement(const char* name) const
{
    return m_reader->hasElement(name);
}

std::string CXMLENVReaderContext::getNextElementName() const
{
    return m_reader->getNextElementName();
}

}  // namespace SERI
