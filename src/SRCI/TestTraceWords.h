// The send line of the production-test messages: the sender and the word of the one value the message carries.
#pragma once

#include <cstddef>
#include <cstdint>

namespace MSGI {
class IMessage;
}
namespace TCSI {
class CTraceChannel;
}

namespace SRCI {

// One value's table of words and the assertion of its class.
struct STestWords {
    const char* const* words;
    std::size_t count;
    const char* source;
    std::int32_t assertionId;
};

// The word of `value`; null outside the table.
const char* findTestWord(const STestWords& table, std::int32_t value);

// " >>> <sender>: <word>" at Info. A value outside the table writes no word:
// the program's own send of it is a programming error (the table's
// assertion); one made by name from outside gets an Error line instead.
// The message goes out either way.
void traceTestSend(const TCSI::CTraceChannel& traceChannel, const MSGI::IMessage& message, const STestWords& table,
                   std::int32_t value, bool sentByProgram);

}  // namespace SRCI
