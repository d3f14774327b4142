// The process-wide archive of the EEPROM-resident parameters: kept in the EEPROM's parameter area and in a backup file.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "oxf/OMProtected.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PARI {

class CRwParamSet;

// Parameters with attribute 64 survive a restart here rather than only in
// their stored sets. The archive holds one parameter per archived id, its
// value in TEMP. At its construction it reads the EEPROM's parameter area,
// or, when that holds nothing, the backup file; ids that are no longer
// EEPROM resident are dropped. The set packers' USER streams hand it their
// values and have it written back (`synchronizeEEProm`): to the EEPROM and,
// uncompressed, to "ParamEEPromBackup.bin".
//
// The ids 74 (display contrast) and 75 (display brightness) are words of the
// EEPROM header (items 2 and 3) as long as an EEPROM device answers.
//
// Every operation takes the archive's lock, then, where the device is used,
// the device's lock.
class CParameterEEPromArchive : public CParameter::CParameterCB {
public:
    static constexpr const char* kBackupFileName = "ParamEEPromBackup.bin";
    static constexpr std::int32_t kContrastId = 74;
    static constexpr std::int32_t kBrightnessId = 75;
    static constexpr std::int32_t kContrastItem = 2;
    static constexpr std::int32_t kBrightnessItem = 3;
    // A backup file larger than this is no archive of ours.
    static constexpr std::int32_t kMaxBackupSize = 1 << 20;

    // Made at the first call, from any thread.
    static CParameterEEPromArchive& getInstance();
    // Shut-down (and tests): the archive is deleted; the next `getInstance`
    // reads the EEPROM again.
    static void destroyInstance();

    CParameterEEPromArchive(const CParameterEEPromArchive&) = delete;
    CParameterEEPromArchive& operator=(const CParameterEEPromArchive&) = delete;
    ~CParameterEEPromArchive() override;

    // A new long variant with the header word for 74 and 75 while the device
    // answers; otherwise the archived effective value of the id, or null
    // when the id is not archived.
    CVariantRef getValue(std::int32_t id);
    // 74 and 75 with a value go to the header when there is a device, and
    // nothing else happens. Otherwise the id is archived (when it is not yet)
    // and takes a copy of the value (null clears it). An id that is no
    // parameter id is refused with an Error line.
    void setValue(std::int32_t id, const CVariant* value);
    // True when the id was archived and is removed.
    bool removeValue(std::int32_t id);
    // Writes the archive to the EEPROM and the backup file when it changed
    // since the last successful write; without a device nothing is written.
    void synchronizeEEProm();

    bool isArchived(std::int32_t id);
    std::size_t getArchivedCount();
    bool isModified();

    // Any change of an archived parameter marks the archive modified.
    void onParameterChanged(CParameter& parameter) override;

    // The stored form: the "Values" collection in the binary encoding.
    static std::string encodeValues(const CRwParamSet& set);
    // False when the bytes were not read completely (the parameters read
    // before the fault stay in `set`).
    static bool decodeValues(const std::string& bytes, CRwParamSet& set);

private:
    CParameterEEPromArchive();

    // Construction steps; each answers whether the archive must be written.
    bool readBackupFile();
    bool dropNonResidentIds();
    void writeBackupFile(const std::string& bytes);

    OMProtected m_lock;
    bool m_modified{false};
    std::unique_ptr<CRwParamSet> m_set;
};

}  // namespace PARI
