// How many command executers exist: each is listed among the observable state machines from its construction to its deletion.
#pragma once

#include "TCSI/CNullWriter.h"
#include "TCSI/CObservablesAdmin.h"

#include <cstddef>
#include <string>

namespace testsupport {

// Of the listed state machines only the executers write strings (their
// script name and current command, two each).
inline std::size_t countListedExecuters()
{
    class CStringCounter : public TCSI::CNullWriter {
    public:
        ITypedWriter& writeString(const std::string& /*value*/) override
        {
            ++strings;
            return *this;
        }
        std::size_t strings{0};
    };
    CStringCounter writer;
    TCSI::CObservablesAdmin::getInstance().visitReactiveObservables(writer);
    return writer.strings / 2;
}

}  // namespace testsupport
