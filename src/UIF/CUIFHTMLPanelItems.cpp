/*
 * Turns the text of a help page into a tree of items, then measures, links and draws them.
 * parseItem offers the text to a fixed list of prototypes and keeps the first new item that
 * consumes some of it; an element finds its content range and opens it on the page parser, which
 * the outermost element creates and runs. Layout passes a pen along, and items that begin a new
 * line take the parent's height so far as their top. Bind copies an image's place to its map, so
 * it needs finished positions, and draw relies on the sizes and wrapped lines that layout left.
 */
#include "UIF/CUIFHTMLPanel.h"

#include "UIF/CUIFHTMLPageParser.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "kit/L32Screen.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace UIF {

namespace {

// Generic tags take a name only when it is shorter than this.
constexpr std::size_t kMaxGenericName = 20;

// The Latin-1 entities, in order of their bytes from 160 on.
constexpr std::array<std::string_view, 96> kLatin1Entities{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
// The position in the table is the byte: entry i stands for 160 + i. A missing or extra name would
// shift all names behind it.
static_assert(kLatin1Entities.size() == 255 - 160 + 1);
// The longest entity name ("frac14", "hellip", ...).
constexpr std::size_t kMaxEntityName = 6;

// The name is kept without '&' and ';', and its case counts: "dagger" and "Dagger" have different
// bytes.
struct Entity {
    std::string_view name;
    unsigned char byte;
};

// The entities outside the Latin-1 run, shown by the nearest byte of the fonts.
constexpr std::array<Entity, 29> kOtherEntities{{
    {"quot", 34},   {"amp", 38},     {"lt", 60},      {"gt", 62},      {"OElig", 69},   {"oelig", 101},
    {"Scaron", 83}, {"scaron", 115}, {"Yuml", 255},   {"fnof", 102},   {"circ", 94},    {"tilde", 126},
    {"trade", 153}, {"ndash", 45},   {"mdash", 45},   {"lsquo", 145},  {"rsquo", 146},  {"sbquo", 44},
    {"ldquo", 34},  {"rdquo", 34},   {"euro", 128},   {"bdquo", 132},  {"dagger", 134}, {"Dagger", 135},
    {"bull", 149},  {"hellip", 133}, {"permil", 137}, {"lsaquo", 139}, {"rsaquo", 155},
}};

// Checked at compile time because decodeEntities looks for the ';' no further than kMaxEntityName
// allows. A longer name added to a table without raising the constant would never be found in a
// page.
constexpr bool entityNamesFit()
{
    for (const std::string_view name : kLatin1Entities) {
        if (name.size() > kMaxEntityName) {
            return false;
        }
    }
    for (const Entity& entity : kOtherEntities) {
        if (entity.name.size() > kMaxEntityName) {
            return false;
        }
    }
    return true;
}
static_assert(entityNamesFit());

// The byte 160 of a decoded "nbsp" is not a space here.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Answers `length` when nothing but blanks is left, so callers compare the result with the length
// before they index the text.
std::size_t skipSpaces(std::string_view text, std::size_t pos, std::size_t length)
{
    while (pos < length && isSpace(text[pos])) {
        ++pos;
    }
    return pos;
}

// The byte of the entity name (without '&' and ';'), or -1.
int entityByte(std::string_view name)
{
    for (const Entity& entity : kOtherEntities) {
        if (entity.name == name) {
            return entity.byte;
        }
    }
    // The index gives the byte: "nbsp" is entry 0 and yields 160, "copy" is entry 9 and yields
    // 169.
    for (std::size_t i = 0; i < kLatin1Entities.size(); ++i) {
        if (kLatin1Entities[i] == name) {
            return static_cast<int>(160 + i);
        }
    }
    return -1;
}

void traceWarning(const std::string& text)
{
    TCSI::trace(TCSI::Channel::UIF, TCSI::kWarning, TCSI::kProcessing, text);
}

// The order decides, since parseItem takes the first kind that accepts: the generic item stands
// behind all fixed names, or it would take their tags, and the text item comes last. The entries
// are never parsed themselves; they serve newInstance, so the generic one keeps its empty name, by
// which parseItem recognizes it.
const std::vector<std::unique_ptr<CUIFHTMLItem>>& prototypes()
{
    static const std::vector<std::unique_ptr<CUIFHTMLItem>> list = [] {
        std::vector<std::unique_ptr<CUIFHTMLItem>> items;
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemDefault>("!"));
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemImg>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemMap>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemArea>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemBR>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemLI>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemUL>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemTable>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemTR>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemFont>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemP>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemB>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemA>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemDefault>());
        items.push_back(std::make_unique<CUIFHTMLPanel::CItemText>());
        return items;
    }();
    return list;
}

