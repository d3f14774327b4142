// The service window's style functions of its pictures, key-state panels and picture keys of their own look: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Holds the looks of 55 widgets as constant rows, in which clause(n) opens a group and the frame,
// fill, line, text and picture rows after it fill that group. Every table begins with clause 0;
// most go on to clause 2, and a few use 1, 4 or 6. An SMember wraps each table, a public function
// passes that member with the widget to apply, and pictureStyles lists the same functions by name.
// To change a look, edit rows; to add one, supply the table, the member, the function and the list
// entry together.
constexpr SRow kStyleKeyStateCheckFunctionRows[] = {
    clause(0),
    frame(8),
    fill(255, 255, 0),
    back("ICONSERVICEBUTTONCHECKFUNCTION", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),
    back("OFF", at(kLeft, 0, kTop, 0, kNoCut), white()),
    clause(2),
    frame(8),
    fill(0, 255, 0),
    line(0, 0, 0),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    back("ICONSERVICEBUTTONCHECKFUNCTION", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
// Clause 1 of this table is a lone "OFF" picture at left and top, without a frame or fill row.
// Clauses 0 and 2 show the same centred picture and are told apart by the fill, yellow (255, 255,
// 0) against green (0, 255, 0), and by the black line and text2 rows that clause 2 adds.
constexpr SMember kStyleKeyStateCheckFunction{0, nullptr, nullptr, nullptr, kStyleKeyStateCheckFunctionRows};
// Follows the check-function table above with another picture and without a clause 1. The picture
// name is written out in both clauses, so swapping the picture takes two edits; changing one alone
// would make the key switch pictures between clauses.
constexpr SRow kStyleKeyStateSRC3C7Rows[] = {clause(0),
                                             frame(8),
                                             fill(255, 255, 0),
                                             back("SRC_3C7", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                             clause(2),
                                             frame(8),
                                             fill(0, 255, 0),
                                             line(0, 0, 0),
                                             text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                             back("SRC_3C7", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyStateSRC3C7{0, nullptr, nullptr, nullptr, kStyleKeyStateSRC3C7Rows};
// The picture goes in a fore row here, where the two key-state tables above use back, and it takes
// transparent(0, 0, 0) in place of white(). Keep that pair the same in both clauses, or the one
// picture would be treated differently from one clause to the other.
constexpr SRow kStyleKeyStateSecuringRows[] = {
    clause(0),
    frame(8),
    fill(255, 255, 0),
    fore("SECURINGFUNCTION", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0)),
    clause(2),
    frame(8),
    fill(0, 255, 0),
    line(0, 0, 0),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    fore("SECURINGFUNCTION", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0))};
constexpr SMember kStyleKeyStateSecuring{0, nullptr, nullptr, nullptr, kStyleKeyStateSecuringRows};
// Fill and line are equal in both clauses, so the colour says nothing about which clause is in
// force. What changes is the picture: "STARTSTOPBUTTON" in clause 0 and "LIGHT" in clause 2.
constexpr SRow kStyleKeyStartStopLedGreenRows[] = {clause(0),
                                                   frame(8),
                                                   fill(0, 255, 0),
                                                   line(0, 0, 0),
                                                   back("STARTSTOPBUTTON", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                   clause(2),
                                                   frame(8),
                                                   fill(0, 255, 0),
                                                   line(0, 0, 0),
                                                   back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyStartStopLedGreen{0, nullptr, nullptr, nullptr, kStyleKeyStartStopLedGreenRows};
// Row for row the green table above with fill (255, 0, 0) in both clauses. The two describe one
// key in two colours, so a change of frame, line or picture in one belongs in the other as well.
constexpr SRow kStyleKeyStartStopLedRedRows[] = {clause(0),
                                                 frame(8),
                                                 fill(255, 0, 0),
                                                 line(0, 0, 0),
                                                 back("STARTSTOPBUTTON", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                 clause(2),
                                                 frame(8),
                                                 fill(255, 0, 0),
                                                 line(0, 0, 0),
                                                 back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyStartStopLedRed{0, nullptr, nullptr, nullptr, kStyleKeyStartStopLedRedRows};
// Mind the layout: clause(2) stands at the end of the first source line, yet it opens the second
// group, so the rows on the next line belong to it. Clause 0 names no fill; clause 2 moves from
// frame 4 to frame 6, adds cyan (0, 255, 255) and repeats the "OK" picture.
constexpr SRow kStyleKeyOKLubricateServiceRows[] = {
    clause(0), frame(4),          back("OK", at(kCentre, 0, kMiddle, 0, kNoCut), white()), clause(2),
    frame(6),  fill(0, 255, 255), back("OK", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyOKLubricateService{0, nullptr, nullptr, nullptr, kStyleKeyOKLubricateServiceRows};
// Clause 2 consists of a frame and a fill and names no picture, unlike the lubricate key above,
// which repeats "OK" there. The black line row is in clause 0 alone.
constexpr SRow kStyleKeyOKEncoderStepRows[] = {
    clause(0), frame(4), line(0, 0, 0),    back("OK", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(6), fill(0, 255, 255)};
constexpr SMember kStyleKeyOKEncoderStep{0, nullptr, nullptr, nullptr, kStyleKeyOKEncoderStepRows};
// Built like the encoder-step key above, with the picture in clause 0 and none in clause 2, but
// with a grey fill (164, 164, 164) where that one has a line. Its clause 2 uses the paler cyan
// (128, 255, 255), which the script scroll keys share.
constexpr SRow kStyleKeyEscScriptsRows[] = {
    clause(0), frame(4), fill(164, 164, 164), back("ESC", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(6), fill(128, 255, 255)};
constexpr SMember kStyleKeyEscScripts{0, nullptr, nullptr, nullptr, kStyleKeyEscScriptsRows};
// A text2 row has a place, a colour and a last number but no string, so the wording is not fixed
// by this table. Clause 0 sets it beside the "OK" picture with kNoCut and 5; clause 2 has no
// picture and sets it with kCut and 8.
constexpr SRow kStyleKeyOKTestPageRows[] = {clause(0),
                                            frame(4),
                                            text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                            back("OK", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                            clause(2),
                                            frame(6),
                                            fill(0, 255, 255),
                                            text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleKeyOKTestPage{0, nullptr, nullptr, nullptr, kStyleKeyOKTestPageRows};
// Differs from the OK key of the test page in the picture name alone. The two keys share frames,
// fill and text settings, so adjust both tables together to keep them a matching pair.
constexpr SRow kStyleKeyEscTestPageRows[] = {clause(0),
                                             frame(4),
                                             text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                             back("ESC", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                             clause(2),
                                             frame(6),
                                             fill(0, 255, 255),
                                             text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleKeyEscTestPage{0, nullptr, nullptr, nullptr, kStyleKeyEscTestPageRows};
// Same rows as the lubricate OK key with "ESC" in both clauses. As there, clause(2) ends the first
// source line but starts the second group, so a row added for clause 0 has to go in front of it.
constexpr SRow kStyleKeyEscMenuPagesRows[] = {
    clause(0), frame(4),          back("ESC", at(kCentre, 0, kMiddle, 0, kNoCut), white()), clause(2),
    frame(6),  fill(0, 255, 255), back("ESC", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyEscMenuPages{0, nullptr, nullptr, nullptr, kStyleKeyEscMenuPagesRows};
// Clause 1 swaps in the "SCROLL_UP_DISABLED" picture and names neither frame nor fill. The arrow
// sits at kTop with offset 13 in all three clauses; a different offset in one of them would make
// the arrow jump when the clause changes.
constexpr SRow kStyleKeyScrollUpScriptsRows[] = {
    clause(0),           frame(4),
    fill(255, 153, 187), fore("SCROLLUP", at(kCentre, 0, kTop, 13, kNoCut), white()),
    clause(1),           fore("SCROLL_UP_DISABLED", at(kCentre, 0, kTop, 13, kNoCut), white()),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("SCROLLUP", at(kCentre, 0, kTop, 13, kNoCut), white())};
// The source is laid out in pairs of rows per line, but grouping follows the clause rows and not
// the line breaks: frame and fill after clause(0) are on two lines and still form one group.
constexpr SMember kStyleKeyScrollUpScripts{0, nullptr, nullptr, nullptr, kStyleKeyScrollUpScriptsRows};
// Mirrors the up key: the same offset 13, measured from kBottom where the other has kTop, so the
// arrows of the two keys lie toward opposite edges. Fills and frames agree with the up key and
// should stay that way.
constexpr SRow kStyleKeyScrollDownScriptsRows[] = {
    clause(0),           frame(4),
    fill(255, 153, 187), fore("SCROLLDOWN", at(kCentre, 0, kBottom, 13, kNoCut), white()),
    clause(1),           fore("SCROLL_DOWN_DISABLED", at(kCentre, 0, kBottom, 13, kNoCut), white()),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("SCROLLDOWN", at(kCentre, 0, kBottom, 13, kNoCut), white())};
constexpr SMember kStyleKeyScrollDownScripts{0, nullptr, nullptr, nullptr, kStyleKeyScrollDownScriptsRows};
// Uses the arrow pictures of the script keys but centres them both ways with offset 0. The fill
// goes from olive (128, 128, 64) in clause 0 to full yellow (255, 255, 0) in clause 2, in place of
// the pink and pale cyan used there.
constexpr SRow kStyleKeyScrollUpBalanceRows[] = {
    clause(0),          frame(4),
    fill(128, 128, 64), fore("SCROLLUP", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),          fore("SCROLL_UP_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),          frame(6),
    fill(255, 255, 0),  fore("SCROLLUP", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyScrollUpBalance{0, nullptr, nullptr, nullptr, kStyleKeyScrollUpBalanceRows};
// Apart from the down-arrow pictures, this is the balance up key again. Since the position is
// kMiddle with 0, no top and bottom values need mirroring here, unlike in the script pair.
constexpr SRow kStyleKeyScrollDownBalanceRows[] = {
    clause(0),          frame(4),
    fill(128, 128, 64), fore("SCROLLDOWN", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),          fore("SCROLL_DOWN_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),          frame(6),
    fill(255, 255, 0),  fore("SCROLLDOWN", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyScrollDownBalance{0, nullptr, nullptr, nullptr, kStyleKeyScrollDownBalanceRows};
// Third colour scheme for the same arrows: light grey (192, 192, 192) in clause 0 and pale cyan
// (128, 255, 255) in clause 2, with the centred placing of the balance keys. The three schemes are
// separate tables, so a change to one leaves the others as they are.
constexpr SRow kStyleKeyScrollUpLogRows[] = {
    clause(0),           frame(4),
    fill(192, 192, 192), fore("SCROLLUP", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),           fore("SCROLL_UP_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("SCROLLUP", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyScrollUpLog{0, nullptr, nullptr, nullptr, kStyleKeyScrollUpLogRows};
// Partner of the log up key with the down arrow and its disabled picture. Three picture names have
// to agree here, the plain one in clauses 0 and 2 and the "_DISABLED" one in clause 1.
constexpr SRow kStyleKeyScrollDownLogRows[] = {
    clause(0),           frame(4),
    fill(192, 192, 192), fore("SCROLLDOWN", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),           fore("SCROLL_DOWN_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("SCROLLDOWN", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyScrollDownLog{0, nullptr, nullptr, nullptr, kStyleKeyScrollDownLogRows};
// In clause 0 the key letter is a small mark at the left and top, in blue (34, 106, 255), beside a
// centred picture. Clause 2 drops both fill and picture, sets a grey line and puts the same letter
// in the centre in black. The letter is therefore written twice and has to be changed in both
// places.
constexpr SRow kStyleKey4hCrankPositionAS3ERows[] = {clause(0),
                                                     frame(4),
                                                     fill(255, 255, 0),
                                                     text("h", at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
                                                     back("AS3-E", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                     clause(2),
                                                     frame(6),
                                                     line(128, 128, 128),
                                                     text("h", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKey4hCrankPositionAS3E{0, nullptr, nullptr, nullptr, kStyleKey4hCrankPositionAS3ERows};
// Same letter, colours and frames as the AS3-E table above; the picture name in clause 0 is the
// one difference. They are two looks for the same "h" key, and the choice between them is made by
// calling one style function or the other.
constexpr SRow kStyleKey4hCrankPositionEncoderRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("h", at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
    back("MAGNETIC_ENCODER", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    line(128, 128, 128),
    text("h", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKey4hCrankPositionEncoder{0, nullptr, nullptr, nullptr, kStyleKey4hCrankPositionEncoderRows};
// The letter starts at offset 7 from the left, against 3 for the "h" keys. This table also has
// text2 rows, and in clause 2 the letter and text2 share the very same position, kCentre 0 and
// kMiddle 0.
constexpr SRow kStyleKey4kBastingSolenoidRows[] = {clause(0),
                                                   frame(4),
                                                   fill(255, 255, 0),
                                                   text("k", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                   text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                   back("AS4-I", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                   clause(2),
                                                   frame(6),
                                                   line(128, 128, 128),
                                                   text("k", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                   text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKey4kBastingSolenoid{0, nullptr, nullptr, nullptr, kStyleKey4kBastingSolenoidRows};
// The menu number is placed at kMiddle, level with the centre of the key, while the letters of the
// sub-page keys go to kTop. Its picture is in a fore row, whereas the other menu key in this
// group, number 8, uses back.
constexpr SRow kStyleMenuKey1ServiceInfoRows[] = {clause(0),
                                                  frame(4),
                                                  fill(255, 255, 0),
                                                  text("1", at(kLeft, 7, kMiddle, 0, kCut), 34, 106, 255, 8),
                                                  fore("AS0-1", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                  clause(2),
                                                  frame(6),
                                                  line(128, 128, 128),
                                                  text("1", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleMenuKey1ServiceInfo{0, nullptr, nullptr, nullptr, kStyleMenuKey1ServiceInfoRows};
// Light grey (192, 192, 192) takes the place of the yellow that most lettered keys here have in
// clause 0. Clause 2 names no fill, so the grey is stated for clause 0 alone.
constexpr SRow kStyleKey3gBobbinWinderRows[] = {clause(0),
                                                frame(4),
                                                fill(192, 192, 192),
                                                text("g", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                back("BOBBIN", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                clause(2),
                                                frame(6),
                                                line(128, 128, 128),
                                                text("g", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKey3gBobbinWinder{0, nullptr, nullptr, nullptr, kStyleKey3gBobbinWinderRows};
// Clause 2 keeps the blue (34, 106, 255) for the centred letter and has no line row; the
// neighbouring lettered keys turn the letter black and add a grey line at that point.
constexpr SRow kStyleKey6aUserSewingRows[] = {clause(0),
                                              frame(4),
                                              fill(255, 255, 0),
                                              text("a", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                              back("AS5-A", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                              clause(2),
                                              frame(6),
                                              text("a", at(kCentre, 0, kMiddle, 0, kCut), 34, 106, 255, 5)};
constexpr SMember kStyleKey6aUserSewing{0, nullptr, nullptr, nullptr, kStyleKey6aUserSewingRows};
// Clause 2 keeps the letter at its corner and still shows a picture, so it is a full second look
// and not just a bare letter. It names a different picture from clause 0. The fillAlpha(2) row
// comes directly after the fill, an order that the other tables with fillAlpha keep too.
constexpr SRow kStyleTile3dFeedDogDropRows[] = {
    clause(0),
    frame(1),
    fill(255, 255, 0),
    text("d", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("AS3-G", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    fill(0, 255, 255),
    fillAlpha(2),
    text("d", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("SRC_EBYPOSITIONTESTY", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleTile3dFeedDogDrop{0, nullptr, nullptr, nullptr, kStyleTile3dFeedDogDropRows};
// Three groups: clause 0 in yellow, clause 2 in cyan with fillAlpha(2), and clause 4 with no fill
// or picture at all, just the letter and text2 centred in black. Frame numbers run 4, 6, 4, so
// clause 4 goes back to the frame of clause 0. The picture changes too, from "AS4-N" to "AS4-I".
constexpr SRow kStyleValueKey6dThreadCutRows[] = {clause(0),
                                                  frame(4),
                                                  fill(255, 255, 0),
                                                  text("d", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                  back("AS4-N", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                  clause(2),
                                                  frame(6),
                                                  fill(0, 255, 255),
                                                  fillAlpha(2),
                                                  text("d", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                  back("AS4-I", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                  clause(4),
                                                  frame(4),
                                                  text("d", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                  text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueKey6dThreadCut{0, nullptr, nullptr, nullptr, kStyleValueKey6dThreadCutRows};
// One clause is the whole look, so the table states nothing special for any other. The letter "u"
// has offset 12 from the left; the hook-noise key with the same letter uses 12 as well, while most
// other letters have 7.
constexpr SRow kStyleTile6uNoiseLevelRows[] = {clause(0), frame(2), fill(255, 255, 0),
                                               text("u", at(kLeft, 12, kTop, 0, kCut), 34, 106, 255, 8),
                                               back("SRC_4J", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleTile6uNoiseLevel{0, nullptr, nullptr, nullptr, kStyleTile6uNoiseLevelRows};
// Shows the "SECURINGFUNCTION" picture with transparent(0, 0, 0), as the securing key-state table
// does, but in a back row. Giving it white() like its neighbours would treat the same picture in a
// second way.
constexpr SRow kStyleTile6kTieOnRows[] = {
    clause(0), frame(2), fill(255, 255, 0), text("k", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("SECURINGFUNCTION", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0))};
constexpr SMember kStyleTile6kTieOn{0, nullptr, nullptr, nullptr, kStyleTile6kTieOnRows};
// Has the three-clause shape of the 6d value key, with "AS4-I" in both picture clauses, so here
// the picture stays put and the change from clause 0 to clause 2 shows in frame and fill. The
// letter "k" is written three times, once per clause.
constexpr SRow kStyleValueKey4kMagnetRows[] = {clause(0),
                                               frame(4),
                                               fill(255, 255, 0),
                                               text("k", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                               back("AS4-I", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                               clause(2),
                                               frame(6),
                                               fill(0, 255, 255),
                                               fillAlpha(2),
                                               text("k", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                               back("AS4-I", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                               clause(4),
                                               frame(4),
                                               text("k", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                               text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueKey4kMagnet{0, nullptr, nullptr, nullptr, kStyleValueKey4kMagnetRows};
// Row for row the 4k magnet key with "f" and "SPU" put in. The 6d, 4k and 5f value keys share one
// pattern: a change to the frames, the cyan fill or its fillAlpha has to be made in three tables
// to keep them alike.
constexpr SRow kStyleValueKey5fBobbinWinderRows[] = {clause(0),
                                                     frame(4),
                                                     fill(255, 255, 0),
                                                     text("f", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                     back("SPU", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                     clause(2),
                                                     frame(6),
                                                     fill(0, 255, 255),
                                                     fillAlpha(2),
                                                     text("f", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                     back("SPU", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                     clause(4),
                                                     frame(4),
                                                     text("f", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                     text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueKey5fBobbinWinder{0, nullptr, nullptr, nullptr, kStyleValueKey5fBobbinWinderRows};
// Frame 7 is used in both clauses, so the fill carries the difference, yellow to cyan, this time
// without a fillAlpha row. The letter keeps its place and blue colour, but its last number drops
// from 8 to 5 in clause 2.
constexpr SRow kStyleTile6cStartStopButtonRows[] = {
    clause(0),
    frame(7),
    fill(255, 255, 0),
    text("c", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    back("STARTSTOPBUTTON", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(7),
    fill(0, 255, 255),
    text("c", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 5),
    back("STARTSTOPBUTTON", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleTile6cStartStopButton{0, nullptr, nullptr, nullptr, kStyleTile6cStartStopButtonRows};
// No letter is written in this table, although its name has one; text2 provides the text in all
// three clauses. Clause 2 repeats clause 0 with cyan instead of pale yellow, and clause 4 is
// reduced to frame 4 and the text.
constexpr SRow kStyleTile4dFootControlValueRows[] = {clause(0),
                                                     frame(2),
                                                     fill(255, 255, 128),
                                                     text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                     back("AS3-D1", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                     clause(2),
                                                     frame(2),
                                                     fill(0, 255, 255),
                                                     text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                     back("AS3-D1", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                     clause(4),
                                                     frame(4),
                                                     text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTile4dFootControlValue{0, nullptr, nullptr, nullptr, kStyleTile4dFootControlValueRows};
// Goes straight from clause 0 to clause 4 and has no clause 2, unlike the foot-control tile above.
// Clause numbers need not follow on from each other, so do not renumber this 4 to close the gap:
// in the tables around it 2 and 4 hold different looks.
constexpr SRow kStyleTile4mPresserFootInterfaceRows[] = {clause(0),
                                                         frame(2),
                                                         fill(255, 255, 0),
                                                         text("m", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                                         back("AS3U", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                         clause(4),
                                                         frame(4),
                                                         text("m", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleTile4mPresserFootInterface{0, nullptr, nullptr, nullptr, kStyleTile4mPresserFootInterfaceRows};
// The picture takes transparent(0, 0, 0) where most lettered keys have white(). Clause 2 is as
// short as a lettered key gets here: a frame and the centred black letter, with no line, fill or
// picture.
constexpr SRow kStyleKey6uHookNoiseRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("u", at(kLeft, 12, kTop, 0, kCut), 34, 106, 255, 8),
    back("ICONSERVICEHOOKNOISEADJUSTMENT", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0)),
    clause(2),
    frame(6),
    text("u", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKey6uHookNoise{0, nullptr, nullptr, nullptr, kStyleKey6uHookNoiseRows};
// Has text2 in both clauses besides the number, which menu key 1 does not. In clause 0 they are
// apart, the number at left offset 7 and text2 in the centre; in clause 2 both are given the
// centre position.
constexpr SRow kStyleMenuKey8WirelessFootControlRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("8", at(kLeft, 7, kMiddle, 0, kCut), 34, 106, 255, 8),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    back("FOOTCONTROLWIRELESS", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    line(128, 128, 128),
    text("8", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleMenuKey8WirelessFootControl{0, nullptr, nullptr, nullptr,
                                                    kStyleMenuKey8WirelessFootControlRows};
// The two clauses match in frame, fill, picture and letter position; the one difference is kCut
// against kNoCut on the letter. This key therefore keeps frame 4 and its grey fill where the other
// lettered keys go to frame 6.
constexpr SRow kStyleKey3eDualFeedSwitchRows[] = {clause(0),
                                                  frame(4),
                                                  fill(192, 192, 192),
                                                  text("e", at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
                                                  back("UPPERFEED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                  clause(2),
                                                  frame(4),
                                                  fill(192, 192, 192),
                                                  text("e", at(kLeft, 3, kTop, 0, kNoCut), 34, 106, 255, 8),
                                                  back("UPPERFEED", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKey3eDualFeedSwitch{0, nullptr, nullptr, nullptr, kStyleKey3eDualFeedSwitchRows};
// Both picture layers are in use: back holds the "OFF" or "ON" mark at left offset 6, and fore
// holds the bobbin in the centre. The other indicators have a text caption in the middle and so
// put their mark in the fore row.
constexpr SRow kStyleIndicatorBobbinWinderRows[] = {clause(0),
                                                    frame(7),
                                                    fill(255, 255, 128),
                                                    back("OFF", at(kLeft, 6, kMiddle, 0, kCut), white()),
                                                    fore("LOWER_BOBBIN", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                    clause(2),
                                                    frame(7),
                                                    fill(0, 255, 0),
                                                    back("ON", at(kLeft, 6, kMiddle, 0, kCut), white()),
                                                    fore("LOWER_BOBBIN", at(kCentre, 0, kMiddle, 0, kCut), white())};
constexpr SMember kStyleIndicatorBobbinWinder{0, nullptr, nullptr, nullptr, kStyleIndicatorBobbinWinderRows};
// Runs the opposite way to the other indicators: clause 0 is the green one with "ON" and clause 2
// the pale one with "OFF". When copying an indicator table, check this order first, since taking
// these rows as a pattern would reverse the meaning of the new one.
constexpr SRow kStyleIndicatorFeedDogDropRows[] = {clause(0),
                                                   frame(7),
                                                   fill(0, 255, 0),
                                                   line(128, 128, 128),
                                                   text("Feed Dog Drop", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                   fore("ON", at(kLeft, 6, kMiddle, 0, kCut), white()),
                                                   clause(2),
                                                   frame(7),
                                                   fill(255, 255, 128),
                                                   text("Feed Dog Drop", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                   fore("OFF", at(kLeft, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleIndicatorFeedDogDrop{0, nullptr, nullptr, nullptr, kStyleIndicatorFeedDogDropRows};
// Pale yellow with "OFF" in clause 0 and green with "ON" in clause 2. The caption is a literal in
// both clauses with equal settings, so it stays still while the fill and the mark at the left
// change.
constexpr SRow kStyleIndicatorZRGPresserFootInterfaceRows[] = {
    clause(0),
    frame(7),
    fill(255, 255, 128),
    text("ZRG Presser Foot Interface", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("OFF", at(kLeft, 6, kMiddle, 0, kCut), white()),
    clause(2),
    frame(7),
    fill(0, 255, 0),
    text("ZRG Presser Foot Interface", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("ON", at(kLeft, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleIndicatorZRGPresserFootInterface{0, nullptr, nullptr, nullptr,
                                                         kStyleIndicatorZRGPresserFootInterfaceRows};
// One picture serves both clauses, so the change shows in the frame, 4 to 6, and in the fill, grey
// (192, 192, 192) to pale cyan (128, 255, 255). The log scroll keys use the same two colours.
constexpr SRow kStyleValueKeyPermanentReverseRows[] = {
    clause(0),           frame(4),
    fill(192, 192, 192), fore("SWG_PERMANENT_REVERSE", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("SWG_PERMANENT_REVERSE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleValueKeyPermanentReverse{0, nullptr, nullptr, nullptr, kStyleValueKeyPermanentReverseRows};
// The caption is not set the same way in both clauses: kCut and 8 in clause 0, kNoCut and 5 in
// clause 2, which also adds a grey line. The feed-dog and ZRG indicators keep kCut and 8
// throughout.
constexpr SRow kStyleIndicatorXAxisPaleRows[] = {clause(0),
                                                 frame(7),
                                                 fill(255, 255, 128),
                                                 text("X-Axis Sensor", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                 fore("OFF", at(kLeft, 6, kMiddle, 0, kCut), white()),
                                                 clause(2),
                                                 frame(7),
                                                 fill(0, 255, 0),
                                                 line(128, 128, 128),
                                                 text("X-Axis Sensor", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                 fore("ON", at(kLeft, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleIndicatorXAxisPale{0, nullptr, nullptr, nullptr, kStyleIndicatorXAxisPaleRows};
// Equals the pale X table except for the clause 0 fill, (0, 255, 0) in place of (255, 255, 128).
// The mark in clause 0 is still "OFF", so the green background and the "ON" mark are separate
// signals: this look can show green before clause 2 applies.
constexpr SRow kStyleIndicatorXAxisGreenRows[] = {clause(0),
                                                  frame(7),
                                                  fill(0, 255, 0),
                                                  text("X-Axis Sensor", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                  fore("OFF", at(kLeft, 6, kMiddle, 0, kCut), white()),
                                                  clause(2),
                                                  frame(7),
                                                  fill(0, 255, 0),
                                                  line(128, 128, 128),
                                                  text("X-Axis Sensor", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                  fore("ON", at(kLeft, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleIndicatorXAxisGreen{0, nullptr, nullptr, nullptr, kStyleIndicatorXAxisGreenRows};
// The Y counterpart of the pale X table, with the caption as its one difference. Caption text is
// repeated in both clauses, and the four axis tables hold eight copies in total, four for each
// axis.
constexpr SRow kStyleIndicatorYAxisPaleRows[] = {clause(0),
                                                 frame(7),
                                                 fill(255, 255, 128),
                                                 text("Y-Axis Sensor", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                 fore("OFF", at(kLeft, 6, kMiddle, 0, kCut), white()),
                                                 clause(2),
                                                 frame(7),
                                                 fill(0, 255, 0),
                                                 line(128, 128, 128),
                                                 text("Y-Axis Sensor", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                 fore("ON", at(kLeft, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleIndicatorYAxisPale{0, nullptr, nullptr, nullptr, kStyleIndicatorYAxisPaleRows};
// Completes the set of two axes by two colours. Clause 2 is the same in the pale and green table
// of an axis, so edits there must go into both, while an edit to the clause 0 fill is what keeps
// the two apart.
constexpr SRow kStyleIndicatorYAxisGreenRows[] = {clause(0),
                                                  frame(7),
                                                  fill(0, 255, 0),
                                                  text("Y-Axis Sensor", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                  fore("OFF", at(kLeft, 6, kMiddle, 0, kCut), white()),
                                                  clause(2),
                                                  frame(7),
                                                  fill(0, 255, 0),
                                                  line(128, 128, 128),
                                                  text("Y-Axis Sensor", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                  fore("ON", at(kLeft, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleIndicatorYAxisGreen{0, nullptr, nullptr, nullptr, kStyleIndicatorYAxisGreenRows};
// Clause 0 lays a small "OFF" mark, at kTop with offset 6, over the centred "LIGHT" picture by
// using fore and back together. Clause 2 has no fore row, so it names the light without the mark
// and changes the fill from grey to pale cyan.
constexpr SRow kStyleValueKeySewingLightRows[] = {clause(0),
                                                  frame(4),
                                                  fill(192, 192, 192),
                                                  back("LIGHT", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                                  fore("OFF", at(kCentre, 0, kTop, 6, kNoCut), white()),
                                                  clause(2),
                                                  frame(6),
                                                  fill(128, 255, 255),
                                                  back("LIGHT", at(kCentre, 0, kMiddle, 0, kCut), white())};
constexpr SMember kStyleValueKeySewingLight{0, nullptr, nullptr, nullptr, kStyleValueKeySewingLightRows};
// The largest set of states here, clauses 0, 2, 4 and 6, with a panel picture for each: dimmed,
// normal, normal again and selected. foreFromModel gives a position but no picture name, so the
// hoop picture is not fixed in this table. Clause 4 leaves that row out and adds a green fill (6,
// 250, 6).
constexpr SRow kStyleHoopListItemRows[] = {
    clause(0),
    frame(1),
    text2(at(kCentre, 0, kTop, 90, kCut), 0, 0, 0, 1),
    back("BUTTONPANELHOOPSELECTIONDIMMED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    foreFromModel(at(kCentre, 0, kMiddle, 0, kNoCut)),
    clause(2),
    frame(1),
    text2(at(kCentre, 0, kTop, 90, kCut), 0, 0, 0, 1),
    back("BUTTONPANELHOOPSELECTIONNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    foreFromModel(at(kCentre, 0, kMiddle, 0, kNoCut)),
    clause(4),
    frame(1),
    fill(6, 250, 6),
    text2(at(kCentre, 0, kTop, 91, kCut), 0, 0, 0, 1),
    back("BUTTONPANELHOOPSELECTIONNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(6),
    frame(1),
    text2(at(kCentre, 0, kTop, 90, kNoCut), 0, 0, 0, 1),
    back("BUTTONPANELHOOPSELECTIONSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0)),
    foreFromModel(at(kCentre, 0, kMiddle, 0, kNoCut))};
// Text positions differ slightly by clause: kTop 90 in clauses 0, 2 and 6 but 91 in clause 4, so
// the label sits one unit off there. Clause 6 is also the one with kNoCut for the text and
// transparent(0, 0, 0) for its panel picture.
constexpr SMember kStyleHoopListItem{0, nullptr, nullptr, nullptr, kStyleHoopListItemRows};
// Anchored to kBottom with offset 0, so the picture stands on the lower edge of its area. The
// sensor page picture that follows has the same frame and yellow fill but is centred by kMiddle.
constexpr SRow kStylePageMachinePictureRows[] = {clause(0), frame(1), fill(255, 255, 0),
                                                 back("QVRANGE_SILVER", at(kCentre, 0, kBottom, 0, kNoCut), white())};
constexpr SMember kStylePageMachinePicture{0, nullptr, nullptr, nullptr, kStylePageMachinePictureRows};
constexpr SRow kStylePageSensorPictureRows[] = {clause(0), frame(1), fill(255, 255, 0),
                                                back("SENSOR2", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStylePageSensorPicture{0, nullptr, nullptr, nullptr, kStylePageSensorPictureRows};
// The unit "mm" is a fixed literal and text2 brings text from outside the table; both are given
// left offset 15 and the same colour. The foot picture starts further left, at offset 6, so
// changing one of these offsets alters the gap between picture and text.
constexpr SRow kStyleValueMmFootPictureRows[] = {
    clause(0), frame(7), text("mm", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 8),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 8), back("FOOTPRESS", at(kLeft, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleValueMmFootPicture{0, nullptr, nullptr, nullptr, kStyleValueMmFootPictureRows};
// Uses opaque() where most pictures here have white() or a transparent colour, so no colour of the
// picture is singled out. For a colour test picture that matters, because white or black areas are
// part of what it shows.
constexpr SRow kStylePictureTestRGBRows[] = {clause(0), frame(1),
                                             back("SRC_TESTRGB", at(kCentre, 0, kMiddle, 0, kNoCut), opaque())};
constexpr SMember kStylePictureTestRGB{0, nullptr, nullptr, nullptr, kStylePictureTestRGBRows};
// Text and picture share one line: the prompt is centred and the picture stands at left offset 12.
// The text is long, so a longer wording or a larger offset brings the two closer together.
constexpr SRow kStylePromptMoveSSUButtonStopRows[] = {
    clause(0), frame(2), fill(255, 255, 128),
    text("Press Start And Move The SSU Button. Stop drive with red (X)", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    back("SRC_3C6", at(kLeft, 12, kMiddle, 0, kCut), white())};
constexpr SMember kStylePromptMoveSSUButtonStop{0, nullptr, nullptr, nullptr, kStylePromptMoveSSUButtonStopRows};
// The shorter prompt, without the sentence on stopping the drive. Its picture is at left offset 7
// and not 12, so the two prompts are not interchangeable by text alone.
constexpr SRow kStylePromptMoveSSUButtonRows[] = {
    clause(0), frame(2), fill(255, 255, 128),
    text("Press Start And Move The SSU Button", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    back("SRC_3C6", at(kLeft, 7, kMiddle, 0, kCut), white())};
constexpr SMember kStylePromptMoveSSUButton{0, nullptr, nullptr, nullptr, kStylePromptMoveSSUButtonRows};
// The colour given to transparent belongs to the picture and not to the page: pure red (255, 0, 0)
// here, black for others such as "SECURINGFUNCTION". When the picture is replaced, this value has
// to be checked against the new one.
constexpr SRow kStylePictureKnobStitchLengthRows[] = {
    clause(0), frame(1), back("KNOBSTITCHLENGTH", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(255, 0, 0))};
constexpr SMember kStylePictureKnobStitchLength{0, nullptr, nullptr, nullptr, kStylePictureKnobStitchLengthRows};
// Names no fill and treats the picture as opaque(), so the table sets nothing but a frame and the
// picture itself. The RGB test picture is built the same way.
constexpr SRow kStylePictureHourglassRows[] = {
    clause(0), frame(1), back("ICONHOURGLASS_NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), opaque())};
constexpr SMember kStylePictureHourglass{0, nullptr, nullptr, nullptr, kStylePictureHourglassRows};
// Two pictures stand side by side: the memory stick in back at left offset 6 and "STORE" in fore
// at right offset 9. They use different colour treatment, red as transparent for the stick and
// white() for the other, so the arguments must move with their picture if the rows are swapped.
constexpr SRow kStyleKeyStoreLogToStickRows[] = {
    clause(0),
    frame(4),
    fill(192, 192, 192),
    back("MEMORYSTICK", at(kLeft, 6, kMiddle, 0, kCut), transparent(255, 0, 0)),
    fore("STORE", at(kRight, 9, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    fill(128, 255, 255),
    back("MEMORYSTICK", at(kLeft, 6, kMiddle, 0, kCut), transparent(255, 0, 0)),
    fore("STORE", at(kRight, 9, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyStoreLogToStick{0, nullptr, nullptr, nullptr, kStyleKeyStoreLogToStickRows};
// Repeats the store-log key with "FOLDER_SMALL" in the right-hand place. The stick, its offset and
// the fills are the same in both tables, so the two keys look alike apart from the second picture.
constexpr SRow kStyleKeyLoadDealerDataRows[] = {
    clause(0),
    frame(4),
    fill(192, 192, 192),
    back("MEMORYSTICK", at(kLeft, 6, kMiddle, 0, kCut), transparent(255, 0, 0)),
    fore("FOLDER_SMALL", at(kRight, 9, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(6),
    fill(128, 255, 255),
    back("MEMORYSTICK", at(kLeft, 6, kMiddle, 0, kCut), transparent(255, 0, 0)),
    fore("FOLDER_SMALL", at(kRight, 9, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleKeyLoadDealerData{0, nullptr, nullptr, nullptr, kStyleKeyLoadDealerDataRows};

}  // namespace
}  // namespace servicestyle

// Like the rest of the functions below, it takes a widget pointer and returns nothing. That common
// signature lets pictureStyles hold all of them in one array, so a style that needed another
// parameter could not be listed there.
void styleKeyStateCheckFunction(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyStateCheckFunction);
}

void styleKeyStateSRC3C7(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyStateSRC3C7);
}

void styleKeyStateSecuring(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyStateSecuring);
}

// Picks the green look without testing anything: whoever calls it has already decided on the
// colour. To turn the key red, the red function has to be applied to the widget in its place.
void styleKeyStartStopLedGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyStartStopLedGreen);
}

void styleKeyStartStopLedRed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyStartStopLedRed);
}

void styleKeyOKLubricateService(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyOKLubricateService);
}

void styleKeyOKEncoderStep(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyOKEncoderStep);
}

void styleKeyEscScripts(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyEscScripts);
}

void styleKeyOKTestPage(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyOKTestPage);
}

void styleKeyEscTestPage(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyEscTestPage);
}

void styleKeyEscMenuPages(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyEscMenuPages);
}

void styleKeyScrollUpScripts(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyScrollUpScripts);
}

void styleKeyScrollDownScripts(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyScrollDownScripts);
}

void styleKeyScrollUpBalance(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyScrollUpBalance);
}

void styleKeyScrollDownBalance(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyScrollDownBalance);
}

void styleKeyScrollUpLog(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyScrollUpLog);
}

void styleKeyScrollDownLog(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyScrollDownLog);
}

// Which of the two "h" pictures a machine gets is settled by the caller, as neither this function
// nor the encoder one looks at the hardware.
void styleKey4hCrankPositionAS3E(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4hCrankPositionAS3E);
}

void styleKey4hCrankPositionEncoder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4hCrankPositionEncoder);
}

void styleKey4kBastingSolenoid(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4kBastingSolenoid);
}

void styleMenuKey1ServiceInfo(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey1ServiceInfo);
}

void styleKey3gBobbinWinder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey3gBobbinWinder);
}

void styleKey6aUserSewing(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6aUserSewing);
}

void styleTile3dFeedDogDrop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3dFeedDogDrop);
}

void styleValueKey6dThreadCut(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueKey6dThreadCut);
}

void styleTile6uNoiseLevel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6uNoiseLevel);
}

void styleTile6kTieOn(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6kTieOn);
}

void styleValueKey4kMagnet(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueKey4kMagnet);
}

void styleValueKey5fBobbinWinder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueKey5fBobbinWinder);
}

void styleTile6cStartStopButton(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6cStartStopButton);
}

void styleTile4dFootControlValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4dFootControlValue);
}

void styleTile4mPresserFootInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4mPresserFootInterface);
}

void styleKey6uHookNoise(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6uHookNoise);
}

void styleMenuKey8WirelessFootControl(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey8WirelessFootControl);
}

void styleKey3eDualFeedSwitch(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey3eDualFeedSwitch);
}

void styleIndicatorBobbinWinder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorBobbinWinder);
}

void styleIndicatorFeedDogDrop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorFeedDogDrop);
}

void styleIndicatorZRGPresserFootInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorZRGPresserFootInterface);
}

void styleValueKeyPermanentReverse(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueKeyPermanentReverse);
}

// Pale and green are two functions and not one with a flag, so changing the clause 0 colour of an
// indicator means applying the other function to the same widget.
void styleIndicatorXAxisPale(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorXAxisPale);
}

void styleIndicatorXAxisGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorXAxisGreen);
}

void styleIndicatorYAxisPale(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorYAxisPale);
}

void styleIndicatorYAxisGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorYAxisGreen);
}

void styleValueKeySewingLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueKeySewingLight);
}

// The function passes the widget alone, with no item or hoop given, so one and the same table
// serves all the list items; what differs between them must come through the text2 and
// foreFromModel rows.
void styleHoopListItem(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleHoopListItem);
}

void stylePageMachinePicture(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePageMachinePicture);
}

void stylePageSensorPicture(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePageSensorPicture);
}

void styleValueMmFootPicture(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueMmFootPicture);
}

void stylePictureTestRGB(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureTestRGB);
}

void stylePromptMoveSSUButtonStop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePromptMoveSSUButtonStop);
}

void stylePromptMoveSSUButton(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePromptMoveSSUButton);
}

void stylePictureKnobStitchLength(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureKnobStitchLength);
}

void stylePictureHourglass(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHourglass);
}

void styleKeyStoreLogToStick(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyStoreLogToStick);
}

void styleKeyLoadDealerData(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyLoadDealerData);
}

namespace servicestyle {

// Returns the name and address of every style function defined above, 55 in all. The names are
// ordinary strings that the compiler does not compare with the functions: a renamed function needs
// its string changed by hand, and a function left out here still works by direct call but cannot
// be found through this list.
std::span<const SEntry> pictureStyles()
{
    // static gives the array a lifetime beyond the call, which the returned span relies on, as it
    // refers to the entries and does not copy them. With constexpr it is filled at compile time,
    // so repeated calls hand out the same data and build nothing.
    static constexpr SEntry kEntries[] = {
        {"styleKeyStateCheckFunction", &styleKeyStateCheckFunction},
        {"styleKeyStateSRC3C7", &styleKeyStateSRC3C7},
        {"styleKeyStateSecuring", &styleKeyStateSecuring},
        {"styleKeyStartStopLedGreen", &styleKeyStartStopLedGreen},
        {"styleKeyStartStopLedRed", &styleKeyStartStopLedRed},
        {"styleKeyOKLubricateService", &styleKeyOKLubricateService},
        {"styleKeyOKEncoderStep", &styleKeyOKEncoderStep},
        {"styleKeyEscScripts", &styleKeyEscScripts},
        {"styleKeyOKTestPage", &styleKeyOKTestPage},
        {"styleKeyEscTestPage", &styleKeyEscTestPage},
        {"styleKeyEscMenuPages", &styleKeyEscMenuPages},
        {"styleKeyScrollUpScripts", &styleKeyScrollUpScripts},
        {"styleKeyScrollDownScripts", &styleKeyScrollDownScripts},
        {"styleKeyScrollUpBalance", &styleKeyScrollUpBalance},
        {"styleKeyScrollDownBalance", &styleKeyScrollDownBalance},
        {"styleKeyScrollUpLog", &styleKeyScrollUpLog},
        {"styleKeyScrollDownLog", &styleKeyScrollDownLog},
        {"styleKey4hCrankPositionAS3E", &styleKey4hCrankPositionAS3E},
        {"styleKey4hCrankPositionEncoder", &styleKey4hCrankPositionEncoder},
        {"styleKey4kBastingSolenoid", &styleKey4kBastingSolenoid},
        {"styleMenuKey1ServiceInfo", &styleMenuKey1ServiceInfo},
        {"styleKey3gBobbinWinder", &styleKey3gBobbinWinder},
        {"styleKey6aUserSewing", &styleKey6aUserSewing},
        {"styleTile3dFeedDogDrop", &styleTile3dFeedDogDrop},
        {"styleValueKey6dThreadCut", &styleValueKey6dThreadCut},
        {"styleTile6uNoiseLevel", &styleTile6uNoiseLevel},
        {"styleTile6kTieOn", &styleTile6kTieOn},
        {"styleValueKey4kMagnet", &styleValueKey4kMagnet},
        {"styleValueKey5fBobbinWinder", &styleValueKey5fBobbinWinder},
        {"styleTile6cStartStopButton", &styleTile6cStartStopButton},
        {"styleTile4dFootControlValue", &styleTile4dFootControlValue},
        {"styleTile4mPresserFootInterface", &styleTile4mPresserFootInterface},
        {"styleKey6uHookNoise", &styleKey6uHookNoise},
        {"styleMenuKey8WirelessFootControl", &styleMenuKey8WirelessFootControl},
        {"styleKey3eDualFeedSwitch", &styleKey3eDualFeedSwitch},
        {"styleIndicatorBobbinWinder", &styleIndicatorBobbinWinder},
        {"styleIndicatorFeedDogDrop", &styleIndicatorFeedDogDrop},
        {"styleIndicatorZRGPresserFootInterface", &styleIndicatorZRGPresserFootInterface},
        {"styleValueKeyPermanentReverse", &styleValueKeyPermanentReverse},
        {"styleIndicatorXAxisPale", &styleIndicatorXAxisPale},
        {"styleIndicatorXAxisGreen", &styleIndicatorXAxisGreen},
        {"styleIndicatorYAxisPale", &styleIndicatorYAxisPale},
        {"styleIndicatorYAxisGreen", &styleIndicatorYAxisGreen},
        {"styleValueKeySewingLight", &styleValueKeySewingLight},
        {"styleHoopListItem", &styleHoopListItem},
        {"stylePageMachinePicture", &stylePageMachinePicture},
        {"stylePageSensorPicture", &stylePageSensorPicture},
        {"styleValueMmFootPicture", &styleValueMmFootPicture},
        {"stylePictureTestRGB", &stylePictureTestRGB},
        {"stylePromptMoveSSUButtonStop", &stylePromptMoveSSUButtonStop},
        {"stylePromptMoveSSUButton", &stylePromptMoveSSUButton},
        {"stylePictureKnobStitchLength", &stylePictureKnobStitchLength},
        {"stylePictureHourglass", &stylePictureHourglass},
        {"styleKeyStoreLogToStick", &styleKeyStoreLogToStick},
        {"styleKeyLoadDealerData", &styleKeyLoadDealerData},
    };
    // The span takes its length from the array type, so adding or removing an entry above adjusts
    // the count by itself and there is no separate number to maintain.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
