/*
 * Looks a value up in its word table, writes the send line, and then reports a value that the
 * table does not hold. The one lookup serves both the line and the report.
 */
#include "SRCI/TestTraceWords.h"

#include "MSGI/CMsgTracer.h"
#include "MSGI/IMessage.h"
#include "OSSI/Assert.h"
#include "TCSI/Trace.h"

#include <string>

namespace SRCI {

const char* findTestWord(const STestWords& table, std::int32_t value)
{
    // With a table of three words, 0 to 2 pass; 3 and -1 give null.
    if (value < 0 || static_cast<std::size_t>(value) >= table.count) {
        return nullptr;
    }
    return table.words[value];
}

void traceTestSend(const TCSI::CTraceChannel& traceChannel, const MSGI::IMessage& message, const STestWords& table,
                   std::int32_t value, bool sentByProgram)
{
    const char* word = findTestWord(table, value);
    {
        // The inner block ends the life of `line` before an assertion or a second trace line can
        // follow.
        auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
        MSGI::CMsgTracer::writeSendHead(*line, message);
        line->writeText(word != nullptr ? word : "");
    }
    if (word != nullptr) {
        return;
    }
    if (sentByProgram) {
        ::assertionFailed(table.source, table.assertionId);
    } else {
        TCSI::trace(traceChannel, TCSI::kError, TCSI::kDefault,
                    std::string(table.source) + ": unknown value " + std::to_string(value));
    }
}

}  // namespace SRCI