// The name of the tag `text` begins with (after blanks), as a tag item reads it, cut after one character more
// than a name may have; none when the text does not begin with '<'.
std::optional<std::string_view> tagNameAt(std::string_view text, std::size_t length)
{
    length = std::min(length, text.size());
    std::size_t pos = skipSpaces(text, 0, length);
    if (pos >= length || text[pos] != '<') {
        return std::nullopt;
    }
    pos = skipSpaces(text, pos + 1, length);
    std::size_t end = pos;
    // Stops after 30 characters, one more than kMaxTagName. Such a cut name equals no fixed name,
    // so it reaches the generic item, which reports it.
    while (end < length && end - pos <= CUIFHTMLPanel::kMaxTagName && !isSpace(text[end]) && text[end] != '>') {
        ++end;
    }
    return text.substr(pos, end - pos);
}

// Tags that, without their end tag, take the rest of the enclosing range as content.
bool opensToEnd(std::string_view name)
{
    // Other elements without an end tag, such as "p" or "br", get no content of their own; what
    // follows them is read as their siblings.
    return name == "html" || name == "body" || name == "li" || name == "ul";
}

// The gap above and below a paragraph.
constexpr std::int32_t kParagraphGap = 10;

// The height of the parent laid out so far, where an item that starts a new line goes.
std::int32_t parentHeight(const CUIFHTMLItem& item)
{
    return item.parent() != nullptr ? item.parent()->height() : 0;
}

// Line breaks and tabs of the page's source: with the blanks around them they show as one blank.
bool isSourceBreak(char c)
{
    return c == '\r' || c == '\n' || c == '\t';
}

// Works on text whose entities are already decoded. "a \r\n  b" becomes "a b", while "a  b"
// without a break keeps both blanks. A break at the start or the end of the text leaves one blank
// there, which keeps words apart from a neighbouring item.
std::string joinSourceLines(const std::string& text)
{
    if (text.find_first_of("\r\n\t") == std::string::npos) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!isSourceBreak(text[pos])) {
            out.push_back(text[pos]);
            ++pos;
            continue;
        }
        // The blanks before the break are already copied and are taken back, so that the run ends
        // up as the single blank added below.
        while (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        while (pos < text.size() && (isSourceBreak(text[pos]) || text[pos] == ' ')) {
            ++pos;
        }
        out.push_back(' ');
    }
    return out;
}

PegColor kitColorOf(const CUIFColor& color)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    color.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

constexpr PegColor kBulletColor = pegRgb(0, 0, 0);
// A placeholder is a name between two pairs of dollar signs.
constexpr std::string_view kPlaceholderMark = "$$";

// The images among the children of one element by their "usemap" value, indexed on the first look-up, so
// that every map of the element finds its image in one pass over them.
class CSiblingImages {
public:
    // Holds a reference to the list and plain pointers to the items, so it may not outlive a
    // change of the children; bind keeps it on the stack for one pass.
    explicit CSiblingImages(const std::vector<std::unique_ptr<CUIFHTMLItem>>& children) : m_children(children) {}

    // The first child whose "usemap" value is `usemap`, or null.
    CUIFHTMLItem* find(const std::string& usemap)
    {
        // Indexing waits for the first look-up, so an element without maps never reads its
        // children's attributes for this.
        if (!m_indexed) {
            m_indexed = true;
            for (const auto& child : m_children) {
                // emplace keeps the entry that is already there: of two images with the same
                // "usemap", the first one wins.
                m_images.emplace(getAttribute(child->attributes(), "usemap"), child.get());
            }
        }
        const auto found = m_images.find(usemap);
        return found != m_images.end() ? found->second : nullptr;
    }

private:
    const std::vector<std::unique_ptr<CUIFHTMLItem>>& m_children;
    std::unordered_map<std::string, CUIFHTMLItem*> m_images;
    bool m_indexed{false};
};

// The images beside the maps being bound.
thread_local CSiblingImages* t_siblingImages = nullptr;

}  // namespace

// The generic flag is read from the member because the parameter has been moved from by then. This
// relies on m_tagName being declared before m_generic.
CUIFHTMLPanel::CItemDefault::CItemDefault(std::string tagName)
    : m_tagName(std::move(tagName)), m_generic(m_tagName.empty())
{
}

