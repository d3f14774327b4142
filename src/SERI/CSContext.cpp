/*
 * Passes each object, collection and attribute on to the streamer it was given, which may be a
 * wrapper around the streamer that handed out this context.
 */
#include "SERI/CSContext.h"

#include "SERI/IStreamer.h"

namespace SERI {

void CSContext::streamComplexType(IComplexType& object)
{
    m_streamer->streamComplexType(object);
}

void CSContext::streamCollection(ICollectionAttribute& collection)
{
    m_streamer->streamCollection(collection);
}

void CSContext::streamComplexAttribute(CComplexAttribute& attribute)
{
    m_streamer->streamComplexAttribute(attribute);
}

void CSContext::streamSimpleAttribute(ISimpleAttribute& attribute)
{
    m_streamer->streamSimpleAttribute(attribute);
}

}  // namespace SERI
