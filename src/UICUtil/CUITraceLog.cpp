#include "UICUtil/CUITraceLog.h"

#include "UIF/IUIFTextProvider.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IWriter.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ITraceControlMgr.h"
#include "TCSI/ITraceController.h"
#include "TCSI/Trace.h"
#include "OSSI/Assert.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

namespace UICUtil {

namespace {

constexpr const char* kCUITraceLogSource = "CUITraceLog";
constexpr std::int32_t kAssertSnapshotOwner = 105;
constexpr std::int32_t kAssertWriteOwner = 127;
constexpr const char* kLineEnd = "\r\n";

std::string cut(const std::string& text)
{
    return text.size() > CUITraceLog::kMaxValueText ? text.substr(0, CUITraceLog::kMaxValueText) : text;
}

std::string twoDecimals(double value)
{
    char buffer[64] = {};
    std::snprintf(buffer, sizeof(buffer), "%.2f", value);
    return buffer;
}

void writeLine(FSAI::IWriter& writer, const std::string& line)
{
    // Values and records come from outside (texts a user or a host set): a
    // line break inside one would split its line, or forge the file's
    // markers, so it is written as a blank.
    std::string text = line;
    for (char& each : text) {
        if (each == '\r' || each == '\n') {
            each = ' ';
        }
    }
    text += kLineEnd;
    // Write errors are not reported: the rest is still written.
    writer.write(text.data(), static_cast<std::int32_t>(text.size()));
}

}  // namespace

// A row.

CUITraceLog::CTraceEntry::CTraceEntry(TCSI::CLogEntry record) : m_record(std::move(record))
{
}

CUITraceLog::CTraceEntry::~CTraceEntry()
{
    UIF::replaceHeld(m_textProvider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
}

UIF::IUIFTextProvider* CUITraceLog::CTraceEntry::textProvider()
{
    if (m_textProvider == nullptr) {
        m_text = m_record.toText();
        UIF::replaceHeld(m_textProvider, new UIF::CUIFSimpleTextProvider(m_text.c_str(), false));
    }
    return m_textProvider;
}

bool CUITraceLog::CTraceEntry::isPressed()
{
    return m_record.getLevel() == 1 || m_record.getLevel() == 2;
}

bool CUITraceLog::CTraceEntry::isSelected()
{
    return m_record.getLevel() == 3;
}

// The actions.

CUITraceLog::CActionDoSnapshot::CActionDoSnapshot(CUITraceLog* log) : m_log(log)
{
    VXK_CHECK(log != nullptr, kCUITraceLogSource, kAssertSnapshotOwner);
}

void CUITraceLog::CActionDoSnapshot::run(float /*context*/)
{
    if (m_log != nullptr) {
        m_log->takeSnapshot();
    }
}

CUITraceLog::CActionWriteSnapshotToUSBStick::CActionWriteSnapshotToUSBStick(CUITraceLog* log) : m_log(log)
{
    VXK_CHECK(log != nullptr, kCUITraceLogSource, kAssertWriteOwner);
}

void CUITraceLog::CActionWriteSnapshotToUSBStick::run(float /*context*/)
{
    if (m_log != nullptr) {
        m_log->writeLogFile();
    }
}

// The log.

CUITraceLog::~CUITraceLog()
{
    UIF::replaceHeld(m_snapshotAction, static_cast<CActionDoSnapshot*>(nullptr));
    UIF::replaceHeld(m_writeAction, static_cast<CActionWriteSnapshotToUSBStick*>(nullptr));
}

float CUITraceLog::maximum()
{
    return static_cast<float>(m_records.size()) - 1.0f;
}

UIF::CUIFPresentationModel* CUITraceLog::itemModel(float index)
{
    if (!std::isfinite(index) || index < 0.0f || index >= static_cast<float>(m_records.size())) {
        return nullptr;
    }
    return new CTraceEntry(m_records[static_cast<std::size_t>(index)]);
}

bool CUITraceLog::isReady()
{
    if (!m_ready) {
        m_ready = true;
        UIF::replaceHeld(m_snapshotAction, new CActionDoSnapshot(this));
        UIF::replaceHeld(m_writeAction, new CActionWriteSnapshotToUSBStick(this));
        // The container's reference on the model part.
        retain();
    }
    return true;
}

void CUITraceLog::terminate()
{
    if (!m_ready) {
        return;
    }
    m_ready = false;
    UIF::replaceHeld(m_snapshotAction, static_cast<CActionDoSnapshot*>(nullptr));
    UIF::replaceHeld(m_writeAction, static_cast<CActionWriteSnapshotToUSBStick*>(nullptr));
    release();
}

void CUITraceLog::takeSnapshot()
{
    m_records.clear();
    if (TCSI::ITraceControlMgr* manager = TCSI::getTraceControlMgr()) {
        if (TCSI::ITraceController* controller = manager->getTraceController()) {
            if (!controller->tryGetLogSnapshot(m_records, kSnapshotTimeoutMs)) {
                m_records.clear();
            }
        }
    }
    notifyObservers();
}

const char* CUITraceLog::levelPrefix(std::int32_t level)
{
    switch (level) {
    case 1:
        return "!!Fatal:  ";
    case 2:
        return "!!Error:  ";
    case 3:
        return "!Warning: ";
    default:
        return "Info:     ";
    }
}

std::string CUITraceLog::parameterLine(std::int32_t id)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter)) {
        return {};
    }
    const PARI::CVariant& value = *parameter->getValue();
    std::string text;
    switch (value.getType()) {
    case PARI::kVarString:
        text = cut(value.getString());
        break;
    case PARI::kVarBool:
        text = value.getBool() ? "true" : "false";
        break;
    case PARI::kVarLong:
        text = std::to_string(value.getLong());
        break;
    case PARI::kVarFloat:
        text = twoDecimals(static_cast<double>(value.getFloat()));
        break;
    default:
        text = cut(value.toString());
        break;
    }
    return std::string(PARI::CParamInfo::getName(id)) + ": " + text;
}

void CUITraceLog::writeLogFile()
{
    if (m_records.empty()) {
        takeSnapshot();
    }
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        return;
    }
    const std::unique_ptr<FSAI::IWriter> writer(files->createWriter(kLogFileName, true));
    if (writer == nullptr || !writer->isGood()) {
        return;
    }
    writeLine(*writer, "*** Params Begin ***");
    for (std::size_t row = 0; row < PARI::CParamInfo::getCount(); ++row) {
        const std::string line = parameterLine(PARI::CParamInfo::getId(PARI::CParamInfo::getNameAt(row)));
        if (!line.empty()) {
            writeLine(*writer, line);
        }
    }
    writeLine(*writer, "*** Params End ***");
    for (const TCSI::CLogEntry& record : m_records) {
        writeLine(*writer, levelPrefix(record.getLevel()) + record.toText());
    }
    writer->commit();
}

}  // namespace UICUtil
