// Measures a streamed reply before it is sent: counts the bytes each typed write would produce and writes nothing.
#pragma once

#include "ADX/CADXTextWriter.h"

namespace ADX {

class CADXOutputStreamCounter final : public CADXTextWriter {
protected:
    void emit(const char* /*bytes*/, std::size_t /*count*/) override {}
};

}  // namespace ADX
