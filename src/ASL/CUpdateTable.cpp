#include "ASL/CUpdateTable.h"

#include "ASL/CZrgVersions.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstring>

namespace ASL {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// MM * 100 + mm from the digits at `major` and `minor` (two each); 0 unless all four are digits.
std::int32_t versionNumber(const std::string& text, std::size_t major, std::size_t minor)
{
    if (text.size() < minor + 2) {
        return 0;
    }
    for (std::size_t at : {major, major + 1, minor, minor + 1}) {
        if (!isDigit(text[at])) {
            return 0;
        }
    }
    const auto pair = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    return pair(major) * 100 + pair(minor);
}

}  // namespace

CUpdateTable::CUpdateTable(const CZrgVersions& versions) : m_footVersions(versions)
{
}

CUpdateTable::~CUpdateTable() = default;

bool CUpdateTable::load(PLAI::IPersistenceMGR* persistence)
{
    clearVersions();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        // A table that is read only in part must not decide anything.
        clearVersions();
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                    std::string("Configuration ") + kClassName + " not loaded, no update is offered");
        return false;
    }
    return true;
}

bool CUpdateTable::isUpdateNecessary()
{
    const std::int32_t application = footVersionNumber(m_footVersions.getApplicationVersion());
    const std::int32_t bootloader = footVersionNumber(m_footVersions.getBootloaderVersion());
    const std::int32_t hardware = footVersionNumber(m_footVersions.getHardwareRevision());
    for (const auto& row : m_versions) {
        if (rowVersionNumber(row->getApplicationRevision()) > application &&
            rowVersionNumber(row->getBootloaderRevision()) == bootloader &&
            rowVersionNumber(row->getHardwareRevision()) == hardware) {
            // A chosen revision is a number above 0, so its five characters are "MM.mm" with digits.
            const std::string& revision = row->getApplicationRevision();
            m_updateFileName = "ZRGApplication" + revision.substr(0, 2) + revision.substr(3, 2) + ".hex";
            TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault,
                        "Update is necessary. Update-File Name= " + m_updateFileName);
            return true;
        }
    }
    return false;
}

void CUpdateTable::clearVersions()
{
    m_versions.clear();
}

void CUpdateTable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Date", m_date));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Updatetablerevision", m_revision));
    context.streamCollection(SERI::CComplexCollection("Versions", m_versions, this));
}

SERI::IComplexType* CUpdateTable::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, CZrgVersionElement::kClassName) == 0) {
        return new CZrgVersionElement();
    }
    TCSI::trace(
        TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
        std::string(kClassName) + ": row of unknown class " + (className != nullptr ? className : "") + " skipped");
    return nullptr;
}

std::int32_t CUpdateTable::footVersionNumber(const std::string& text)
{
    return versionNumber(text, 0, 2);
}

std::int32_t CUpdateTable::rowVersionNumber(const std::string& text)
{
    return versionNumber(text, 0, 3);
}

}  // namespace ASL
