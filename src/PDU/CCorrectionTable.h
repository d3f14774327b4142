// Value correction tables: measured (wanted value, setting) pairs and the piecewise linear correction through them.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PDU {

// "VALUE_TABLE": the pairs in stored order, expected ascending by wanted
// value (not sorted). Stored under the class name of its owner.
class CCorrectionTable : public SERI::IComplexType {
public:
    class CKeyValuePair : public SERI::IComplexType {
    public:
        CKeyValuePair() = default;
        CKeyValuePair(double wanted, double setting) : m_wanted(wanted), m_setting(setting) {}

        const char* getClassName() const override { return "KeyValuePair"; }
        void describe(SERI::ISerContext& context) override;
        std::uint16_t getObjectId() const override { return m_objectId; }
        void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

        double getWanted() const { return m_wanted; }
        double getSetting() const { return m_setting; }

    private:
        std::uint16_t m_objectId{0};
        double m_wanted{0.0};
        double m_setting{0.0};
    };

    CCorrectionTable(std::string className, std::uint16_t objectId);

    const char* getClassName() const override { return m_className.c_str(); }
    // Marks the table loaded.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    bool isLoaded() const { return m_loaded; }
    void addPair(double wanted, double setting);
    std::int32_t getPairCount() const { return static_cast<std::int32_t>(m_pairs.size()); }
    // Null outside the table.
    const CKeyValuePair* getPair(std::int32_t index) const;
    // The last pair whose wanted value is not greater than `value`; -1 below
    // the first pair or for an empty table.
    std::int32_t findLowerIndex(double value) const;

private:
    bool m_loaded{false};
    std::string m_className;
    std::uint16_t m_objectId{0};
    std::vector<std::unique_ptr<CKeyValuePair>> m_pairs;
};

// Creates the pairs while a table is read; any other class is refused (null).
class CObjectFactory : public SERI::IComplexTypeFactory {
public:
    static CObjectFactory& getInstance();
    SERI::IComplexType* create(const char* className) override;
};

// Turns a wanted value into the setting that yields it.
class CValueCorrection {
public:
    // Asserts for object id 0; loads the stored table of `className` and
    // `objectId` through the persistence manager (a table not found stays
    // not loaded).
    CValueCorrection(const std::string& className, std::uint16_t objectId);
    // A correction over `table` as it is (tests, and owners that fill it themselves).
    explicit CValueCorrection(std::unique_ptr<CCorrectionTable> table);

    // 0 while the table is not loaded or has fewer than two pairs. Values
    // outside the table use its first or last segment; a segment whose
    // wanted values are equal gives its first setting.
    double correct(double value) const;

    CCorrectionTable& getTable() { return *m_table; }

private:
    std::unique_ptr<CCorrectionTable> m_table;
};

}  // namespace PDU
