#include "ADX/CCommandFactory.h"

#include "ADX/AdxRecords.h"
#include "ADX/CADXInputStream.h"
#include "ADX/CCmdChangeParameter.h"
#include "ADX/CCmdDeleteFile.h"
#include "ADX/CCmdDeleteFolder.h"
#include "ADX/CCmdFileExist.h"
#include "ADX/CCmdGetDeviceList.h"
#include "ADX/CCmdGetDirectory.h"
#include "ADX/CCmdGetMachineMode.h"
#include "ADX/CCmdHostAcknowledge.h"
#include "ADX/CCmdLoadFile.h"
#include "ADX/CCmdLoadIcon.h"
#include "ADX/CCmdLoadObject.h"
#include "ADX/CCmdParameterRequest.h"
#include "ADX/CCmdRenameFile.h"
#include "ADX/CCmdStoreFile.h"
#include "ADX/CCmdStoreFolder.h"
#include "ADX/CCmdStoreObject.h"
#include "ADX/CCmdUnknown.h"
#include "OSSI/Assert.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>

namespace ADX {

namespace {

CCmdBase* createAcknowledge(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                            const SCommandContext& /*context*/)
{
    return new CCmdHostAcknowledge(input, payloadLength);
}

// A command that reads only its message.
template <typename T>
CCmdBase* create(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                 const SCommandContext& /*context*/)
{
    return new T(input, payloadLength);
}

// A command that also works on the parameters.
template <typename T>
CCmdBase* createWithParameters(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                               const SCommandContext& context)
{
    return new T(input, payloadLength, *context.parameters);
}

void traceDropped(const std::string& why)
{
    CADXInputStream::tellUnreadable("Data exchange message dropped: " + why);
}

}  // namespace

CCommandFactory::CCommandFactory(CADXParamHandler* parameters)
{
    VXK_CHECK(parameters != nullptr, "CCommandFactory", 1);
    m_context.parameters = parameters;
    m_context.persistence = PLAI::IPersistenceMGR::getInstance();
    addCommand("Status", &createAcknowledge);
    addCommand("ChangeParameter", &createWithParameters<CCmdChangeParameter>);
    addCommand("ParameterRequest", &createWithParameters<CCmdParameterRequest>);
    addCommand("GetMachineMode", &create<CCmdGetMachineMode>);
    addCommand("GetDeviceList", &create<CCmdGetDeviceList>);
    addCommand("DirectoryRequest", &create<CCmdGetDirectory>);
    addCommand("DeleteFile", &create<CCmdDeleteFile>);
    addCommand("DeleteFolder", &create<CCmdDeleteFolder>);
    addCommand("FileExist", &create<CCmdFileExist>);
    addCommand("RenameFile", &create<CCmdRenameFile>);
    addCommand("LoadIcon", &create<CCmdLoadIcon>);
    addCommand("StoreFolder", &create<CCmdStoreFolder>);
    addCommand("LoadObject", &create<CCmdLoadObject>);
    addCommand("LoadFile", &create<CCmdLoadFile>);
    addCommand("StoreFile", &create<CCmdStoreFile>);
    addCommand("StoreObject", &create<CCmdStoreObject>);
}

void CCommandFactory::addCommand(const std::string& name, Creator creator)
{
    if (!VXK_CHECK(creator != nullptr && m_creators.count(name) == 0, "CCommandFactory", 2)) {
        return;
    }
    m_creators.emplace(name, creator);
}

CCmdBase* CCommandFactory::createCommand(const MMU::CRcPtr<CADXInputStream>& input, std::int32_t bodyLength)
{
    CADXInputStream& stream = *input;
    const std::int64_t bodyEnd = static_cast<std::int64_t>(stream.getCurrentPos()) + bodyLength;
    auto dropRest = [&](const std::string& why) {
        traceDropped(why);
        stream.setCurrentPos(static_cast<std::int32_t>(bodyEnd));
        return nullptr;
    };
    std::array<std::uint8_t, 4> field{};
    if (bodyLength < static_cast<std::int32_t>(kRecordFrameSize) || stream.readRaw(field.data(), 4) != 4) {
        return dropRest("its body of " + std::to_string(bodyLength) + " bytes holds no record");
    }
    const std::uint32_t nameLength = decodeUInt32(field.data());
    const std::int64_t left = bodyLength - static_cast<std::int64_t>(kRecordFrameSize);
    if (nameLength > kMaxNameLength) {
        return dropRest("a name of " + std::to_string(nameLength) + " bytes");
    }
    if (nameLength > left) {
        return dropRest("its name runs past the body");
    }
    std::string name(nameLength, '\0');
    stream.readRaw(name.data(), static_cast<std::int32_t>(nameLength));
    stream.readRaw(field.data(), 4);
    const std::uint32_t payloadLength = decodeUInt32(field.data());
    if (payloadLength > left - nameLength) {
        return dropRest("the value of \"" + name + "\" runs past the body");
    }
    const auto found = m_creators.find(name);
    if (found == m_creators.end()) {
        // Answered as failed; a host sending nothing else is told at most once a second.
        static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Data-exchange command", TCSI::kWarning);
        door.refuse("unknown command \"" + name + "\"");
        stream.setCurrentPos(static_cast<std::int32_t>(stream.getCurrentPos() + payloadLength));
        auto* unknown = new CCmdUnknown(name);
        unknown->setPayloadEndPos(bodyLength);
        return unknown;
    }
    CCmdBase* command = found->second(input, payloadLength, m_context);
    if (command != nullptr) {
        command->setPayloadEndPos(bodyLength);
    }
    return command;
}

}  // namespace ADX
