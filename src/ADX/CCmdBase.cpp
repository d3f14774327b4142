#include "ADX/CCmdBase.h"

#include "ADX/AdxRecords.h"
#include "ADX/CADXInputStream.h"
#include "ADX/IAdxDoneCallback.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IFileEnumerator.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ADX {

namespace {

// Names whose first path component keeps its letter case.
bool keepsCase(const std::string& component)
{
    return component == "MyDesign" || component == "EbyAlphabets" || component == "Motifs";
}

void toUpper(std::string& text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool hasTrueProperty(const PARI::IParameterSet& properties, std::int32_t id)
{
    const PARI::CParameter* property = properties.find(id);
    if (property == nullptr) {
        return false;
    }
    const PARI::CVariant* value = property->getValue(PARI::kLayerTemp, true);
    return value != nullptr && value->isBool() && value->getBool();
}

const std::string kErrorHead = "error";

}  // namespace

CCmdBase::CCmdBase() = default;

CCmdBase::~CCmdBase() = default;

std::string CCmdBase::getReply()
{
    // A command that succeeded has built its reply; an empty one reports
    // the failure with its error code.
    if (m_reply.empty()) {
        buildStatusReply(m_reply, false);
    }
    return m_reply;
}

const std::string& CCmdBase::getReplyHead()
{
    return kErrorHead;
}

void CCmdBase::writeResponseStream(MMU::CRcPtr<BTI::ITypedWriter> writer)
{
    writer.reset();
}

void CCmdBase::notifyDone(std::int32_t code)
{
    if (m_done.exchange(true)) {
        return;
    }
    if (code != 0) {
        m_errorCode.store(code);
    }
    if (IAdxDoneCallback* callback = m_doneCallback.load()) {
        callback->commandDone(m_doneSerial.load(), code == 0);
    }
}

void CCmdBase::abandon()
{
    m_abandoned.store(true);
    m_doneCallback.store(nullptr);
}

std::string CCmdBase::getFailureReply() const
{
    std::string reply;
    buildStatusReply(reply, false);
    return reply;
}

void CCmdBase::buildStatusReply(std::string& reply, bool result) const
{
    reply.clear();
    reply.reserve(56);
    const std::size_t value = beginRecord(reply, "Status");
    appendTextRecord(reply, "Result", result ? "true" : "false");
    appendInt32Record(reply, "Message", m_errorCode.load());
    patchRecordLength(reply, value);
}

void CCmdBase::keepInputStream(const MMU::CRcPtr<CADXInputStream>& input)
{
    m_inputStream = input;
}

void CCmdBase::skipPayload()
{
    if (!m_inputStream.isNull()) {
        m_inputStream->setCurrentPos(m_payloadEndPos);
    }
}

void CCmdBase::readArguments(CADXInputStream& input, std::int64_t payloadLength)
{
    const std::int64_t end = input.getCurrentPos() + payloadLength;
    std::int64_t left = payloadLength;
    while (left > 0 && input.hasMoreData()) {
        std::array<std::uint8_t, 4> field{};
        if (left < static_cast<std::int64_t>(kRecordFrameSize) || input.readRaw(field.data(), 4) != 4) {
            break;
        }
        const std::uint32_t nameLength = decodeUInt32(field.data());
        if (nameLength > kMaxNameLength || nameLength > left - static_cast<std::int64_t>(kRecordFrameSize)) {
            break;
        }
        std::string name(nameLength, '\0');
        if (input.readRaw(name.data(), static_cast<std::int32_t>(nameLength)) !=
                static_cast<std::int32_t>(nameLength) ||
            input.readRaw(field.data(), 4) != 4) {
            break;
        }
        const std::uint32_t valueLength = decodeUInt32(field.data());
        left -= static_cast<std::int64_t>(kRecordFrameSize) + nameLength;
        if (valueLength > left) {
            break;
        }
        left -= valueLength;
        const std::int64_t valueEnd = input.getCurrentPos() + static_cast<std::int64_t>(valueLength);
        readArgument(input, name, valueLength);
        if (input.getCurrentPos() != valueEnd) {
            input.setCurrentPos(static_cast<std::int32_t>(valueEnd));
        }
    }
    if (left == 0) {
        return;
    }
    m_malformedArguments = true;
    m_errorCode.store(kErrorMalformedArguments);
    tellHostError("Data exchange command \"" + getName() + "\": its argument records run past its value");
    if (input.getCurrentPos() < end) {
        input.setCurrentPos(static_cast<std::int32_t>(std::min<std::int64_t>(end, input.getMessageLength())));
    }
}

bool CCmdBase::readArgument(CADXInputStream& /*input*/, const std::string& /*name*/, std::uint32_t /*valueLength*/)
{
    return false;
}

std::string CCmdBase::readTextValue(CADXInputStream& input, std::uint32_t valueLength)
{
    // The length was checked against the message before the record was handed over.
    std::string text(valueLength, '\0');
    const std::int32_t read = input.readRaw(text.data(), static_cast<std::int32_t>(valueLength));
    text.resize(static_cast<std::size_t>(std::max(read, 0)));
    return text;
}

bool CCmdBase::readInt32Value(CADXInputStream& input, std::uint32_t valueLength, std::int32_t& value)
{
    std::array<std::uint8_t, 4> field{};
    if (valueLength != field.size() || input.readRaw(field.data(), 4) != 4) {
        return false;
    }
    value = static_cast<std::int32_t>(decodeUInt32(field.data()));
    return true;
}

void CCmdBase::normalizeHostPath(std::string& path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string single;
    single.reserve(path.size());
    for (const char c : path) {
        if (c == '/' && !single.empty() && single.back() == '/') {
            continue;
        }
        single.push_back(c);
    }
    if (!single.empty() && single.back() == '/') {
        single.pop_back();
    }
    path = std::move(single);
}

void CCmdBase::adjustPath(std::string& path)
{
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) {
        if (!keepsCase(path)) {
            toUpper(path);
        }
        return;
    }
    std::string first = path.substr(0, slash);
    std::string rest = path.substr(slash + 1);
    if (!keepsCase(first)) {
        toUpper(first);
    }
    toUpper(rest);
    path = first + "/" + rest;
}

std::string CCmdBase::classifyCatalogNode(const std::string& name, const PARI::IParameterSet& properties)
{
    constexpr std::int32_t kAlphabet = 46;
    constexpr std::int32_t kDesign = 79;
    constexpr std::int32_t kStitches = 168;
    constexpr std::int32_t kStitchesOld = 43;
    if (hasTrueProperty(properties, kAlphabet)) {
        return "alphabet";
    }
    std::string upper = name;
    toUpper(upper);
    if (properties.contains(kDesign) || (upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".EXP") == 0)) {
        return "design";
    }
    if (properties.contains(kStitches) || properties.contains(kStitchesOld)) {
        return "stiches";
    }
    return "unknown";
}

bool CCmdBase::entryExists(const std::string& deviceName, const std::string& /*folder*/, const std::string& fileName)
{
    if (deviceName != "EmbroideryUserDesigns") {
        return false;
    }
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        return false;
    }
    FSAI::CFileEnumeratorRef entries = files->createFileEnumerator("");
    while (entries && entries->hasNext()) {
        std::string name = entries->next().name;
        toUpper(name);
        if (name == fileName) {
            return true;
        }
    }
    return false;
}

void CCmdBase::tellHostError(const std::string& text)
{
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Data exchange command");
    door.tell(text);
}

}  // namespace ADX
