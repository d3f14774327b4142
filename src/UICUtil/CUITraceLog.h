// The machine's recent trace records as a list model, and their copy with every parameter value in "PC_CARD\log.txt".
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include "TCSI/CLogEntry.h"

#include <string>
#include <vector>

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICUtil {

// On the window thread. Made with new by its window; `isReady` takes the
// reference of the model part and makes the two actions, `terminate` gives
// them back (the last reference deletes the log). A snapshot waits at most
// `kSnapshotTimeoutMs` for the trace controller; no answer in time leaves
// the list empty.
class CUITraceLog : public UIF::CUIFValueModel, public UICI::IUIThing {
public:
    static constexpr int kSnapshotTimeoutMs = 1000;
    // A parameter value is written with at most this many characters.
    static constexpr std::size_t kMaxValueText = 60;
    static constexpr const char* kLogFileName = "PC_CARD\\log.txt";

    // One row of the list: pressed for fatal errors and errors, selected for warnings.
    class CTraceEntry : public UIF::CUIFPresentationModel {
    public:
        explicit CTraceEntry(TCSI::CLogEntry record);
        ~CTraceEntry() override;

        // "channel/thread>text".
        UIF::IUIFTextProvider* textProvider() override;
        bool isPressed() override;
        bool isSelected() override;
        bool isEnabled() override { return true; }
        bool isVisible() override { return true; }

        const TCSI::CLogEntry& getRecord() const { return m_record; }

    private:
        TCSI::CLogEntry m_record;
        std::string m_text;
        UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
    };

    class CActionDoSnapshot : public UICI::IUIAction {
    public:
        explicit CActionDoSnapshot(CUITraceLog* log);
        void run(float context) override;

    private:
        CUITraceLog* m_log;
    };

    class CActionWriteSnapshotToUSBStick : public UICI::IUIAction {
    public:
        explicit CActionWriteSnapshotToUSBStick(CUITraceLog* log);
        void run(float context) override;

    private:
        CUITraceLog* m_log;
    };

    CUITraceLog() = default;
    ~CUITraceLog() override;

    // The value model: entries 0 to the number of records - 1, the value the last one.
    float minimum() override { return 0.0f; }
    float maximum() override;
    float value() override { return maximum(); }
    // A new row over a copy of record `index` (no reference taken); null outside the records.
    UIF::CUIFPresentationModel* itemModel(float index) override;

    // The life cycle.
    bool isReady() override;
    void terminate() override;

    // Copies the trace controller's records and notifies the observers.
    void takeSnapshot();
    // Writes the parameters and the records (a snapshot first when there is
    // none) to "PC_CARD\log.txt", replacing it; nothing without the file
    // access or when the file does not open.
    void writeLogFile();

    const std::vector<TCSI::CLogEntry>& getRecords() const { return m_records; }
    // Null before `isReady` and after `terminate`.
    CActionDoSnapshot* getActionDoSnapshot() const { return m_snapshotAction; }
    CActionWriteSnapshotToUSBStick* getActionWriteSnapshot() const { return m_writeAction; }

    // The 10-character prefix of a record's line by its level.
    static const char* levelPrefix(std::int32_t level);
    // The line of one parameter ("NAME: value"), empty when it has no value.
    static std::string parameterLine(std::int32_t id);

private:
    std::vector<TCSI::CLogEntry> m_records;
    CActionDoSnapshot* m_snapshotAction{nullptr};
    CActionWriteSnapshotToUSBStick* m_writeAction{nullptr};
    bool m_ready{false};
};

}  // namespace UICUtil
