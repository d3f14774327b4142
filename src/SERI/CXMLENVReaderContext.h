// The attribute sink of the XML file-dialect reader: forwards to the reader and answers its element queries.
#pragma once

#include "SERI/CSContext.h"

#include <cstdint>

namespace SERI {

class CXMLENV2ObjStreamer;

// Lets a description ask what the document holds: its dialect (1 under a
// "root" element, else 0) and whether the element being read still has an
// unread child of a name.
class CXMLENVReaderContext : public CSContext {
public:
    explicit CXMLENVReaderContext(CXMLENV2ObjStreamer& reader);

    std::int32_t getDialect() const override;
    bool hasElement(const char* name) const override;
    std::string getNextElementName() const override;

private:
    CXMLENV2ObjStreamer* m_reader{nullptr};
};

}  // namespace SERI
