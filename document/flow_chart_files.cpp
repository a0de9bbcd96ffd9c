// The file entries of the program flow chart: for one usage kind of the
// program (the jljad key's code) every file it uses, looked up among the
// object kinds F, G, I, K and L, described with its defaults and drawn as a
// text block, a device symbol (drawFileSymbol()), an arrow and a connector.
// "HX" draws one sort work file from the record the chart has just read.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
constexpr std::string_view kSortWork = "SORT WORK";
}

// A file's attribute record of the kind, or false (the file's kind letter
// stays in the jljaf key).
bool Vrxac::chartFileAttribute(std::string_view code) {
  // The key must already hold the kind and name of the file; only the code changes. On true, jljaf
  // holds the attribute record, so its text must be taken before the next read.
  const char kind = jljaf.keyKind();
  const std::string name(jljaf.keyName());
  jljaf.setKey(kind, name, code);
  jljaf.request = '1';
  readJljaf();
  return jljaf.objectChanged == kBlank;
}

// The five kinds are tried in order, so a name held under both F and K is taken as F. If none has
// an A1 record, the fd fields keep their old values and chartFileFound stays false, which makes
// drawFileEntries() skip the file.
void Vrxac::describeChartFile(std::string_view usageKind) {
  const std::string file(trimRight(fileUsage.cols(1, 8)));
  bool found = false;
  for (char kind : {'F', 'G', 'I', 'K', 'L'}) {
    jljaf.setKey(kind, file, "A1");
    jljaf.request = '1';
    readJljaf();
    if (jljaf.objectChanged == kBlank) {
      found = true;
      break;
    }
  }
  if (!found) return;
  chartFileFound = true;
  auto text = [&](std::size_t n) { return jljaf.text().substr(0, n); };
  fdName = fileUsage.cols(1, 5);
  fdLocalName = fileUsage.cols(9, 13);
  // The fallback text must be taken here, while jljaf still holds the A1 record; the attribute
  // reads below replace it.
  fdDescription = fileUsage.cols(35, 59).find_first_not_of(kBlank) != std::string_view::npos ? fileUsage.cols(35, 59)
                                                                                             : text(40);
  if (!isBlank(fileUsage.cols(29, 34)))
    fdDevice = fileUsage.cols(29, 34);
  else
    fdDevice = chartFileAttribute("O1") ? text(6) : "";
  fdUserName = chartFileAttribute("C1") ? text(30) : "";
  if (usageKind == "R2")
    fdDevice = "COMM";
  else if (usageKind == "D2")
    fdDevice = "PRINT";
  if (fdDevice.blank()) fdDevice = "DISK";
  fdLrecl = chartFileAttribute("P3") ? text(5) : "";
  fdBlock = chartFileAttribute("P4") ? text(5) : "";
  fdRecfm = chartFileAttribute("P2") ? text(4) : "F";
  if (!isBlank(fileUsage.cols(17, 22)))
    fdAccess = fileUsage.cols(17, 22);
  else
    fdAccess = chartFileAttribute("P1") ? text(6) : "";
  fdVolume = chartFileAttribute("Q1") ? text(15) : "";
  if (fdAccess.blank()) fdAccess = "SEQ";
  // Decided last, once the access method is settled; it replaces whatever device was chosen above.
  if (fdAccess.is("CICS") || fdAccess.is("IMS") || fdAccess.is("TP")) fdDevice = "SCREEN";
}