std::unique_ptr<CUIFHTMLItem> CUIFHTMLPanel::CItemDefault::newInstance() const
{
    // A generic item that has parsed carries the name of its tag. Passing that name on would make
    // the new item a fixed one, so the name is left empty.
    return std::make_unique<CItemDefault>(m_generic ? std::string() : m_tagName);
}

void CUIFHTMLPanel::CItemDefault::draw(CUIFHTMLPen origin, CUIFWidget& widget)
{
    const std::string& background = m_background;
    L32Screen* const shownOn = PegThing::screen();
    // The fill comes before the children so that it lies beneath them. Without a background or a
    // screen just the fill is left out.
    if (!background.empty() && shownOn != nullptr) {
        const PegRect rect = screenRect(origin);
        if (isInClip(rect, widget)) {
            PegBrush brush;
            brush.fillColor = kitColorOf(backgroundColorByName(background));
            brush.lineColor = brush.fillColor;
            brush.flags = PegBrush::kFill;
            brush.width = 1;
            shownOn->rectangle(rect, brush);
        }
    }
    CUIFHTMLItem::draw(origin, widget);
}

// Answers the number of characters consumed, 0 when the tag is not for this item. For "<b>hi</b>x"
// the name ends at 2, the content starts at 3, the end tag is found at 5 and is 4 long, so the
// content is 3 to 5 and 9 characters are consumed. The content itself is not read here but opened
// on the parser.
std::size_t CUIFHTMLPanel::CItemDefault::parse(std::string_view text, std::size_t length)
{
    length = std::min(length, text.size());
    std::size_t pos = skipSpaces(text, 0, length);
    if (pos >= length || text[pos] != '<') {
        return 0;
    }
    pos = skipSpaces(text, pos + 1, length);
    // Only whether a name is too long matters beyond its longest length.
    std::size_t nameEnd = pos;
    while (nameEnd < length && nameEnd - pos <= kMaxTagName && !isSpace(text[nameEnd]) && text[nameEnd] != '>') {
        ++nameEnd;
    }
    const std::size_t nameLength = nameEnd - pos;
    if (nameLength > kMaxTagName) {
        // Reported once, by the generic item, which every tag is offered to.
        if (m_generic) {
            traceWarning("UIF::CUIFHTMLPanel: tag name too long: " + std::string(text.substr(pos, kMaxTagName)) +
                         "...");
        }
        return 0;
    }
    if (m_generic) {
        // A name of 20 to 29 characters leaves m_tagName empty. The test below then finds a name
        // character where '>' or a blank must stand, and the tag is refused without a warning.
        m_tagName = nameLength < kMaxGenericName ? std::string(text.substr(pos, nameLength)) : std::string();
    }
    const std::size_t afterName = pos + m_tagName.size();
    // The range test must come first, since it keeps the comparison and the index inside the text.
    // The character after the name is checked so that a "b" item does not accept "<body>".
    if (afterName >= length || text.compare(pos, m_tagName.size(), m_tagName) != 0 ||
        (text[afterName] != '>' && text[afterName] != ' ')) {
        return 0;
    }
    const std::size_t close = text.substr(0, length).find('>', afterName);
    if (close == std::string_view::npos) {
        return 0;
    }
    m_attributes.assign(text.substr(afterName, close - afterName));
    // Must follow the assignment above, whose text it reads. The call is virtual, so a derived tag
    // can keep further values.
    readAttributes();

    // The outermost element reads the whole page; the elements inside it hand their content to its parser.
    CUIFHTMLPageParser* parser = CUIFHTMLPageParser::current();
    // Filled in by the outermost element alone, which therefore owns the parser for the whole page
    // and is the one that runs it at the end.
    std::unique_ptr<CUIFHTMLPageParser> ownParser;
    if (parser == nullptr) {
        ownParser = std::make_unique<CUIFHTMLPageParser>(text);
        parser = ownParser.get();
    }
    // The parser counts from the start of the page, this method from the start of `text`. With
    // `text` at page offset 100, an end tag found at 140 gives a contentEnd of 40.
    const std::size_t base = parser->offsetOf(text);
    const std::size_t contentStart = close + 1;
    // The three characters beside the name are '<', '/' and '>'.
    const std::size_t endTagLength = m_tagName.size() + 3;
    const std::size_t endTagAt = parser->findEndTag(m_tagName, base + contentStart);
    std::size_t contentEnd = 0;
    std::size_t consumed = 0;
    // The end tag must lie completely inside the range given. In "<p><b>x</p></b>" the end tag of
    // "b" lies outside the content of "p", so "b" is treated as having none.
    if (endTagAt != std::string_view::npos && endTagAt - base + endTagLength <= length) {
        contentEnd = endTagAt - base;
        consumed = contentEnd + endTagLength;
    } else if (opensToEnd(m_tagName)) {
        // The rest of the enclosing range is the content; the enclosing element has then nothing left to read.
        contentEnd = length;
        consumed = length;
    } else {
        // Just the start tag is consumed and nothing is opened, so the caller goes on with the
        // text behind it: "<br>" answers 4.
        return contentStart;
    }
    // Nested elements stop after opening their range; running the parser here as well would read
    // their content from inside the outer run. The consumed length is the same whether or not the
    // range was opened.
    if (parser->open(*this, base + contentStart, base + contentEnd) && ownParser != nullptr) {
        ownParser->run();
    }
    return consumed;
}

