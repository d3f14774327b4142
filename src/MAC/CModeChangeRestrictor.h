// The white list of run-mode changes ("ModeChangeWhiteList"): from which run mode to which a change may go.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace MAC {

// "WhiteMap": a map from the run mode a change starts from to its entry.
// The restrictor is the factory of the map's values. Loaded through the
// persistence manager; empty until then, which refuses every change.
class CModeChangeRestrictor : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "ModeChangeWhiteList";

    // "ToModes": one flag per target run-mode id (non-zero: allowed).
    class CWhiteListEntry : public SERI::IComplexType {
    public:
        static constexpr const char* kClassName = "CWhiteListEntry";

        CWhiteListEntry() = default;
        explicit CWhiteListEntry(std::vector<std::uint16_t> toModes) : m_toModes(std::move(toModes)) {}

        const char* getClassName() const override { return kClassName; }
        void describe(SERI::ISerContext& context) override;
        std::uint16_t getObjectId() const override { return m_objectId; }
        void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

        const std::vector<std::uint16_t>& getToModes() const { return m_toModes; }

    private:
        std::vector<std::uint16_t> m_toModes;
        std::uint16_t m_objectId{0};
    };

    using WhiteMap = std::map<std::uint16_t, std::unique_ptr<CWhiteListEntry>>;

    CModeChangeRestrictor() = default;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // An empty entry for "CWhiteListEntry"; null (with an Error line) for
    // any other class a stream names.
    SERI::IComplexType* create(const char* className) override;

    // Whether a change from run mode `from` to run mode `to` is allowed.
    // A run mode without entry gives "MACConfig: run mode is missing in
    // config:<from>" (Error on "MAC"); a target beyond the entry's flags
    // gives an Error line as well; both answer false.
    bool isAllowed(std::int32_t from, std::int32_t to) const;

    void setEntry(std::uint16_t from, std::vector<std::uint16_t> toModes);

private:
    WhiteMap m_whiteMap;
    std::uint16_t m_objectId{1};
};

}  // namespace MAC
