// The send line of the two parameter-carrying messages: the parameter's name and value instead of its fields.
#pragma once

#include <cstdint>

namespace MSGI {
class IMessage;
}
namespace TCSI {
class CTraceChannel;
}

namespace PARI {

class CParameter;

// "<seq> >>> <sender>: NAME=<effective value or NULL>", at Info with `kind`;
// with `withLayers` also " Default=", " Min=" and " Max=" where set. The
// caller has tested the channel for Info.
void traceParameterSend(const TCSI::CTraceChannel& traceChannel, std::int32_t kind, const MSGI::IMessage& message,
                        const CParameter* parameter, bool withLayers);

}  // namespace PARI