void CUIFHTMLPanel::CItemDefault::readAttributes()
{
    m_width = getAttribute(m_attributes, "width");
    m_href = getAttribute(m_attributes, "href");
    m_background = getAttribute(m_attributes, "bgcolor");
}

void CUIFHTMLPanel::CItemDefault::bind()
{
    CSiblingImages images(children());
    // Binding recurses, and each element sets its own images for its children. The former pointer
    // is put back afterwards, so a map still sees its siblings after its own children were bound,
    // and no pointer to the local object stays behind.
    CSiblingImages* const outer = t_siblingImages;
    t_siblingImages = &images;
    CUIFHTMLItem::bind();
    t_siblingImages = outer;
}

std::size_t CUIFHTMLPanel::CItemImg::parse(std::string_view text, std::size_t length)
{
    const std::size_t consumed = CItemDefault::parse(text, length);
    if (consumed == 0) {
        return 0;
    }
    std::string name = getAttribute(attributes(), "src");
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    // Exactly three letters behind the dot are cut: "pics/logo.gif" gives "language::logo", but
    // "logo.jpeg" keeps its ending.
    if (name.size() >= 4 && name[name.size() - 4] == '.') {
        name.resize(name.size() - 4);
    }
    m_bitmapName = "language::" + name;
    CUIFLoadableBitmapProvider* const provider = getBitmapProvider(m_bitmapName);
    if (provider != nullptr) {
        // The new provider is retained before the old one is released further down. If both are
        // the same, its count cannot drop to zero in between.
        provider->retain();
        provider->setTransparentColor(255, 255, 255);
    }
    if (m_provider != nullptr) {
        m_provider->release();
    }
    // Null when no provider has that name. The item still counts as parsed, and layout and draw
    // check for null.
    m_provider = provider;
    return consumed;
}

CUIFHTMLPanel::CItemImg::~CItemImg()
{
    // Ends the watching while the provider is still retained; after the release it might be gone.
    unwatchBitmaps(nullptr);
    if (m_provider != nullptr) {
        m_provider->release();
    }
}

CUIFHTMLPen CUIFHTMLPanel::CItemImg::layout(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    // Without a provider or a loaded bitmap the item keeps the size it had. The size is set first
    // because the flow layout places the item with it.
    if (m_provider != nullptr) {
        if (const PegBitmap* picture = m_provider->bitmap()) {
            setWidth(picture->width);
            setHeight(picture->height);
        }
    }
    return layoutFlow(pen, widthLimit);
}

void CUIFHTMLPanel::CItemImg::draw(CUIFHTMLPen origin, CUIFWidget& widget)
{
    const PegRect rect = screenRect(origin);
    if (m_provider == nullptr || !isInClip(rect, widget)) {
        return;
    }
    PegRect remaining = rect;
    m_provider->draw(&widget, CUIFPlacement(), kDrawPlain, rect, remaining);
    // Reached just when the image lies in the clip and was drawn, so an image scrolled out of view
    // is not watched from here.
    watchBitmap(m_provider);
}

bool CUIFHTMLPanel::CItemImg::click(CUIFHTMLPen /*point*/)
{
    // False leaves the click unhandled, so that the link can have it. The href looked at is that
    // of the direct parent.
    if (parent() != nullptr && !parent()->hrefAttribute().empty()) {
        return false;
    }
    toggleAnimations(m_provider);
    return true;
}

bool CUIFHTMLPanel::CItemImg::drag(bool pressed, CUIFHTMLPen /*point*/, std::int32_t stepX, std::int32_t /*stepY*/)
{
    // The horizontal step alone moves the animation; a vertical drag is not passed on. A false
    // answer leaves the drag to others.
    return pressed && sendAnimationCommand(m_provider, 1, stepX);
}

