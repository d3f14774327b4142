// The foot's firmware update table "ZrgUpdateTable": which release a foot with given versions needs and the file that holds it.
#pragma once

#include "ASL/CZrgVersionElement.h"
#include "ASL/IUpdateDecision.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PLAI {
class IPersistenceMGR;
}

namespace ASL {

class CZrgVersions;

// An update is necessary when a row brings a newer application than the
// foot's and fits the foot's bootloader and hardware; the first such row in
// table order names the file "ZRGApplication<MMmm>.hex". Versions are
// numbers MM * 100 + mm; a foot text that is not four digits (such as
// "Invalid") and a row text that is not "MM.mm" with digits count as 0.
class CUpdateTable : public SERI::IComplexType, public SERI::IComplexTypeFactory, public IUpdateDecision {
public:
    static constexpr const char* kClassName = "ZrgUpdateTable";

    explicit CUpdateTable(const CZrgVersions& versions);
    ~CUpdateTable() override;

    // Reads the stored table in place of the rows held (an Error line when it
    // cannot be read; the table is then empty). Answers whether it was read.
    bool load(PLAI::IPersistenceMGR* persistence);
    bool isUpdateNecessary() override;
    const std::string& getUpdateFileName() const { return m_updateFileName; }
    // Empties the table: no update is necessary until it is loaded again.
    void clearVersions();
    void addVersion(std::unique_ptr<CZrgVersionElement> row) { m_versions.push_back(std::move(row)); }
    std::size_t getVersionCount() const { return m_versions.size(); }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Rows only; another class name from the stored table is an Error line and null.
    SERI::IComplexType* create(const char* className) override;

    // MM * 100 + mm of a foot's "MMmm" and of a row's "MM.mm"; 0 when the text has no such digits.
    static std::int32_t footVersionNumber(const std::string& text);
    static std::int32_t rowVersionNumber(const std::string& text);

private:
    const CZrgVersions& m_footVersions;
    std::uint16_t m_objectId{1};
    std::string m_date;
    std::string m_revision;
    std::vector<std::unique_ptr<CZrgVersionElement>> m_versions;
    std::string m_updateFileName;
};

}  // namespace ASL