void Vrxac::drawFileEntries() {
  std::string kind(jljad.keyCode());
  const std::string program(jljad.keyName());
  bool first = true;
  for (;;) {
    chartFileFound = false;
    // HX reads nothing: jljad still holds the record the chart fetched before it set this key.
    // Turning the kind into B2 puts the entry on the right side, and the SORT WORK test at the end
    // of the loop stops after it.
    if (kind == "HX") {
      fdName = jljad.text().substr(0, 5);
      fdLocalName = jljad.text().substr(0, 5);
      fdDescription = kSortWork;
      fdDevice = "DISK";
      fdAccess = "SEQ";
      fdRecfm = "F";
      fdLrecl = "9999";
      fdBlock = "99999";
      fdUserName.clear();
      fdVolume.clear();
      kind = "B2";
      jljad.setKey(jljad.keyKind(), program, kind);
      jljafKindForUserName = ' ';
    } else {
      if (first) {
        jljad.setKey(jljad.keyKind(), program, kind);
        jljad.request = '1';
      }
      readJljad();
      jljad.request = 'N';
      if (jljad.objectChanged != kBlank) return;
      // In an R2 record the usage part starts 32 characters in, so column 33 of the text becomes
      // column 1 of fileUsage.
      fileUsage = kind == "R2" ? jljad.text().substr(32, 30) : jljad.text().substr(0, 59);
      if (isBlank(fileUsage.cols(9, 16))) fileUsage.putField(9, 16, fileUsage.cols(1, 8));
      // the usage reads go on from here: keep the reader's place
      const std::string usageKey = jljad.key;
      describeChartFile(kind);
      jljad.key = usageKey;
      // Cleared before the skip below; otherwise a file that was not found would reset the key and
      // request and read the first record again without end.
      first = false;
      if (!chartFileFound) continue;
      jljafKindForUserName = jljaf.keyKind();
      if (kind == "D2") {
        fdRecfm = "FA";
        fdLrecl = "132";
        fdBlock = "1";
        fdAccess = "SEQ";
      }
    }
    drawChartFileEntry(kind);
    if (fdDescription.is(kSortWork)) return;
  }
}

void Vrxac::drawChartFileEntry(std::string_view kind) {
  const bool left = kind == "A2" || kind == "C2";
  const int count = left ? ++leftFileCount : ++rightFileCount;
  // Count 1 gives row 1, count 2 row 9 and count 3 row 17, separately for the two sides.
  const int r = 8 * count - 7;
  const int c = left ? 1 : 104;
  entryColumn = c;
  chartDirection = 'H';
  auto place = [&](std::string_view text, int length, int row, int column) {
    chartLine = text;
    chartTextLength = length;
    chartRow = row;
    chartColumn = column;
    placeChartText();
  };
  place(fdLocalName.view(), 5, r, c);
  place("AM-", 3, r, c + 8);
  // Eight characters from c + 11 reach c + 18, where the bracket placed next overwrites the
  // eighth, so this order must stay.
  place(fdAccess.view(), 8, r, c + 11);
  place("(", 1, r, c + 18);
  place(fdName.view(), 5, r, c + 19);
  place(")", 1, r, c + 24);
  place(fdDescription.view(), 29, r + 1, c);
  place(fdRecfm.view(), 4, r + 2, c);
  place("BLK-", 4, r + 2, c + 7);
  place(fdBlock.view(), 5, r + 2, c + 11);
  place("LRECL-", 6, r + 2, c + 17);
  place(fdLrecl.view(), 5, r + 2, c + 23);
  place("VOL-", 4, r + 3, c + 7);
  place(fdVolume.view(), 15, r + 3, c + 11);
  const char objectKind = jljafKindForUserName;
  if ((objectKind == 'F' || objectKind == 'I' || objectKind == 'K') && !fdUserName.blank()) {
    place("USER NAME-", 10, r + 4, c);
    place(fdUserName.view(), 12, r + 4, c + 10);
  }
  chartRow = r;
  chartColumn = left ? 33 : 91;
  drawFileSymbol();
  chartRow = r;
  chartDirection = 'H';
  if (left) {
    place(kind == "C2" ? "<-------*" : "--------*", 9, r + 2, 45);
    // For the first entry r + 2 is row 3, the middle of the program box, and the arrow fills
    // columns 54 to 60 up to the box edge at 61. A later entry is joined to the one above: for
    // count 2, r is 9 and the bar fills rows 4 to 10, between the asterisks in rows 3 and 11.
    if (count == 1) {
      place("------>", 7, r + 2, 54);
    } else {
      chartDirection = 'V';
      place("]]]]]]]", 7, r - 5, 53);
    }
  } else {
    place("*-------->", 10, r + 2, 81);
    // The box ends at column 73, so the dashes fill 74 to 80, up to the asterisk at 81.
    if (count == 1) {
      place("-------", 7, r + 2, 74);
    } else {
      chartDirection = 'V';
      place("]]]]]]]", 7, r - 5, 81);
    }
  }
  chartDirection = 'H';
}

}  // namespace vrx::document
