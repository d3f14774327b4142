// The system's observable values and state machines as a live list of "name: value" lines, refreshed every second while shown.
#pragma once

#include "BTI/ITypedWriter.h"
#include "MSGI/CMsgTimer.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICUtil {

// Made on the window thread. The first draw of a widget bound to it fills
// the list and starts a periodic timer of `kRefreshMs`; each expiry fills it
// anew from the observables registry and notifies. The registry writes each
// observable as a record: an observable value as its channel id (unsigned
// long), its name (text), its type tag (unsigned char) and its value; a state
// machine as its thread id (unsigned long), its name and its state (texts).
// Each record makes one line "name: value"; a value that is missing, an empty
// text or not a number shows as "-". A name filter keeps only the observable
// of exactly that name.
class CUIModelObservables : public UIF::CUIFValueModel,
                            public BTI::ITypedWriter,
                            public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kRefreshMs = 1000;
    static constexpr const char* kClassPrefix = "class";
    static constexpr const char* kScriptPrefix = "startupscripts.zip|";

    // One line of the list.
    class CObservable : public UIF::CUIFDefaultPresentationModel {
    public:
        explicit CObservable(std::string line) : m_line(std::move(line)) {}
        ~CObservable() override;
        CObservable(const CObservable&) = delete;
        CObservable& operator=(const CObservable&) = delete;

        UIF::IUIFTextProvider* textProvider() override;
        const std::string& line() const { return m_line; }

    private:
        std::string m_line;
        UIF::CUIFSimpleTextProvider* m_text{nullptr};
    };

    // An empty or missing filter lists every observable.
    explicit CUIModelObservables(const char* nameFilter = nullptr);
    ~CUIModelObservables() override;
    CUIModelObservables(const CUIModelObservables&) = delete;
    CUIModelObservables& operator=(const CUIModelObservables&) = delete;

    // The first call starts the list (see above); later calls do nothing.
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;
    float value() override { return -1.0f; }
    float minimum() override { return 0.0f; }
    float maximum() override { return static_cast<float>(m_entries.size()) - 1.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // With a filter the first entry's text, or "<name>: -" while the system
    // has no observable of that name; without a filter none.
    UIF::IUIFTextProvider* textProvider() override;
    // The value is the list's selection (none), no reading to show.
    UIF::IUIFNumericValueProvider* numericValueProvider() override { return nullptr; }

    void onTimer(const MSGI::CMsgTimer& timer) override;
    const char* getClassName() const override { return "CUIModelObservables"; }

    // Empties the list and lets every registered observable write itself.
    void refresh();
    bool isStarted() const { return m_started; }
    std::size_t entryCount() const { return m_entries.size(); }
    const std::string& entryLine(std::size_t index) const { return m_entries[index]->line(); }

    // The writer side: texts and numbers make the lines.
    void flush() override {}
    std::int32_t getSize() const override { return 0; }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override;
    ITypedWriter& writeUShort(std::uint16_t value) override;
    ITypedWriter& writeULong(std::uint32_t value) override;
    ITypedWriter& writeString(const std::string& value) override;
    ITypedWriter& writeShort(std::int16_t value) override;
    ITypedWriter& writeLong(std::int32_t value) override;
    ITypedWriter& writeFloat(float value) override;
    ITypedWriter& writeDouble(double value) override;
    ITypedWriter& writeChar(char value) override;
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

private:
    // The field of the record that the next write fills.
    enum class EField { kId, kName, kTag, kValue };

    void releaseEntries();
    void addEntry(const std::string& line);
    // A record begins: a name still waiting for its value shows "-".
    void beginRecord();
    void endRecord();
    // The value of the pending name makes its line.
    void addValue(const std::string& value);
    ITypedWriter& writeInteger(long long value);
    ITypedWriter& writeUnsigned(unsigned long long value);
    ITypedWriter& writeReal(double value);

    std::string m_filter;
    // The filtered field's text while the named observable is missing.
    std::string m_missingLine;
    UIF::CUIFSimpleTextProvider* m_missing{nullptr};
    std::string m_pending;
    EField m_field{EField::kId};
    // The type tag of the value awaited; state machines write none.
    static constexpr std::uint8_t kNoTag = 0xFF;
    std::uint8_t m_tag{kNoTag};
    // State machines write no type tag.
    bool m_readingStateMachines{false};
    std::vector<CObservable*> m_entries;
    bool m_started{false};
};

}  // namespace UICUtil
