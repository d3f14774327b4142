// Makes the command a host message names, by its exact name, from a table of creators.
#pragma once

#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <map>
#include <string>

namespace PLAI {
class IPersistenceMGR;
}

namespace ADX {

class CADXInputStream;
class CADXParamHandler;
class CCmdBase;

// What a creator may hand its command besides the message.
struct SCommandContext {
    CADXParamHandler* parameters{nullptr};
    PLAI::IPersistenceMGR* persistence{nullptr};
};

// The table starts with the host's acknowledgement "Status"; the commands
// enter themselves with `addCommand`. A message is outside input: its record
// header is checked against the body before anything is read or allocated,
// and a record that does not fit is an Error line and no command.
class CCommandFactory {
public:
    // Reads its arguments from the input's position, `payloadLength` bytes.
    using Creator = CCmdBase* (*)(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                                  const SCommandContext& context);

    // A null handler asserts.
    explicit CCommandFactory(CADXParamHandler* parameters);

    // Another creator of an entered name asserts and keeps the first.
    void addCommand(const std::string& name, Creator creator);
    bool hasCommand(const std::string& name) const { return m_creators.count(name) != 0; }

    // The command of the message at the input's position (its body of
    // `bodyLength` bytes), or null: a name not in the table (its value is
    // skipped) or a malformed record (the rest of the body is skipped).
    CCmdBase* createCommand(const MMU::CRcPtr<CADXInputStream>& input, std::int32_t bodyLength);

private:
    std::map<std::string, Creator> m_creators;
    SCommandContext m_context;
};

}  // namespace ADX
