// The attribute sink of the XML writer and of the text and binary streamers: forwards to one streamer.
#pragma once

#include "SERI/ISerContext.h"

namespace SERI {

class IStreamer;

// Forwards to the streamer it was made for, or to an outer streamer (a file
// object) so that every attribute passes the outer streamer's checks.
class CSContext : public ISerContext {
public:
    explicit CSContext(IStreamer& streamer) : m_streamer(&streamer) {}

    using ISerContext::streamCollection;
    using ISerContext::streamComplexAttribute;
    using ISerContext::streamSimpleAttribute;

    void streamComplexType(IComplexType& object) override;
    void streamCollection(ICollectionAttribute& collection) override;
    void streamComplexAttribute(CComplexAttribute& attribute) override;
    void streamSimpleAttribute(ISimpleAttribute& attribute) override;

private:
    IStreamer* m_streamer{nullptr};
};

}  // namespace SERI
