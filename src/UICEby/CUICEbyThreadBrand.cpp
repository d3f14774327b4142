/*
 * Keeps a list of threads in step with the chosen chart and with the selected stop layer. A chart
 * choice reaches `modelChanged`, which opens the file and has the list load it; a change of stop
 * layer makes the list look up the layer's thread, and this may itself choose another chart and so
 * run the first path inside the second. The flag `s_selecting` stops that inner load from starting
 * a second lookup. The list, its rows, the charts and the design are held by reference count, and
 * `release` lets them go in a fixed order.
 */
#include "UICEby/CUICEbyThreadBrand.h"

#include "UICEby/CThreadChartReader.h"
#include "UICEby/CUICEbyCombinedDesign.h"

#include "UICI/CUIThingContainer.h"

#include "FSAI/IReader.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "SERI/IFileContainer.h"
#include "UEPI/IStopLayer.h"
#include "UICUtil/CUIModelFileContainer.h"
#include "UIF/CUIFColorBitmapProvider.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace UICEby {

// One flag for all threads: `bitmapProvider` and `setAuxiliaryState` read it on each call, so rows
// follow a change only when they are asked again.
bool CUICEbyThreadBrand::s_embroideryLook = false;

namespace {

// Only the starting capacity of the list; a longer chart makes the vector grow.
constexpr std::size_t kReservedThreads = 50;
// The assertion lines of the thread brand's checks.
constexpr std::int32_t kAssertNoBrand = 1;
constexpr std::int32_t kAssertNoList = 2;
// The type codes of paint and stone layers.
constexpr std::int32_t kPaintLayer = 5;
constexpr std::int32_t kFirstStoneLayer = 6;
constexpr std::int32_t kLastStoneLayer = 9;
constexpr std::int32_t kCieSetting = 1;
// A row's swatch off the embroidery screen, and the darkest text that takes
// black.
constexpr std::uint16_t kSwatchWidth = 35;
constexpr std::uint16_t kSwatchHeight = 34;
constexpr std::int16_t kSwatchOffset = 4;
constexpr std::int32_t kDarkThread = 450;
constexpr std::int32_t kPlaceAtEdge = 0;
constexpr std::int32_t kPlaceCentred = 1;

// Compares byte by byte, after the size test that keeps `b[i]` in range. The casts are needed
// because `tolower` is undefined for negative `char` values other than EOF.
bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool isStoneLayer(std::int32_t type)
{
    return type >= kFirstStoneLayer && type <= kLastStoneLayer;
}

// The chart extension and pattern of the layers of type `type`.
const char* patternOf(std::int32_t type)
{
    // Type 5 gives "*.pch", types 6 to 9 give "*.sch", and any other number falls through to
    // "*.tch".
    if (type == kPaintLayer) {
        return CUICEbyThreadBrand::kPaintPattern;
    }
    return isStoneLayer(type) ? CUICEbyThreadBrand::kStonePattern : CUICEbyThreadBrand::kThreadPattern;
}

// Building a `std::string` from a null pointer is undefined, so null becomes the empty string
// here.
std::string text(const char* value)
{
    return value != nullptr ? value : "";
}

// CIE L*a*b* of a colour, by the sRGB matrix and the reference white the
// chart mapping has always used.
struct SLab {
    double l;
    double a;
    double b;
};

// Undoes the sRGB transfer curve and scales to 0..100, the scale of the white point values in
// `toLab`. Channels up to 10 take the straight part (10 / 255 = 0.0392), 11 and above the power
// curve; 255 gives 100.
double linear(std::int32_t channel)
{
    const double c = static_cast<double>(channel) / 255.0;
    return (c > 0.04045 ? std::pow((c + 0.055) / 1.055, 2.4) : c / 12.92) * 100.0;
}

// The cube root is too steep near zero, so small ratios take a straight line that meets it at the
// threshold. For 0 the result is 16 / 116.
double labF(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

// Goes from linear RGB to XYZ, divides by the white point and then forms L, a and b. Black gives
// 16 / 116 on all three axes, so L is 116 * 16 / 116 - 16 = 0 and both differences are 0.
SLab toLab(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    const double r = linear(red);
    const double g = linear(green);
    const double b = linear(blue);
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    const double fx = labF(x / 94.811);
    const double fy = labF(y / 100.0);
    const double fz = labF(z / 107.304);
    return SLab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// A process-wide guard: the chart loading a lookup starts looks up again.
bool s_selecting = false;

}  // namespace

// ---- the thread brand

CUICEbyThreadBrand::CUICEbyThreadBrand(CUICEbyCombinedDesign* design) : m_design(design)
{
}

// Covers a brand that goes without `terminate`; after `terminate` the pointers are null and the
// flag is false, so nothing is released twice.
CUICEbyThreadBrand::~CUICEbyThreadBrand()
{
    release();
}

bool CUICEbyThreadBrand::isReady()
{
    // The list serves as the mark that everything is made: a repeated call builds nothing new and
    // only runs the base class again.
    if (m_list == nullptr) {
        if (m_design != nullptr && !m_holdsDesign) {
            // The list observes the design until it goes.
            m_design->retain();
            m_holdsDesign = true;
        }
        m_charts = new UICUtil::CUIModelFileContainer(kArchiveName, kThreadPattern);
        m_charts->retain();
        m_charts->addObserver(this);
        m_list = new CThreadList(this);
        m_list->retain();
        // Choosing the first chart must come last, because `modelChanged` ignores a notification
        // while `m_list` is still null.
        m_charts->setValue(0.0f);
    }
    return IUIBehavior::isReady();
}

void CUICEbyThreadBrand::terminate()
{
    release();
    IUIBehavior::terminate();
}

void CUICEbyThreadBrand::release()
{
    // The list goes before the design, since its destructor still takes itself off the design's
    // observers. Each member is cleared before its object is released, so a `modelChanged` that
    // arrives meanwhile finds null and returns.
    if (m_list != nullptr) {
        CThreadList* const list = m_list;
        m_list = nullptr;
        list->release();
    }
    if (m_charts != nullptr) {
        // The container could outlive this reference, so the brand stops observing it before
        // letting it go.
        m_charts->removeObserver(this);
        UICUtil::CUIModelFileContainer* const charts = m_charts;
        m_charts = nullptr;
        charts->release();
    }
    if (m_holdsDesign) {
        m_holdsDesign = false;
        m_design->release();
    }
}

bool CUICEbyThreadBrand::attachThread(OMThread* thread)
{
    return container().attachThread(thread);
}

void CUICEbyThreadBrand::start()
{
    container().start();
}

void CUICEbyThreadBrand::modelChanged()
{
    if (m_list == nullptr || m_charts == nullptr) {
        return;
    }
    const std::string path = m_charts->getSelectedPath();
    MMU::CRcPtr<FSAI::IReader> reader;
    if (!path.empty()) {
        reader = SERI::IFileContainer::CFactory::instance().openFile(path);
    }
    // With no path or no opened file the list gets null: it keeps its threads and only repeats the
    // lookup. `reader` holds the file open until the load has returned.
    m_list->load(reader.isNull() ? nullptr : reader.get(), m_charts->getSelectedName());
}

// ---- the thread list

CUICEbyThreadBrand::CThreadList::CThreadList(CUICEbyThreadBrand* brand) : m_brand(brand)
{
    VXK_CHECK(brand != nullptr, kSource, kAssertNoBrand);
    m_threads.reserve(kReservedThreads);
    m_numberEntry = new UICUtil::CUIModelText(0);
    m_numberEntry->UIF::CUIFSimpleTextPresentationModel::retain();
    m_numberEntry->addTextCB(this);
    // The design is remembered so that the destructor deregisters from the very object registered
    // with here, without asking the brand again.
    m_observed = design();
    if (m_observed != nullptr) {
        m_observed->addDesignObserver(this);
    }
}

CUICEbyThreadBrand::CThreadList::~CThreadList()
{
    if (m_observed != nullptr) {
        m_observed->removeDesignObserver(this);
    }
    m_numberEntry->removeTextCB(this);
    m_numberEntry->UIF::CUIFSimpleTextPresentationModel::release();
    clearThreads();
    m_selected = -1;
    notify();
}

CUICEbyCombinedDesign* CUICEbyThreadBrand::CThreadList::design() const
{
    // A null brand reads as no design, and so `selectCurrentLayerThread` returns before it asks
    // `m_brand` for the charts.
    return m_brand != nullptr ? m_brand->combinedDesign() : nullptr;
}

void CUICEbyThreadBrand::CThreadList::clearThreads()
{
    // Gives back the one reference `load` took for each row; a thread that is also held elsewhere
    // lives on.
    for (CThread* thread : m_threads) {
        thread->release();
    }
    m_threads.clear();
}

UIF::CUIFPresentationModel* CUICEbyThreadBrand::CThreadList::itemModel(float index)
{
    // The negated comparison also turns away NaN, for which every ordered comparison is false.
    // Fractions are cut off: with three threads 2.9 gives row 2, while 3.0 gives null.
    if (!(index >= 0.0f) || index >= static_cast<float>(m_threads.size())) {
        return nullptr;
    }
    return m_threads[static_cast<std::size_t>(index)];
}

void CUICEbyThreadBrand::CThreadList::setValue(float value)
{
    m_numberEntry->clearText();
    // Converting a float that does not fit the integer type is undefined, so NaN, infinities and
    // values out of range end here with nothing selected and the stop layer unchanged.
    if (!std::isfinite(value) || value < static_cast<float>(std::numeric_limits<std::int32_t>::min()) ||
        value > static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2)) {
        m_selected = -1;
        notify();
        return;
    }
    m_selected = static_cast<std::int32_t>(value);
    CUICEbyCombinedDesign* const combined = design();
    // Only an index that has a row reaches the stop layer; a negative one changes no thread.
    if (combined != nullptr && m_selected >= 0 && static_cast<std::size_t>(m_selected) < m_threads.size()) {
        combined->changeStopLayerThread(combined->getSelectedStopLayer(),
                                        *m_threads[static_cast<std::size_t>(m_selected)], true);
    }
    notify();
}

void CUICEbyThreadBrand::CThreadList::onTextNotification4(float value)
{
    char number[16] = "";
    // The limit keeps the cast to `int` defined and the text within the buffer: at most nine
    // digits and a sign. Otherwise `number` stays empty and nothing is selected.
    if (std::isfinite(value) && std::fabs(value) < 1.0e9f) {
        std::snprintf(number, sizeof number, "%d", static_cast<int>(value));
    }
    m_selected = -1;
    for (std::size_t i = 0; i < m_threads.size(); ++i) {
        // Thread numbers are compared as text, so a typed 12 is "12" and does not find a thread
        // numbered "012". The first match wins.
        if (number[0] != '\0' && m_threads[i]->getText2() == std::string(number)) {
            m_selected = static_cast<std::int32_t>(i);
            break;
        }
    }
    notify();
}

void CUICEbyThreadBrand::CThreadList::onStopLayerChanged(std::int32_t /*oldLayer*/, std::int32_t /*newLayer*/)
{
    selectCurrentLayerThread(true);
}

void CUICEbyThreadBrand::CThreadList::load(FSAI::IReader* reader, const std::string& source)
{
    m_numberEntry->clearText();
    // Without a reader the old rows stay. With one, observers are told of the empty list first and
    // of the new rows once the whole chart is read.
    if (reader != nullptr) {
        clearThreads();
        m_selected = -1;
        notify();
        CThreadChartReader::read(*reader, source, [this](const CThreadChartReader::SThread& read) {
            auto* thread = new CThread;
            // This is the reference the list owns through `m_threads`, given back in
            // `clearThreads`.
            thread->retain();
            thread->setBlue(read.blue);
            thread->setGreen(read.green);
            thread->setRed(read.red);
            thread->setText1(read.chart.c_str());
            thread->setText2(read.number.c_str());
            thread->setText3(read.name.c_str());
            m_threads.push_back(thread);
        });
        notify();
    }
    // False, because the chart has just been chosen: with true the lookup could replace it at once
    // by the chart the stop layer names.
    selectCurrentLayerThread(false);
}

void CUICEbyThreadBrand::CThreadList::selectCurrentLayerThread(bool reload)
{
    // Choosing a chart below leads through `modelChanged` and `load` back to this method. The
    // inner call returns here, and the outer one goes on with the newly loaded threads.
    if (s_selecting) {
        return;
    }
    s_selecting = true;
    // Clears the flag on every way out, including the early returns; a flag left set would block
    // all later lookups.
    const struct SGuard {
        ~SGuard() { s_selecting = false; }
    } guard;
    CUICEbyCombinedDesign* const combined = design();
    UEPI::IStopLayer* const layer = combined != nullptr ? combined->getSelectedStopLayer() : nullptr;
    UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
    // Without a thread to look for, or rows to search, the selection stays as it was.
    if (thread == nullptr || m_threads.empty()) {
        return;
    }
    m_selected = -1;
    const std::string chart = text(thread->getText1());
    const std::string number = text(thread->getText2());
    UICUtil::CUIModelFileContainer* const charts = m_brand->chartContainer();
    const std::string pattern = patternOf(CUICEbyCombinedDesign::getStopLayerType(layer));
    // A layer of another kind needs another set of charts: for a paint layer after a thread layer
    // the pattern goes from "*.tch" to "*.pch". The first chart of the new set is loaded before
    // names are compared.
    if (reload && charts != nullptr && charts->pattern() != pattern) {
        charts->setPattern(pattern);
        charts->setValue(0.0f);
        // The load may have replaced the rows, and `front()` below needs at least one.
        if (m_threads.empty()) {
            return;
        }
    }
    // The first row's chart name stands for the whole list. If it differs, the file name is the
    // layer's chart name plus the pattern without its star: "Silk" and "*.tch" give "Silk.tch". If
    // that chart can't be chosen, no thread is selected.
    if (!equalsIgnoringCase(chart, text(m_threads.front()->getText1()))) {
        // The chart of the layer's name, which the container's notification
        // loads.
        if (!reload || charts == nullptr || !charts->selectByName(chart + pattern.substr(1))) {
            return;
        }
    }
    // Runs over the rows as they are now, which may be those of a chart loaded a moment ago; the
    // number must match exactly.
    for (std::size_t i = 0; i < m_threads.size(); ++i) {
        if (number == m_threads[i]->getText2()) {
            m_selected = static_cast<std::int32_t>(i);
            break;
        }
    }
    notify();
}

CUICEbyThreadBrand::CThreadList::EMetric CUICEbyThreadBrand::CThreadList::currentMetric()
{
    // The start value 0 stands for weighted RGB, which is also the result when the parameter can't
    // be read.
    std::int32_t setting = 0;
    return PARI::getLongParameterValue(kColorSettingId, setting) && setting == kCieSetting ? EMetric::kCie76
                                                                                           : EMetric::kWeightedRgb;
}

double CUICEbyThreadBrand::CThreadList::distance(EMetric metric, std::int32_t r1, std::int32_t g1, std::int32_t b1,
                                                 std::int32_t r2, std::int32_t g2, std::int32_t b2)
{
    if (metric == EMetric::kCie76) {
        const SLab first = toLab(r1, g1, b1);
        const SLab second = toLab(r2, g2, b2);
        return std::sqrt((first.l - second.l) * (first.l - second.l) + (first.a - second.a) * (first.a - second.a) +
                         (first.b - second.b) * (first.b - second.b));
    }
    // Red counts more the redder the two colours are on average, blue less. From (200, 100, 50) to
    // (100, 100, 50) the mean is 150 and the result (662 * 10000) >> 8 = 25859; the same step in
    // green gives 40000. The largest product, 767 * 255 * 255, fits 32 bits. Leaving the square
    // root out keeps the order of distances, but the values can't be compared with CIE76 ones.
    const std::int32_t mean = (r1 + r2) / 2;
    const std::int32_t red = r1 - r2;
    const std::int32_t green = g1 - g2;
    const std::int32_t blue = b1 - b2;
    return static_cast<double>((((767 - mean) * blue * blue) >> 8) + (((mean + 512) * red * red) >> 8) +
                               4 * green * green);
}

void CUICEbyThreadBrand::CThreadList::mapAllStopLayers()
{
    CUICEbyCombinedDesign* const combined = design();
    if (m_threads.empty() || combined == nullptr || combined->getStopLayerCount() <= 0) {
        return;
    }
    // Read once, so that all layers of one run are measured alike.
    const EMetric metric = currentMetric();
    UEPI::IStopLayer* const current = combined->getSelectedStopLayer();
    const std::int32_t currentType = CUICEbyCombinedDesign::getStopLayerType(current);
    // With no selected layer this is -1, which no `c` equals, so the list's selection stays.
    const std::int32_t currentIndex = current != nullptr ? combined->getSelectedStopLayerIndex() : -1;
    const std::int32_t count = combined->getStopLayerCount();
    for (std::int32_t c = 0; c < count; ++c) {
        UEPI::IStopLayer* const layer = combined->getStopLayer(c);
        UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
        if (thread == nullptr) {
            continue;
        }
        std::size_t nearest = 0;
        double best = 0.0;
        for (std::size_t i = 0; i < m_threads.size(); ++i) {
            const CThread& candidate = *m_threads[i];
            const double d = distance(metric, thread->getRed(), thread->getGreen(), thread->getBlue(),
                                      candidate.getRed(), candidate.getGreen(), candidate.getBlue());
            // The first thread sets the starting distance. The strict comparison lets the earlier
            // thread win a tie.
            if (i == 0 || d < best) {
                nearest = i;
                best = d;
            }
        }
        const std::int32_t type = CUICEbyCombinedDesign::getStopLayerType(layer);
        // Stone types count as one kind: with a layer of type 7 selected, one of type 9 is mapped
        // too, but one of type 5 keeps its thread.
        if (type == currentType || (isStoneLayer(type) && isStoneLayer(currentType))) {
            combined->changeStopLayerThread(layer, *m_threads[nearest], false);
        }
        // The list shows the thread just given to the selected layer, whose own type always passes
        // the test above.
        if (c == currentIndex) {
            m_selected = static_cast<std::int32_t>(nearest);
            notify();
        }
    }
}

// The action takes its own reference on the list, which so lives at least as long as the action.
CUICEbyThreadBrand::CThreadList::CActionMapAllDesignStopLayers*
CUICEbyThreadBrand::CThreadList::createActionMapAllDesignStopLayers()
{
    return new CActionMapAllDesignStopLayers(this);
}

// ---- one thread

CUICEbyThreadBrand::CThreadList::CThread::~CThread()
{
    UIF::replaceHeld(m_text, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
    UIF::replaceHeld(m_swatch, static_cast<UIF::IUIFBitmapProvider*>(nullptr));
}

void CUICEbyThreadBrand::CThreadList::CThread::setBlue(std::uint8_t value)
{
    m_blue = value;
    notifyObservers();
}

void CUICEbyThreadBrand::CThreadList::CThread::setGreen(std::uint8_t value)
{
    m_green = value;
    notifyObservers();
}

void CUICEbyThreadBrand::CThreadList::CThread::setRed(std::uint8_t value)
{
    m_red = value;
    notifyObservers();
}

// Null is stored as an empty text, so `getText1` always returns a valid string; `setText2` and
// `setText3` do the same.
void CUICEbyThreadBrand::CThreadList::CThread::setText1(const char* value)
{
    m_chart = text(value);
    notifyObservers();
}

void CUICEbyThreadBrand::CThreadList::CThread::setText2(const char* value)
{
    m_number = text(value);
    notifyObservers();
}

void CUICEbyThreadBrand::CThreadList::CThread::setText3(const char* value)
{
    m_name = text(value);
    notifyObservers();
}

UIF::IUIFTextProvider* CUICEbyThreadBrand::CThreadList::CThread::textProvider()
{
    const std::string row = m_number + ". " + m_name;
    // The provider is made anew only when the row's text differs from the last one, so a colour
    // change keeps it. Number "12" and name "Red" give "12. Red".
    if (m_text == nullptr || row != m_rowText) {
        m_rowText = row;
        UIF::replaceHeld(m_text, new UIF::CUIFSimpleTextProvider(m_rowText.c_str(), true));
    }
    return m_text;
}

UIF::IUIFBitmapProvider* CUICEbyThreadBrand::CThreadList::CThread::bitmapProvider()
{
    const UIF::CUIFColor colour(m_red, m_green, m_blue, 0);
    UIF::CUIFColorBitmapProvider* swatch = nullptr;
    // The embroidery look uses the thread's colour for both colours and sets no size; elsewhere
    // the swatch gets a fixed size and its own placement.
    if (isEmbroideryLook()) {
        swatch = new UIF::CUIFColorBitmapProvider(colour, colour, UIF::CUIFPlacement());
    } else {
        UIF::CUIFPlacement beside;
        beside.set(kPlaceAtEdge, kSwatchOffset, kPlaceCentred, 0, true);
        swatch = new UIF::CUIFColorBitmapProvider(colour, UIF::CUIFColor(0, 0, 0, 0), beside);
        swatch->setSize(kSwatchWidth, kSwatchHeight);
    }
    UIF::replaceHeld(m_swatch, static_cast<UIF::IUIFBitmapProvider*>(swatch));
    return m_swatch;
}

void CUICEbyThreadBrand::CThreadList::CThread::setAuxiliaryState(UIF::CUIFWidget* widget)
{
    if (!isEmbroideryLook() || widget == nullptr) {
        return;
    }
    // The sum runs from 0 to 765 and the limit belongs to the dark side: (150, 150, 150) gives 450
    // and white text, (151, 150, 150) gives black.
    const bool dark = static_cast<std::int32_t>(m_red) + m_green + m_blue <= kDarkThread;
    const UIF::CUIFColor ink = dark ? UIF::CUIFColor(255, 255, 255, 0) : UIF::CUIFColor(0, 0, 0, 0);
    // The model's text is the row's second text: its normal, selected and
    // held looks.
    for (const std::int32_t state : {0, 2, 6}) {
        UIF::CUIFVisualAspect* const aspect = widget->findVisualAspect(state);
        UIF::CUIFTextDescriptor* const row = aspect != nullptr ? aspect->findSecondaryText() : nullptr;
        // Only a text that already has a colour in use is changed, and its provider, placement and
        // font are passed back in so that just the ink differs.
        if (row != nullptr && row->color().isUsed()) {
            row->set(row->textProvider(), row->placement(), ink, row->font());
        }
    }
}

// ---- the mapping action

CUICEbyThreadBrand::CThreadList::CActionMapAllDesignStopLayers::CActionMapAllDesignStopLayers(CThreadList* list)
    : m_list(list)
{
    // With a null list no reference is taken, and the destructor and `run` test for null again, so
    // such an action does nothing.
    if (VXK_CHECK(list != nullptr, kSource, kAssertNoList)) {
        m_list->retain();
    }
}

CUICEbyThreadBrand::CThreadList::CActionMapAllDesignStopLayers::~CActionMapAllDesignStopLayers()
{
    if (m_list != nullptr) {
        m_list->release();
    }
}

void CUICEbyThreadBrand::CThreadList::CActionMapAllDesignStopLayers::run(float /*context*/)
{
    if (m_list != nullptr) {
        m_list->mapAllStopLayers();
    }
}

}  // namespace UICEby
