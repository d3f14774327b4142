// The user space of the internal storage: a budget of 5 MiB for the files the user makes, shared by every internal device.
#pragma once

#include "PCC/IChildNodeValidator.h"
#include "SDDI/ILogicDeviceProvider.h"

#include <cstdint>
#include <string>
#include <utility>

namespace PLA {

class CFreeUserspaceCalculator {
public:
    // The user budget in bytes.
    static constexpr double kUserSpace = 5242880.0;
    // Walks stop descending below this depth (an Error line).
    static constexpr std::int32_t kMaxWalkDepth = 32;

    // Accepts one file name, byte for byte.
    class CFSSpecificFileFilter : public PCC::IChildNodeValidator {
    public:
        explicit CFSSpecificFileFilter(std::string fileName) : m_fileName(std::move(fileName)) {}

        std::string getFileExtension() const override { return {}; }
        bool isValid(const std::string& name, const PCC::CCatalogFolder* /*folder*/) const override
        {
            return name == m_fileName;
        }

    private:
        std::string m_fileName;
    };

    // The space queries every internal device answers. With a limit
    // parameter (an id; -1 none) whose value is above 0, the free user space
    // also shrinks with the entries of the device's catalog: the budget
    // times the fraction of the limit still free. A value of 0 sets no limit.
    class CInternalSpaceProvider : public SDDI::ILogicDeviceProvider {
    public:
        CInternalSpaceProvider() = default;

        // `logicDeviceError`: folders keep their properties.
        void changeCatalogFolder(const PCC::CCatalogFolderRef& folder, const SDDI::CCountedParamSetRef& properties,
                                 SDDI::ILogicDeviceClientCB* cb) override;
        double getFreeSpace() override;
        double getFreeUserSpace() override;
        double getTotalSpace() override;
        double getTotalUserSpace() override { return kUserSpace; }

        void setLimitParameterId(std::int32_t id) { m_limitParameterId = id; }
        std::int32_t getLimitParameterId() const { return m_limitParameterId; }

    protected:
        // The free user space against `maxEntries` (0 or less: no budget of
        // entries): the budget times the free fraction of the entry budget,
        // when that is smaller. `recursive` counts the entries at any depth
        // (folders not counted), otherwise the root's direct children.
        double freeUserSpaceWithin(std::int32_t maxEntries, bool recursive);

    private:
        std::int32_t m_limitParameterId{-1};
    };

    // The bytes the user's files take: every file below "Personal", the
    // embroidery designs anywhere in the data directory and "MyCombination.oba".
    static double usedUserBytes();
    // The sizes of the files `filter` accepts at every depth below `folder`
    // (relative to the data directory; "" the data directory itself). Links
    // to folders are not followed.
    static std::uint64_t walk(const std::string& folder, const PCC::IChildNodeValidator& filter);

private:
    static std::uint64_t walkFolder(const std::string& folder, const PCC::IChildNodeValidator& filter,
                                    std::int32_t depth);
};

}  // namespace PLA
