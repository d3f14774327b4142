// The service window's style functions of its menu tiles (letter, picture, raised; sunken when selected), emblems and blank tiles: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// The fields are look, text, first picture, second picture and private rows, in that order. With
// look 6, state 0 gets frame 4, a yellow fill, a blue "a" at the top left and the picture AS5-L;
// state 2 gets frame 6, a grey line and the letter centred in black. Look 6 asks for no second
// picture, hence the null, and the rows are ignored because the look is not 0.
constexpr SMember kStyleTileAs5L{6, "a", "AS5-L", nullptr, {}};
constexpr SMember kStyleTileAs6A{6, "b", "AS6-A", nullptr, {}};
constexpr SMember kStyleTileAs6G{6, "g", "AS6-G", nullptr, {}};
constexpr SMember kStyleTileAs6H{6, "h", "AS6-H", nullptr, {}};
constexpr SMember kStyleTileAs6I{6, "i", "AS6-I", nullptr, {}};
// These rows set the same things as look 20 would with "k" and this picture, but they are written
// out, so a change to look 20 or look 6 does not reach this tile. State 2 has no line row, unlike
// look 6, and state 4 shows the centred letter in frame 4.
constexpr SRow kStyleTileSrcDetectHoopRows[] = {clause(0),
                                                frame(4),
                                                fill(255, 255, 0),
                                                text("k", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                back("SRC_DETECTHOOP", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                clause(2),
                                                frame(6),
                                                text("k", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                clause(4),
                                                frame(4),
                                                text("k", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// Look 0 sends apply to the private rows. The text and picture fields stay null because the rows
// carry these as literals: fixedText takes "k" from the first text row, and pictureName takes the
// picture from the back row.
constexpr SMember kStyleTileSrcDetectHoop{0, nullptr, nullptr, nullptr, kStyleTileSrcDetectHoopRows};
// Built like the hoop tile, with "l" and its own picture. The letter stands in three rows, but
// fixedText reads only the first, so changing just a later one has no effect; keep the three
// alike.
constexpr SRow kStyleTileSrcEbyPositionTestYRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("l", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("SRC_EBYPOSITIONTESTY", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    text("l", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(4),
    frame(4),
    text("l", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileSrcEbyPositionTestY{0, nullptr, nullptr, nullptr, kStyleTileSrcEbyPositionTestYRows};
// The same three states with "m". The X and Y tiles differ only in letter and picture, so a change
// of layout has to be made in both tables.
constexpr SRow kStyleTileSrcEbyPositionTestXRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("m", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("SRC_EBYPOSITIONTESTX", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    text("m", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(4),
    frame(4),
    text("m", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileSrcEbyPositionTestX{0, nullptr, nullptr, nullptr, kStyleTileSrcEbyPositionTestXRows};
// The Y tile comes before the X tile here as well, and takes the letter "n"; the pair follows the
// position test tiles in layout.
constexpr SRow kStyleTileSrcBeltYRows[] = {clause(0),
                                           frame(4),
                                           fill(255, 255, 0),
                                           text("n", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                           back("SRC_BELTY", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                           clause(2),
                                           frame(6),
                                           text("n", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                           clause(4),
                                           frame(4),
                                           text("n", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileSrcBeltY{0, nullptr, nullptr, nullptr, kStyleTileSrcBeltYRows};
// Continues the letters with "o". States 2 and 4 differ only in the frame, 6 against 4; colour,
// font and place of the letter are the same in both.
constexpr SRow kStyleTileSrcBeltXRows[] = {clause(0),
                                           frame(4),
                                           fill(255, 255, 0),
                                           text("o", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                           back("SRC_BELTX", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                           clause(2),
                                           frame(6),
                                           text("o", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                           clause(4),
                                           frame(4),
                                           text("o", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileSrcBeltX{0, nullptr, nullptr, nullptr, kStyleTileSrcBeltXRows};
// Has a clause for state 0 only. apply never asks the widget for the aspects of states 2 and 4, so
// whatever they held before stays. The text is a letter with a short remark, "n 2min", set in the
// same corner, colour and font as a plain letter.
constexpr SRow kStyleTileAs6E2MinRows[] = {clause(0), frame(4), fill(255, 255, 0),
                                           text("n 2min", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                           back("AS6-E", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleTileAs6E2Min{0, nullptr, nullptr, nullptr, kStyleTileAs6E2MinRows};
// Differs from look 6 in one number: the letter starts 3 from the left instead of 7. A look cannot
// take an offset from its member, so this one difference needs a private table.
constexpr SRow kStyleTileAs2ARows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("a", at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
                                       back("AS2-A", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                       clause(2),
                                       frame(6),
                                       line(128, 128, 128),
                                       text("a", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAs2A{0, nullptr, nullptr, nullptr, kStyleTileAs2ARows};
// Uses look 6 as it stands, so its letter sits 7 from the left, while that of the AS2-A tile sits
// 3 from the left.
constexpr SMember kStyleTileAs2B{6, "b", "AS2-B", nullptr, {}};
// Look 6 except for the line in state 2, which is cyan (0, 255, 255) where the look has grey (128,
// 128, 128). The line row sets the frame colour and leaves the fill colour alone.
constexpr SRow kStyleTileAs2CRows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("c", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                       back("AS2-C", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                       clause(2),
                                       frame(6),
                                       line(0, 255, 255),
                                       text("c", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAs2C{0, nullptr, nullptr, nullptr, kStyleTileAs2CRows};
// Takes the cyan line of the AS2-C tile with the letter "d". The two tables are separate, so a new
// line colour must be entered in both.
constexpr SRow kStyleTileAs2DRows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("d", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                       back("AS2-D", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                       clause(2),
                                       frame(6),
                                       line(0, 255, 255),
                                       text("d", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAs2D{0, nullptr, nullptr, nullptr, kStyleTileAs2DRows};
// The letter is given by hand and not derived from the picture's name: "a" goes with SRC_3B, "b"
// with SRC_3C, "c" with SRC_3D and "d" with AS3-D. Moving a tile to another letter means changing
// its member here, not its picture.
constexpr SMember kStyleTileSrc3B{6, "a", "SRC_3B", nullptr, {}};
constexpr SMember kStyleTileSrc3C{6, "b", "SRC_3C", nullptr, {}};
constexpr SMember kStyleTileSrc3D{6, "c", "SRC_3D", nullptr, {}};
constexpr SMember kStyleTileAs3D{6, "d", "AS3-D", nullptr, {}};
// Sets the same layout as the AS2-A tile, with the letter 3 from the left and a grey line in state
// 2, but with "i" and its own picture.
constexpr SRow kStyleTileAudioOnRows[] = {clause(0),
                                          frame(4),
                                          fill(255, 255, 0),
                                          text("i", at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
                                          back("AUDIO_ON", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                          clause(2),
                                          frame(6),
                                          line(128, 128, 128),
                                          text("i", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAudioOn{0, nullptr, nullptr, nullptr, kStyleTileAudioOnRows};
constexpr SMember kStyleTileAs5J{6, "j", "AS5-J", nullptr, {}};
// Does what look 7 does: look 6 without the line row in state 2. The frame colour of that state is
// therefore not touched and stays as the widget has it. There is no clause for state 4 either.
constexpr SRow kStyleTileAs5ARows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("a", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                       back("AS5-A", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                       clause(2),
                                       frame(6),
                                       text("a", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAs5A{0, nullptr, nullptr, nullptr, kStyleTileAs5ARows};
// Same rows as the AS5-A tile with "b". Both text rows carry the letter, and the first one
// supplies it for both states.
constexpr SRow kStyleTileAs5BRows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("b", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                       back("AS5-B", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                       clause(2),
                                       frame(6),
                                       text("b", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAs5B{0, nullptr, nullptr, nullptr, kStyleTileAs5BRows};
// The third tile of this form, with "c". In state 2 the table names no picture and no fill, so
// apply writes only the frame style and the text to that aspect.
constexpr SRow kStyleTileAs5CRows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("c", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                       back("AS5-C", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                       clause(2),
                                       frame(6),
                                       text("c", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAs5C{0, nullptr, nullptr, nullptr, kStyleTileAs5CRows};
// Goes back to look 6, so this tile gets the grey line in state 2 that the AS5 tiles around it do
// not set.
constexpr SMember kStyleTileAs4N{6, "d", "AS4-N", nullptr, {}};
// Takes the layout of the AS5-A tile again, here with "f".
constexpr SRow kStyleTileAs5ERows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("f", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                       back("AS5-E", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                       clause(2),
                                       frame(6),
                                       text("f", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileAs5E{0, nullptr, nullptr, nullptr, kStyleTileAs5ERows};
// Equal in effect to look 20 with "j": three states, and no line row in state 2. The same picture
// and letter are used again further down by a member with look 5, which treats selection
// differently.
constexpr SRow kStyleTileThreadTensionOffsetRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("j", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("THREADTENSIONOFFSET", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    text("j", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(4),
    frame(4),
    text("j", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileThreadTensionOffset{0, nullptr, nullptr, nullptr, kStyleTileThreadTensionOffsetRows};
// Look 6 in all but one point: the picture is keyed on black (0, 0, 0) instead of white. In
// setPicture this is the Given case, which passes the row's colour to the bitmap provider.
// Switching to look 6 would key on white and leave the black parts of the picture visible.
constexpr SRow kStyleTileSecuringFunctionRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("k", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("SECURINGFUNCTION", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0)),
    clause(2),
    frame(6),
    line(128, 128, 128),
    text("k", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileSecuringFunction{0, nullptr, nullptr, nullptr, kStyleTileSecuringFunctionRows};
// One of two tiles that show the picture SRC_4T; this one has the letter "n". Both ask for the
// bitmap provider under the same name and set the same transparent colour, so the order in which
// they are applied does not matter for it.
constexpr SRow kStyleTileSrc4TNRows[] = {clause(0),
                                         frame(4),
                                         fill(255, 255, 0),
                                         text("n", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                         back("SRC_4T", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                         clause(2),
                                         frame(6),
                                         text("n", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                         clause(4),
                                         frame(4),
                                         text("n", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileSrc4TN{0, nullptr, nullptr, nullptr, kStyleTileSrc4TNRows};
// The second tile with SRC_4T, now under "e". Only the letter separates the two tables, and each
// has its own member because a member holds a single text.
constexpr SRow kStyleTileSrc4TERows[] = {clause(0),
                                         frame(4),
                                         fill(255, 255, 0),
                                         text("e", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                         back("SRC_4T", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                         clause(2),
                                         frame(6),
                                         text("e", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                         clause(4),
                                         frame(4),
                                         text("e", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileSrc4TE{0, nullptr, nullptr, nullptr, kStyleTileSrc4TERows};
// An emblem has just the state 0 clause and uses frame 2, where the tiles use frame 4. Look 2 is
// close, but it centres the picture and puts the letter 7 from the left; here the picture stands 7
// from the right and the letter 3 from the left.
constexpr SRow kStyleTileAs3EEmblemRows[] = {clause(0), frame(2), fill(255, 255, 0),
                                             text("h", at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
                                             back("AS3-E", at(kRight, 7, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleTileAs3EEmblem{0, nullptr, nullptr, nullptr, kStyleTileAs3EEmblemRows};
// Same placement as the AS3-E emblem, also with the letter "h"; only the picture differs.
constexpr SRow kStyleTile4HEmblemRows[] = {clause(0), frame(2), fill(255, 255, 0),
                                           text("h", at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
                                           back("4H", at(kRight, 7, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleTile4HEmblem{0, nullptr, nullptr, nullptr, kStyleTile4HEmblemRows};
// Look 2 fits here, with the picture centred and the letter 7 from the left. It shows the same
// letter and picture as the SRC_3C tile, without that tile's clause for state 2.
constexpr SMember kStyleTileSrc3CEmblem{2, "b", "SRC_3C", nullptr, {}};
constexpr SMember kStyleTileStoreEmblem{2, "g", "STORE", nullptr, {}};
// Look 5 keeps the corner letter and the picture in state 2 and adds a cyan fill with alpha 2,
// while the plain tile for this picture centres its letter there. Look 5 has no clause for state
// 4.
constexpr SMember kStyleTileThreadTensionOffsetValue{5, "j", "THREADTENSIONOFFSET", nullptr, {}};
// The picture goes into the foreground here, not the background as in the other tiles, and a
// secondary text is placed in the centre. applyItem gives that text no provider, so this table
// sets only its place, colour and font. State 2 repeats the secondary text row because each state
// has its own aspect; without it the text's settings would reach state 0 alone.
constexpr SRow kStyleTileMagneticEncoderRows[] = {clause(0),
                                                  frame(4),
                                                  fill(255, 255, 0),
                                                  text("o", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                  text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                  fore("MAGNETIC_ENCODER", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                  clause(2),
                                                  frame(6),
                                                  text("o", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                  text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTileMagneticEncoder{0, nullptr, nullptr, nullptr, kStyleTileMagneticEncoderRows};
// Has no text row, so fixedText returns null and apply creates no text provider. The fill changes
// from yellow in state 0 to a pale cyan (128, 255, 255) in state 2. The picture appears only in
// state 4, centred and 2 from the top; that clause sets no fill.
constexpr SRow kStyleTileWatchSmallRows[] = {
    clause(0), frame(4), fill(255, 255, 0),
    clause(2), frame(6), fill(128, 255, 255),
    clause(4), frame(4), back("WATCH_SMALL", at(kCentre, 0, kTop, 2, kCut), white())};
constexpr SMember kStyleTileWatchSmall{0, nullptr, nullptr, nullptr, kStyleTileWatchSmallRows};
// The yellow fill belongs to state 0 alone; states 2 and 4 set just their frame styles, 6 and 4.
// Nothing is borrowed from state 0, since clauses do not inherit from one another: a row wanted in
// several states must be repeated or fetched with asClauseOf.
constexpr SRow kStyleTileBlankRows[] = {clause(0), frame(4),  fill(255, 255, 0), clause(2),
                                        frame(6),  clause(4), frame(4)};
constexpr SMember kStyleTileBlank{0, nullptr, nullptr, nullptr, kStyleTileBlankRows};

}  // namespace
}  // namespace servicestyle

// Like the functions below, it binds one member to the common signature that takes just a widget,
// which lets the register hold them all as plain function pointers. The widget must not be null,
// because apply calls it at the first clause row.
void styleTileAs5L(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs5L);
}

void styleTileAs6A(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs6A);
}

void styleTileAs6G(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs6G);
}

void styleTileAs6H(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs6H);
}

void styleTileAs6I(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs6I);
}

void styleTileSrcDetectHoop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrcDetectHoop);
}

void styleTileSrcEbyPositionTestY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrcEbyPositionTestY);
}

void styleTileSrcEbyPositionTestX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrcEbyPositionTestX);
}

void styleTileSrcBeltY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrcBeltY);
}

void styleTileSrcBeltX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrcBeltX);
}

void styleTileAs6E2Min(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs6E2Min);
}

void styleTileAs2A(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs2A);
}

void styleTileAs2B(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs2B);
}

void styleTileAs2C(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs2C);
}

void styleTileAs2D(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs2D);
}

void styleTileSrc3B(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrc3B);
}

void styleTileSrc3C(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrc3C);
}

void styleTileSrc3D(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrc3D);
}

void styleTileAs3D(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs3D);
}

void styleTileAudioOn(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAudioOn);
}

void styleTileAs5J(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs5J);
}

void styleTileAs5A(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs5A);
}

void styleTileAs5B(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs5B);
}

void styleTileAs5C(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs5C);
}

void styleTileAs4N(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs4N);
}

void styleTileAs5E(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs5E);
}

void styleTileThreadTensionOffset(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileThreadTensionOffset);
}

void styleTileSecuringFunction(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSecuringFunction);
}

void styleTileSrc4TN(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrc4TN);
}

void styleTileSrc4TE(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrc4TE);
}

void styleTileAs3EEmblem(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileAs3EEmblem);
}

void styleTile4HEmblem(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4HEmblem);
}

// Shares its picture and letter with styleTileSrc3C but goes through look 2, so it writes the
// aspect of state 0 only.
void styleTileSrc3CEmblem(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileSrc3CEmblem);
}

void styleTileStoreEmblem(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileStoreEmblem);
}

// Meant as a separate entry beside styleTileThreadTensionOffset: same letter and picture, but
// through look 5 rather than a private table. Swapping one for the other changes states 2 and 4,
// not state 0.
void styleTileThreadTensionOffsetValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileThreadTensionOffsetValue);
}

void styleTileMagneticEncoder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileMagneticEncoder);
}

void styleTileWatchSmall(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileWatchSmall);
}

// apply writes what the table lists and resets nothing. Called on a widget that already carries
// styleTileWatchSmall, this would leave that style's picture in state 4 and its pale cyan fill in
// state 2, because the blank table has no rows for them.
void styleTileBlank(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTileBlank);
}

namespace servicestyle {

// Hands this group to serviceStyles, which copies the entries into the joint list. A style
// function that is not listed here can still be called directly, but findServiceStyle will not
// find it by name.
std::span<const SEntry> menuTileStyles()
{
    // Each name repeats the function's identifier by hand, and the compiler does not check that
    // the two agree, so a rename has to be made on both sides of the pair. Names should be unique
    // across the groups as well: several groups are joined before this one, and the first entry
    // with a name wins.
    static constexpr SEntry kEntries[] = {
        {"styleTileAs5L", &styleTileAs5L},
        {"styleTileAs6A", &styleTileAs6A},
        {"styleTileAs6G", &styleTileAs6G},
        {"styleTileAs6H", &styleTileAs6H},
        {"styleTileAs6I", &styleTileAs6I},
        {"styleTileSrcDetectHoop", &styleTileSrcDetectHoop},
        {"styleTileSrcEbyPositionTestY", &styleTileSrcEbyPositionTestY},
        {"styleTileSrcEbyPositionTestX", &styleTileSrcEbyPositionTestX},
        {"styleTileSrcBeltY", &styleTileSrcBeltY},
        {"styleTileSrcBeltX", &styleTileSrcBeltX},
        {"styleTileAs6E2Min", &styleTileAs6E2Min},
        {"styleTileAs2A", &styleTileAs2A},
        {"styleTileAs2B", &styleTileAs2B},
        {"styleTileAs2C", &styleTileAs2C},
        {"styleTileAs2D", &styleTileAs2D},
        {"styleTileSrc3B", &styleTileSrc3B},
        {"styleTileSrc3C", &styleTileSrc3C},
        {"styleTileSrc3D", &styleTileSrc3D},
        {"styleTileAs3D", &styleTileAs3D},
        {"styleTileAudioOn", &styleTileAudioOn},
        {"styleTileAs5J", &styleTileAs5J},
        {"styleTileAs5A", &styleTileAs5A},
        {"styleTileAs5B", &styleTileAs5B},
        {"styleTileAs5C", &styleTileAs5C},
        {"styleTileAs4N", &styleTileAs4N},
        {"styleTileAs5E", &styleTileAs5E},
        {"styleTileThreadTensionOffset", &styleTileThreadTensionOffset},
        {"styleTileSecuringFunction", &styleTileSecuringFunction},
        {"styleTileSrc4TN", &styleTileSrc4TN},
        {"styleTileSrc4TE", &styleTileSrc4TE},
        {"styleTileAs3EEmblem", &styleTileAs3EEmblem},
        {"styleTile4HEmblem", &styleTile4HEmblem},
        {"styleTileSrc3CEmblem", &styleTileSrc3CEmblem},
        {"styleTileStoreEmblem", &styleTileStoreEmblem},
        {"styleTileThreadTensionOffsetValue", &styleTileThreadTensionOffsetValue},
        {"styleTileMagneticEncoder", &styleTileMagneticEncoder},
        {"styleTileWatchSmall", &styleTileWatchSmall},
        {"styleTileBlank", &styleTileBlank},
    };
    // The array is static, so the span remains valid after the return; its length follows from the
    // number of entries and needs no separate upkeep.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
