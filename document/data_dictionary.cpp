// Section XIII, the data dictionary: the index of the data elements, then a
// page per element with its narrative and the data-element form. A field
// the element has no record for shows its fill-in hint.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
std::string hint(std::string_view text) { return std::string(20, '_') + std::string(text); }
}  // namespace

void Vrxac::dataDictionaryChapter() {
  setTitles("DATA DICTIONARY INDEX", "SECTION XIII. - DATA DICTIONARY");
  chapterPage();
  formIndexEntry("DATA DICTIONARY", "INDEX");
  // Only '4' in column 49 prints the preface; pageStarted is raised for that one call and blanked
  // after it.
  if (controlCard.col(49) == '4') {
    pageStarted = 'X';
    prefaceName = "DDICT   ";
    chapterPreface();
    pageStarted = kBlank;
  }
  jljad.setKey('Z', "", "");
  chapterIndexByCatalogue();

  // The element pages begin only after the index is done, with the catalogue read from the start
  // of kind Z.
  startJljab('Z', "", "");
  for (; jljab.kindEnded == kBlank; readJljab()) {
    // Set before the check, since continue goes straight to the next read.
    jljab.request = 'N';
    if (!catalogueItemCounts()) continue;
    formKind = 'Z';
    formObject = jljab.objectName();
    dataElementPage();
  }
}

void Vrxac::dataElementPage() {
  // These three are read back after the D1 to D3 fields, to build the picture and choose the
  // default. They are cleared first so that an element without those records does not inherit the
  // type or size of the element before it.
  elementType.clear();
  elementIntegers.clear();
  elementDecimals.clear();
  startJljad('Z', formObject.view(), "A1");
  // Without an A1 record the title is empty but the page is still printed, unlike programForm(),
  // which skips an untitled object.
  formTitle = jljad.objectChanged == kBlank ? jljad.text().substr(0, 50) : "";
  const std::string name5(formObject.cols(1, 5));
  const std::string titleText(trimRight(formTitle.view()));
  setTitles("DATA DICTIONARY ( " + formObject.str() + ")", ". " + name5 + " - " + formTitle.str());
  chapterPage();
  const std::string codeAndTitle = name5 + " - " + titleText;
  formIndexEntry("DATA DICTIONARY", "BY CODE", codeAndTitle);
  formIndexEntry("DATA DICTIONARY", "BY TITLE", titleText);
  formIndexEntry(codeAndTitle);
  formIndexEntry(titleText, "DICTIONARY DEFINITION");
  jljad.setKey('Z', formObject.view(), "");
  printNarrative();

  const std::string value50 = std::string(46, '_') + "X050";
  formField("SYSTEM SELECTION(S) <X0>", "X0", hint("(SYSTEM SELECTION LIST)"));
  formField("USE  ---------------<D1>", "D1", hint("(X/9/N/P/Q/B/ETC.)"));
  formField("INTEGERS  ----------<D2>", "D2", "___(NUMERICS)");
  formField("DECIMALS  ----------<D3>", "D3", "__(NUMERICS)");
  // the print picture the type and size give, when the element has none
  dataType = elementType.view();
  integerDigits = elementIntegers.view();
  decimalDigits = elementDecimals.view();
  // Works from the three values just copied, so it must follow the D1 to D3 fields. Its result
  // becomes the default for D4 and therefore has to be in place before that field prints.
  buildPictureText();
  formFieldDefault = pictureText.view();
  formField("PRINT PICTURE  -----<D4>", "D4", hint("(Z.9-)"));
  formField("DEFAULT VALUE  -----<D5>", "D5", value50);
  formField("OCCURS  ------------<D6>", "D6", "_____NNNNN");
  formField("REDEFINES  ---------<D7>", "D7", std::string(24, '_') + "NAME");
  formField("INITIAL VALUE  -----<D8>", "D8", value50);
  formField("PROMPT VALUE  ------<D9>", "D9", value50);
  formField("SPECIAL ATTRIBUTE  -<DA>", "DA", "__ATTR");
  formField("CONDITION NAME(S)  -<DC>", "DC", std::string(24, '_') + "COND");
  formField("VALIDATION  --------<DB>", "DB", std::string(24, '_') + "VAL");
  formField("PROCEDURE CODE -----<DP>", "DP", std::string(18, '_') + "PROCEDURE");
  formField("SYNONYM(S)  --------<S1>", "S1", hint("(ALIAS)"));
  formField("RELATED ELEMENT(S)  <S2>", "S2", hint("(LOOK AT THESE TOO)"));
  formField("FILE(S) CONTAINING  <S3>", "S3", hint("(LOOK AT THESE TOO)"));
  formField("FILE(S) KEYED BY    <S4>", "S4", hint("(LOOK AT THESE TOO)"));
  const bool numeric = elementType.is("P") || elementType.is("Q") || elementType.is("U") ||
                       elementType.is("N") || elementType.is("9");
  // Replaces the picture as the default before D5 prints again: types P, Q, U, N and 9 give ZEROS,
  // and any other type, or none, gives SPACES.
  formFieldDefault = numeric ? "ZEROS" : "SPACES";
  formField("DEFAULT VALUE  -----<D5>", "D5", hint("(IF NO OTHER VALUE GIVEN)"));
  formField("USES ELEMENTS  -----<E1>", "E1", hint("(LIST OF COMPOSITE ELEMENTS)  "));
  // F1 passes no prompt and turns on the last switch, showTitles; the blank before it keeps
  // indexValues off.
  formField("USED BY  -----------<F1>", "F1", "", ' ', 'X');
  formField("CAPTION(S)  --------<G1>", "G1", hint("(HEADING LINES)"));
  formField("SHORT NAME  --------<H1>", "H1", hint("(8 CHARACTERS)"));
  formField("DASDL NAME(S)  -----<H2>", "H2", hint("(FOR DATABASE USE)"));
  formField("REJECT MESSAGE  ----<J1>", "J1", hint("(IF ELEMENT INVALID)"));
  formField("VALID VALUE(S)  ----<L1>", "L1", hint("(LIST OF POSSIBLE VALUES)"));
  formField("TABLE REFERENCE  ---<M1>", "M1", hint("(IF PRESENT IN SYSTEM TABLE)  "));
  // notesBox() takes no argument, so the key of the notes has to be in place first.
  jljad.setKey('Z', formObject.view(), "N1");
  notesBox();
  formField("WIDTH  -------------<O1>", "O1", hint("(OF COLUMN REQUIRED)"));
  formField("RESPONSIBILITY  ----<P1>", "P1", hint("(PERSON OWNING DATA)"));
  // An 'N' in column 53 drops the action history, the same rule as in formNotesAndHistory().
  if (controlCard.col(53) != 'N') formField("ACTION HISTORY  ----<X8>", "X8");
}

}  // namespace vrx::document