void CUIFHTMLPanel::CItemImg::bitmapChanged(IUIFBitmapProvider* /*provider*/)
{
    const CUIFHTMLPen at = absolutePosition();
    // Right and bottom belong to the rectangle, hence the - 1: an image 100 wide at 10 covers 10
    // to 109.
    CUIFWidget::addDirtyRect(PegRect(at.x, at.y, at.x + width() - 1, at.y + height() - 1));
}

void CUIFHTMLPanel::CItemMap::bind()
{
    CItemDefault::bind();
    // "id" goes before "name". The image refers to the map with a leading '#', so a map with id
    // "m1" looks for the "usemap" value "#m1"; a map without either name has no image.
    std::string name = getAttribute(attributes(), "id");
    if (name.empty()) {
        name = getAttribute(attributes(), "name");
    }
    m_image = parent() != nullptr && !name.empty() && t_siblingImages != nullptr ? t_siblingImages->find("#" + name)
                                                                                 : nullptr;
    if (m_image != nullptr) {
        // Place and size are copied, not followed: after a layout that moves or resizes the image,
        // the map has to be bound again.
        setPosition(m_image->x(), m_image->y());
        setWidth(m_image->width());
        setHeight(m_image->height());
    }
}

std::size_t CUIFHTMLPanel::CItemArea::parse(std::string_view text, std::size_t length)
{
    const std::size_t consumed = CItemDefault::parse(text, length);
    if (consumed == 0) {
        return 0;
    }
    if (getAttribute(attributes(), "shape") == "rect") {
        const std::string coords = getAttribute(attributes(), "coords");
        long x1 = 0;
        long y1 = 0;
        long x2 = 0;
        long y2 = 0;
        // The corners become a place and a size: "10,20,110,70" gives position 10,20, width 100
        // and height 50. With fewer than four numbers nothing is set.
        if (std::sscanf(coords.c_str(), "%li,%li,%li,%li", &x1, &y1, &x2, &y2) == 4) {
            setPosition(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
            setWidth(static_cast<std::int32_t>(x2 - x1));
            setHeight(static_cast<std::int32_t>(y2 - y1));
        }
    }
    return consumed;
}

CUIFHTMLPen CUIFHTMLPanel::CItemBR::layout(CUIFHTMLPen /*pen*/, std::int32_t widthLimit)
{
    if (parent() == nullptr) {
        return {0, 0};
    }
    // The break goes to the left edge below what the parent holds so far, and the pen answered, x
    // 0 under its own height, starts the next item on a new line.
    const std::int32_t top = parentHeight(*this);
    layoutFlow({0, top}, widthLimit);
    return {0, top + height()};
}

CUIFHTMLPen CUIFHTMLPanel::CItemLI::layout(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    CUIFColor color;
    // The bullet column is as wide as five letters of the current font, so it grows with the text.
    // It is kept because draw shifts the content by the same amount.
    m_bulletWidth = style(color, false)->getTextWidth("ooooo");
    const CUIFHTMLPen at{0, parent() != nullptr ? parentHeight(*this) : pen.y};
    if (children().empty()) {
        setWidth(m_bulletWidth);
        return layoutFlow(at, widthLimit);
    }
    // The content gets the limit less the bullet column, and the column is added to the width
    // afterwards. With a limit of 300 and a column of 40 the content may use 260; if it takes 200,
    // the item is 240 wide.
    layoutFlow(at, widthLimit - m_bulletWidth);
    setWidth(width() + m_bulletWidth);
    return {0, at.y + height()};
}

void CUIFHTMLPanel::CItemLI::draw(CUIFHTMLPen origin, CUIFWidget& widget)
{
    L32Screen* const shownOn = PegThing::screen();
    const PegRect rect = screenRect(origin);
    if (shownOn != nullptr && isInClip(rect, widget)) {
        const int bullet = m_bulletWidth;
        // The mark is sized by the bullet column. For a column of 40 in an item at 100,50 it goes
        // from 120,56 to 126,62: half the column in, a sixth down and a sixth large.
        const int left = rect.left + bullet / 2;
        const int top = rect.top + bullet / 6;
        const PegRect mark(left, top, left + bullet / 6, top + bullet / 6);
        const std::string type = getAttribute(attributes(), "type");
        PegBrush brush;
        brush.lineColor = kBulletColor;
        brush.fillColor = kBulletColor;
        // A circle is the outline of the ellipse that a disc fills.
        brush.flags = type == "circle" ? 0 : PegBrush::kFill;
        brush.width = 1;
        if (type == "square") {
            shownOn->rectangle(mark, brush);
        } else {
            shownOn->ellipse(mark, brush);
        }
    }
    // The children's places do not contain the bullet column, so the origin is moved right by it.
    // This happens even when the bullet itself is not drawn.
    CItemDefault::draw({origin.x + m_bulletWidth, origin.y}, widget);
}

CUIFHTMLPen CUIFHTMLPanel::CItemUL::layout(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    return layoutFlow({0, parent() != nullptr ? parentHeight(*this) : pen.y}, widthLimit);
}

CUIFHTMLPen CUIFHTMLPanel::CItemTable::layout(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    const std::int32_t top = parent() != nullptr ? parentHeight(*this) : pen.y;
    layoutFlow({0, top}, limitWidth(widthLimit));
    return {0, top + height()};
}

CUIFHTMLPen CUIFHTMLPanel::CItemTR::layout(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    const std::int32_t top = parent() != nullptr ? parentHeight(*this) : pen.y;
    layoutFlow({0, top}, widthLimit);
    // The row's height is known after the flow layout. Each cell then takes it, so that the
    // background of a short cell reaches down as far as that of the tallest.
    for (const auto& cell : children()) {
        cell->setHeight(height());
    }
    return {0, top + height()};
}

void CUIFHTMLPanel::CItemFont::readAttributes()
{
    // The base call keeps width, href and background; without it a font tag would lose them.
    CItemDefault::readAttributes();
    m_color = getAttribute(attributes(), "color");
    m_size = getAttribute(attributes(), "size");
}

const PegFont* CUIFHTMLPanel::CItemFont::style(CUIFColor& color, bool bold) const
{
    // Without a "color" attribute the caller's colour stays as it is. This item picks colour and
    // font itself and does not ask the base style.
    if (!m_color.empty()) {
        color = textColorByValue(m_color);
    }
    const std::string& size = m_size;
    char* end = nullptr;
    const long number = std::strtol(size.c_str(), &end, 10);
    // Tells a value without a number, or no value, from the number 0: both "large" and an empty
    // size give font 5.
    if (end == size.c_str()) {
        return fontByIndex(5);
    }
    // Sizes up to 3 have a plain and a bold font: size 2 gives font 3, or 4 when bold. From size 4
    // on one font serves both, and numbers out of range, negative ones included, fall back to font
    // 5.
    switch (number) {
    case 0:
    case 1:
        return fontByIndex(bold ? 2 : 1);
    case 2:
        return fontByIndex(bold ? 4 : 3);
    case 3:
        return fontByIndex(bold ? 6 : 5);
    case 4:
    case 5:
        return fontByIndex(7);
    case 6:
    case 7:
        return fontByIndex(8);
    default:
        return fontByIndex(5);
    }
}

CUIFHTMLPen CUIFHTMLPanel::CItemP::layout(CUIFHTMLPen /*pen*/, std::int32_t widthLimit)
{
    if (parent() == nullptr) {
        return {0, 0};
    }
    // The upper gap lies outside the item, the lower one is part of its height. With a parent 50
    // high and content of 30, the paragraph starts at 60, becomes 40 high and leaves the pen at
    // 100.
    const std::int32_t top = parentHeight(*this) + kParagraphGap;
    layoutFlow({0, top}, widthLimit);
    setHeight(height() + kParagraphGap);
    return {0, top + height()};
}

const PegFont* CUIFHTMLPanel::CItemB::style(CUIFColor& color, bool /*bold*/) const
{
    // Asks for bold whatever the caller asked for, so further tags between the text and this one
    // cannot undo it.
    return CItemDefault::style(color, true);
}

const PegFont* CUIFHTMLPanel::CItemA::style(CUIFColor& color, bool bold) const
{
    const PegFont* font = CItemDefault::style(color, bold);
    // Set after the base style, so that the link colour replaces the one found there while the
    // font stays.
    color.setRgb(0, 0, 255);
    return font;
}

CUIFHTMLPanel::CItemText::~CItemText()
{
    for (auto& [name, model] : m_models) {
        // Undoes the retain and the observer that expandPlaceholders added once for each entry.
        // The observer goes first, while the model is still held.
        model->removeObserver(this);
        model->release();
    }
}

std::unique_ptr<CUIFHTMLItem> CUIFHTMLPanel::CItemText::newInstance() const
{
    return std::make_unique<CItemText>();
}

std::size_t CUIFHTMLPanel::CItemText::parse(std::string_view text, std::size_t length)
{
    length = std::min(length, text.size());
    // The search runs on the undecoded text, so "&lt;" does not end the run. Without a further tag
    // the text reaches to the end of the range.
    const std::size_t end = std::min(text.substr(0, length).find('<'), length);
    if (end == 0) {
        return 0;
    }
    // Line breaks of the page's source are no breaks of the text.
    m_text = joinSourceLines(decodeEntities(text.substr(0, end)));
    // Counts characters of the source, not of the decoded text: "a &amp; b<br>" stores "a & b" and
    // answers 9.
    return end;
}

CUIFHTMLPen CUIFHTMLPanel::CItemText::layout(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    bool cut = false;
    if (!m_text.empty()) {
        CUIFColor color;
        const PegFont* font = style(color, false);
        // The text may use what is left of the line right of the pen.
        std::int32_t width = static_cast<std::int16_t>(widthLimit - pen.x);
        std::int32_t height = 0;
        m_lines.clear();
        if (!wrapText(m_text.c_str(), font, width, height, m_lines)) {
            // When the wrapping fails, the whole text becomes one line, so it is still shown.
            m_lines.assign(1, m_text);
        }
        // Lines below the page's extent are not kept.
        // (A text that begins with a zero byte wraps into no line.)
        const std::int32_t lineHeight = m_lines.empty() ? 0 : height / static_cast<std::int32_t>(m_lines.size());
        // The extent limits the page, not the item, so the parent's absolute position is added to
        // the pen.
        const std::int32_t top = (parent() != nullptr ? parent()->absolutePosition().y : 0) + pen.y;
        if (lineHeight > 0 && top + height > kMaxExtent) {
            // As many whole lines stay as fit: with 40 pixels left and lines of 15, two lines and
            // a height of 30 remain. The maximum with 0 covers text that starts below the extent.
            const std::int32_t room = std::max(0, (kMaxExtent - top) / lineHeight);
            m_lines.resize(std::min(m_lines.size(), static_cast<std::size_t>(room)));
            height = static_cast<std::int32_t>(m_lines.size()) * lineHeight;
            cut = true;
        }
        setWidth(width);
        setHeight(height);
    }
    const CUIFHTMLPen next = layoutFlow(pen, widthLimit);
    if (cut) {
        markPageCut();
    }
    return next;
}

void CUIFHTMLPanel::CItemText::draw(CUIFHTMLPen origin, CUIFWidget& widget)
{
    L32Screen* const shownOn = PegThing::screen();
    const PegRect rect = screenRect(origin);
    // The test for no lines also guards the division by their number below.
    if (shownOn == nullptr || m_lines.empty() || !isInClip(rect, widget)) {
        return;
    }
    // Remembered so that a changed placeholder model can refresh the widget; the pointer is not
    // owned.
    m_widget = &widget;
    CUIFColor color;
    const PegFont* const font = style(color, false);
    if (font == nullptr) {
        return;
    }
    const PegColor ink = kitColorOf(color);
    const int lineHeight = height() / static_cast<int>(m_lines.size());
    const bool underlined = parent() != nullptr && !parent()->hrefAttribute().empty();
    const PegRect& clip = widget.getClip();
    int top = rect.top;
    for (const std::string& line : m_lines) {
        // Lines outside the clip are skipped but still counted in `top`, or later lines would move
        // up. With a clip from 100 to 199 and lines of 20, a line at 80 or 200 is skipped, one at
        // 81 or 199 is drawn.
        if (top + lineHeight <= clip.top || top > clip.bottom) {
            top += lineHeight;
            continue;
        }
        // Drawn as the wrapping measured it: a character reference as its one character.
        if (line.find(kPlaceholderMark) != std::string::npos) {
            // Placeholders are replaced at each draw, after the wrapping, so a new value needs
            // just a redraw. The line breaks remain those measured with the placeholder as
            // written.
            drawText(*shownOn, PegPoint{static_cast<std::int16_t>(rect.left), static_cast<std::int16_t>(top)},
                     expandPlaceholders(line), *font, ink);
        } else {
            drawText(*shownOn, PegPoint{static_cast<std::int16_t>(rect.left), static_cast<std::int16_t>(top)}, line,
                     *font, ink);
        }
        if (underlined) {
            // The second pixel row from the bottom of the line: 98 for a line at 80 that is 20
            // high. The stroke has the width of the whole item, not of the single line.
            const int under = top + lineHeight - 2;
            shownOn->line(rect.left, under, rect.left + width(), under, ink);
        }
        top += lineHeight;
    }
}

// Copies the text between placeholders and puts a value for each. In "a $$x$$ b" the marks are
// found at 2 and 5, the name is "x" and the copy goes on at 7.
std::string CUIFHTMLPanel::CItemText::expandPlaceholders(const std::string& line)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t open = line.find(kPlaceholderMark, pos);
        const std::size_t close =
            open == std::string::npos ? std::string::npos : line.find(kPlaceholderMark, open + kPlaceholderMark.size());
        // A mark without a partner is ordinary text: the rest of the line is copied with it.
        if (close == std::string::npos) {
            out.append(line, pos, std::string::npos);
            break;
        }
        out.append(line, pos, open - pos);
        const std::string name = line.substr(open + kPlaceholderMark.size(), close - open - kPlaceholderMark.size());
        // A model once found is reused, so it is retained and observed once however often the line
        // is drawn. A name without a model is not remembered and is looked up again at the next
        // draw, which finds a model that was added meanwhile.
        auto found = m_models.find(name);
        if (found == m_models.end()) {
            IUIFBitmapStreamFactory* const factory = bitmapStreamFactory();
            CUIFValueModel* const model = factory != nullptr ? factory->parameterModel(name.c_str()) : nullptr;
            if (model != nullptr) {
                // The map entry is what the destructor goes by, so each entry must have exactly
                // one retain and one observer behind it.
                model->retain();
                model->addObserver(this);
                found = m_models.emplace(name, model).first;
            }
        }
        IUIFTextProvider* const provider = found != m_models.end() ? found->second->textProvider() : nullptr;
        const char* const value = provider != nullptr ? provider->text() : nullptr;
        // A name no model knows is shown as it is written.
        out += value != nullptr ? std::string(value) : name;
        pos = close + kPlaceholderMark.size();
    }
    return out;
}

