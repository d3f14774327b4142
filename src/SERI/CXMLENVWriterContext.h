// The attribute sink of the XML file-dialect writer: forwards to the writer and answers dialect 2.
#pragma once

#include "SERI/CSContext.h"

#include <cstdint>

namespace SERI {

// Dialect 2 makes the maps wrap each entry in an "e" element.
class CXMLENVWriterContext : public CSContext {
public:
    using CSContext::CSContext;

    std::int32_t getDialect() const override { return kDialectFileWriter; }
};

}  // namespace SERI