void CUIFHTMLPanel::CItemText::modelChanged()
{
    // Before the first draw there is no widget, and that draw reads the current value anyway.
    if (m_widget != nullptr) {
        m_widget->refresh(false);
    }
}

std::unique_ptr<CUIFHTMLItem> CUIFHTMLPanel::parseItem(std::string_view text, std::size_t& length)
{
    // A tag item of a fixed name reads only a tag whose name is that name, and no tag item reads text that does
    // not begin with a tag: those kinds are not asked (a page has as many items as it has, not fifteen times as
    // many tries).
    const std::optional<std::string_view> name = tagNameAt(text, length);
    // For "<td>" all fixed names differ, so the generic item is the first one asked; for "abc"
    // every tag item is skipped and the text item reads it.
    for (const std::unique_ptr<CUIFHTMLItem>& prototype : prototypes()) {
        if (const auto* tag = dynamic_cast<const CItemDefault*>(prototype.get());
            tag != nullptr && (!name.has_value() || (!tag->tagName().empty() && tag->tagName() != *name))) {
            continue;
        }
        // Each try uses a new item, because a refused parse may already have changed it, such as
        // the name of the generic item.
        std::unique_ptr<CUIFHTMLItem> item = prototype->newInstance();
        const std::size_t consumed = item->parse(text, length);
        if (consumed > 0) {
            // Changed on success alone: until then it is the range that each further kind has to
            // read, and with a null answer the caller finds it unchanged.
            length = consumed;
            return item;
        }
    }
    return nullptr;
}

// Decodes in one pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not '<'.
std::string CUIFHTMLPanel::decodeEntities(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '&') {
            // No entity name is longer than the longest of the table: the search ends there.
            const std::size_t semicolon = text.substr(0, pos + 2 + kMaxEntityName).find(';', pos + 1);
            // The part searched just reaches the ';' behind a name of six characters, as in
            // "&hellip;", where it stands seven places after the '&'.
            if (semicolon != std::string_view::npos) {
                const int byte = entityByte(text.substr(pos + 1, semicolon - pos - 1));
                if (byte >= 0) {
                    out.push_back(static_cast<char>(byte));
                    pos = semicolon + 1;
                    continue;
                }
            }
        }
        // An '&' that begins no known entity is copied alone and the scan goes on right behind it,
        // so "&&lt;" still becomes "&<".
        out.push_back(text[pos]);
        ++pos;
    }
    return out;
}

}  // namespace UIF
