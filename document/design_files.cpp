// Design-file readers, work files, the data-definition line writer and the
// named-program table of the documentation generator.
//
// Every design file is reached through one access routine that opens it on
// its first request, writes its open and close messages with counts, and
// turns file statuses into the end conditions the chapters test. An open
// that fails ends the run; read statuses never do.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "document/vrxac.h"

namespace vrx::document {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kCloseText = " CLOSED - COUNT     ";

// Reader groups are found by kind, name and code; the sequence of the
// first record of a group is whatever the design holds.
constexpr std::size_t kGroupKeyLength = 11;
}  // namespace

// The block is recognised by its address, so callers must pass the member itself; a copy of any
// block would fall through to the jljro file.
files::File& Vrxac::fileOf(const DesignFileBlock& b) {
  if (&b == &jljab) return *fJljab_;
  if (&b == &jljad) return *fJljad_;
  if (&b == &jljaf) return *fJljaf_;
  if (&b == &jljat) return *fJljat_;
  if (&b == &jljbr) return *fJljbr_;
  return *fJljro_;
}

files::File& Vrxac::fileOf(const WorkFileBlock& w) {
  if (&w == &jljam) return *fJljam_;
  if (&w == &jljah) return *fJljah_;
  if (&w == &jljag) return *fJljag_;
  if (&w == &jljcl) return *fJljcl_;
  return *fJljas_;
}

// Calling this again is harmless: once a folder is set it returns at once, so each work open can
// ask for it before it builds a path.
void Vrxac::makeWorkFolder() {
  if (!workFolder.empty()) return;
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "vrxac-XXXXXX").string();
  if (ec) pattern = "/tmp/vrxac-XXXXXX";
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends in a
  // null byte.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (::mkdtemp(buf.data())) workFolder = buf.data();
}

void Vrxac::removeWorkFolder() {
  if (workFolder.empty()) return;
  std::error_code ec;
  fs::remove_all(workFolder, ec);
  workFolder.clear();
}

// A name JLJCL gives $JLJCL.$$$ inside the work folder, so makeWorkFolder has to run first.
std::string Vrxac::workPath(std::string_view name) const {
  return (fs::path(workFolder) / ("$" + std::string(name) + ".$$$")).string();
}

// The request selects the action: '1' finds a group by key and reads its first record, 'C' closes,
// 'D' and 'W' rewrite and write for jljbr alone, and other values read the next record. The
// outcome is left in status for readDesign to turn into flags.
void Vrxac::designAccess(DesignFileBlock& b) {
  files::File& f = fileOf(b);
  const bool readWrite = &b == &jljbr;
  if (b.openSwitch != '1') {
    b.openSwitch = '1';
    b.readCount = 0;
    ++b.openCount;
    message(b.name + (readWrite ? " OPEN FOR I-O" : " OPEN FOR INPUT"));
    // The blocks jljab, jljad and jljaf open the same path, each through its own file object, so a
    // start on one does not move the position of another.
    const std::string& path = &b == &jljat   ? nameJljat
                              : &b == &jljbr ? nameJljbr
                              : &b == &jljro ? nameJljro
                                             : nameDesign;
    const files::Status s = f.open(path, readWrite ? files::OpenMode::InputOutput : files::OpenMode::Input);
    if (!(s == "00")) {
      message(b.name + (readWrite ? " OPEN I-O ERROR" : " OPEN ERROR"));
      message(s.text());
      b.openSwitch = '0';  // it never opened: nothing to close at the end
      endRunWith(kRcOpenError);
    }
  }

  const bool designKey = b.key.size() == kKeyLength;
  if (b.request == '1') {
    b.notFound = ' ';
    // A full design key is cut to kind (1), name (8) and code (2). With the sequence left in, the
    // start could pass over the first records of the group.
    const std::string_view startKey = designKey ? std::string_view(b.key).substr(0, kGroupKeyLength) : b.key;
    if (f.start(startKey).cls() == '2') b.notFound = '1';
    if (b.notFound != '1') {
      // The read goes into a scratch record, so a failed read leaves the block's previous record
      // as it was.
      std::string rec(b.record.size(), kBlank);
      const files::Status s = f.readNext(rec);
      if (s.ok())
        b.record = rec;
      else
        b.notFound = '1';
    }
    if (b.notFound != '1') {
      // A blank name, or AAAAA for jljat, asks for the first record from that point on, so the
      // comparison below is skipped. readDesign still compares names afterwards, so objectChanged
      // comes back 'X' if the record found carries another name.
      const bool anyName = designKey && (isBlank(b.keyName()) || (&b == &jljat && b.keyName() == "AAAAA   "));
      // A successful start does not prove that the group exists, because it may stop at a later
      // key. Comparing the record's key, which begins after its first byte, settles it.
      const std::string_view got =
          std::string_view(b.record).substr(1, designKey ? kGroupKeyLength : b.key.size());
      const std::string_view want = std::string_view(b.key).substr(0, got.size());
      if (!anyName && got != want) b.notFound = '1';
    }
    if (b.notFound == '1') {
      b.status = "NF";
    } else {
      b.status = "  ";
      ++b.readCount;
    }
    return;
  }

  if (b.request == 'C') {
    b.status = "E ";
  } else if (readWrite && (b.request == 'D' || b.request == 'W')) {
    // These requests go through the same counter as reads, so the count in the close message of
    // jljbr includes records written.
    const files::Status s = b.request == 'D' ? f.rewrite(b.record) : f.write(b.record);
    b.status = s.cls() == '2' ? "IK" : std::string(s.text());
  } else {
    std::string rec(b.record.size(), kBlank);
    const files::Status s = f.readNext(rec);
    if (s.ok()) b.record = rec;
    // After a start that found nothing the file stands past its last
    // record: the next read is its end.
    b.status = s.atEnd() || s == "46" ? "E " : std::string(s.text());
  }

  // Only end of file or a close request gets past this point. Other statuses are counted and leave
  // the file open. Since the switch is reset below, the next request opens the file again from its
  // beginning with a fresh count.
  if (b.status != "E " && b.status != "10") {
    ++b.readCount;
    return;
  }
  f.close();
  message(b.name + std::string(kCloseText) + zeroSuppressed(b.readCount, 5));
  b.status = "E ";
  b.openSwitch = '0';
}

// Callers test the three change flags rather than the status. A different kind sets all three, a
// different code sets objectChanged and codeChanged, and a different name under the same kind and
// code sets objectChanged alone.
void Vrxac::readDesign(DesignFileBlock& b) {
  b.status = "  ";
  b.endStatus = "  ";
  b.objectChanged = b.kindEnded = b.codeChanged = ' ';
  designAccess(b);
  if (b.status == "00")
    b.status = "  ";
  else if (b.status == "10")
    b.status = "E ";
  else if (b.status == "22")
    b.status = "DK";
  else if (b.status == "23")
    b.status = "NF";

  // A status still not blank here, not-found included, raises every flag, so a loop that watches
  // any one of them stops. The key columns are blanked as well, so that an old record can't pass
  // for a match.
  if (b.status != "  ") {
    b.objectChanged = b.kindEnded = b.codeChanged = 'X';
    b.endStatus = "E ";
    if (&b == &jljro) {
      b.record.assign(b.record.size(), kBlank);
    } else if (&b == &jljad || &b == &jljat) {
      std::fill_n(b.record.begin() + 1, kKeyLength, kBlank);
      if (&b == &jljad) std::fill_n(b.record.begin() + 1 + kKeyLength, 66, kBlank);
    } else {
      b.record[1] = kBlank;
      b.record[10] = b.record[11] = kBlank;
    }
    return;
  }
  if (&b == &jljab || &b == &jljaf) ++recordsReadTotal;
  // Blocks with a shorter key have no kind, name and code to compare, so their flags stay blank
  // after a good read.
  if (b.key.size() != kKeyLength) return;
  const bool kindDiffers = b.kind() != b.keyKind();
  const bool codeDiffers = b.code() != b.keyCode();
  if (kindDiffers || codeDiffers || b.objectName() != b.keyName()) b.objectChanged = 'X';
  if (kindDiffers || codeDiffers) b.codeChanged = 'X';
  if (kindDiffers) b.kindEnded = 'X';
}

void Vrxac::readJljad() {
  if (jljadPushBack == 'Y' && jljad.request == 'N') {
    // the record a layout's attribute collection read ahead
    jljadPushBack = 'N';
    // The whole block is restored, not just the record, so the flags and status of the read-ahead
    // come back with it.
    jljad = jljadHeld;
    jljadLastRead = jljad.record;
    return;
  }
  readDesign(jljad);
  jljadLastRead = jljad.record;
}

void Vrxac::readJljro() { readDesign(jljro); }

void Vrxac::startJljab(char kind, std::string_view name, std::string_view code) {
  jljab.setKey(kind, name, code);
  jljab.request = '1';
  readJljab();
}

// On return a blank objectChanged means the group was found. The request stays '1', so a caller
// that wants to step on must set it to 'N' before the next readJljad.
void Vrxac::startJljad(char kind, std::string_view name, std::string_view code) {
  jljad.setKey(kind, name, code);
  jljad.request = '1';
  readJljad();
}

void Vrxac::startJljat(char kind, std::string_view name, std::string_view code) {
  jljat.setKey(kind, name, code);
  jljat.request = '1';
  readJljat();
}

namespace {
// For jljcl the record is dataDefinitionLine itself, so whatever that line holds at the time of
// the write goes to the file.
std::span<char> workRecord(DocumentStorage& s, const WorkFileBlock& w) {
  if (&w == &s.jljam) return s.jljamRecord.c;
  if (&w == &s.jljah) return s.jljahRecord.c;
  if (&w == &s.jljag) return s.jljagRecord.c;
  if (&w == &s.jljcl) return s.dataDefinitionLine.c;
  return s.jljasRecord.c;
}
}  // namespace

void Vrxac::closeWork(WorkFileBlock& w) {
  // The request is cleared before the open test, so a close asked of an unopened file does not
  // linger into the next call.
  w.request = ' ';
  if (w.openSwitch != '1') return;
  files::File& f = fileOf(w);
  files::checked(f, "CLOSE", f.close());
  message(w.name + std::string(kCloseText) + zeroSuppressed(w.count, 5));
  w.openSwitch = '0';
  w.status = "E ";
}

void Vrxac::readWorkInput(WorkFileBlock& w) {
  if (w.request == 'C') return closeWork(w);
  files::File& f = fileOf(w);
  if (w.openSwitch != '1') {
    makeWorkFolder();
    message(w.name + " OPEN FOR INPUT");
    files::checked(workPath(w.name), "OPEN", f.open(workPath(w.name), files::OpenMode::Input));
    w.openSwitch = '1';
    w.openMode = 'I';
    w.count = 0;
  }
  const files::Status s = files::checked(f, "READ", f.readNext(workRecord(*this, w)));
  // Unlike the design files, a work file stays open at its end; the caller closes it with request
  // 'C'.
  if (s.atEnd()) {
    w.status = "E ";
    return;
  }
  w.status = "  ";
  ++w.count;
}

void Vrxac::writeWorkOutput(WorkFileBlock& w) {
  if (w.request == 'C') return closeWork(w);
  files::File& f = fileOf(w);
  if (w.openSwitch != '1') {
    makeWorkFolder();
    message(w.name + " OPEN FOR OUTPUT");
    files::checked(workPath(w.name), "OPEN", f.open(workPath(w.name), files::OpenMode::Output));
    w.openSwitch = '1';
    w.openMode = 'O';
    w.count = 0;
  }
  files::checked(f, "WRITE", f.write(workRecord(*this, w)));
  ++w.count;
}

void Vrxac::writeJljcl() { writeWorkOutput(jljcl); }

// This file is opened by its own configured name instead of through workPath, and for I-O instead
// of output.
void Vrxac::writeStatistics() {
  WorkFileBlock& w = jljas;
  if (w.request == 'C') return closeWork(w);
  files::File& f = fileOf(w);
  if (w.openSwitch != '1') {
    message("JLJAS OPEN FOR I-O      ");
    const files::Status s = f.open(nameJljas, files::OpenMode::InputOutput);
    if (s.failed()) {
      message("JLJAS OPEN ERROR");
      message(s.text());
      files::checked(nameJljas, "OPEN", s);
    }
    w.openSwitch = '1';
    w.openMode = 'U';
    w.count = 0;
  }
  files::checked(f, "WRITE", f.write(jljasRecord.c));
  ++w.count;
}

namespace {
// Columns count from 1, so a column of 0 marks an unused slot of the five and is skipped when the
// template is filled.
struct CardTemplate {
  std::string_view type;
  std::size_t length;
  std::pair<std::size_t, std::string_view> fixed[5];
};
const CardTemplate kCardTemplates[] = {
    {"DBDFFLD", 79, {{1, "DBDFFLD"}, {10, "O"}, {55, "TALVERNIST"}, {75, "C"}}},
    {"BFA", 15, {{1, "BFA"}, {5, "00000"}}},
    {"DSC", 78, {{1, "DSC"}, {4, "000"}}},
    {"AKA", 45, {{1, "AKA"}}},
    {"CBL", 71, {{1, "CBL"}}},
    {"OCC", 64, {{1, "OCC"}}},
    {"VAL", 64, {{1, "VAL"}}},
    {"SFD", 59, {{1, "SFD"}, {55, "00000"}}},
    {"DBDFEND", 8, {{1, "DBDFEND"}}},
    {"DBDF", 79, {{1, "DBDFDSC"}, {10, "O"}, {11, "SEGMENT"}, {55, "TALVERNIST"}, {75, "C"}}},
};
}  // namespace

// The template of a definition card type, with its fixed columns; the
// callers fill the other columns before they set the record type.
Text<80> cardTemplate(std::string_view type) {
  Text<80> t;
  for (const auto& c : kCardTemplates) {
    if (c.type != type) continue;
    for (const auto& [col, text] : c.fixed)
      if (col) t.put(col, text);
  }
  return t;
}

// A known record type writes a card to the file without printing it. A blank type prints the line
// and writes it too. A type without a template writes nothing.
void Vrxac::writeJljclLine() {
  for (const auto& c : kCardTemplates) {
    if (!recordType.is(c.type)) continue;
    // the card is the template (filled by the caller in dataDefinitionLine),
    // cut to its length
    Text<80> card;
    // For BFA, with length 15, columns 16 to 80 come out blank whatever the caller left there.
    card.put(1, dataDefinitionLine.view().substr(0, c.length));
    dataDefinitionLine = card.view();
    writeJljcl();
    // Clearing the type makes the next line an ordinary one unless the caller sets a type again.
    recordType.clear();
    return;
  }
  if (!recordType.blank()) return;
  if (lineCounter > pageLength) chapterPage();
  // Underscores stand for blanks; they are replaced in the line itself, so the printed line and
  // the file agree.
  for (char& ch : dataDefinitionLine.c)
    if (ch == '_') ch = kBlank;
  printLine_.clear();
  printLine_.put(1, dataDefinitionLine.view());
  printLine();
  writeJljcl();
}

// Entry 1 is left for the name being looked up and entry 2 is the program itself, so the collected
// names start at entry 3 and namedCount includes the first two.
void Vrxac::buildNamedProgramTable() {
  for (auto& e : namedPrograms) e.clear();
  const std::string name(controlCard.cols(16, 20));
  namedCount = 2;
  namedPrograms[1] = name;
  startJljad('M', name, "A1");
  if (jljad.objectChanged == 'X') return;
  bool r2Taken = false;
  for (std::string_view code : {"A2", "B2", "C2", "D2", "R2"}) {
    startJljad('M', name, code);
    while (jljad.codeChanged != 'X' && jljad.objectChanged != 'X') {
      // Only the first R2 record counts. Its name is taken from text columns 33-37, where the
      // other codes have theirs in columns 1-5.
      if (code == "R2") {
        if (r2Taken) break;
        r2Taken = true;
        namedR2Text = jljad.text().substr(0, 64);
      }
      // the table has 100 entries: a full table takes no more names
      if (namedCount >= static_cast<int>(namedPrograms.size())) return;
      ++namedCount;
      namedPrograms[static_cast<std::size_t>(namedCount - 1)] =
          code == "R2" ? jljad.text().substr(32, 5) : jljad.text().substr(0, 5);
      jljad.request = 'N';
      readJljad();
    }
  }
}

// The caller puts the name in entry 1 first. The result is the entry's number counted from 1, so
// the program itself gives 2, and 0 means absent.
int Vrxac::findNamedReference() {
  for (int i = 2; i <= namedCount; ++i)
    if (namedPrograms[static_cast<std::size_t>(i - 1)].view() == namedPrograms[0].view()) return i;
  return 0;
}

// The title is returned in the text of jljad.record. When the object has none of its own, the
// search moves jljad, so a caller in the middle of a group there has to start again.
void Vrxac::fetchObjectTitle() {
  auto setTitle = [&](std::string_view t) {
    Text<66> title(t);
    std::copy(title.c.begin(), title.c.end(), jljad.record.begin() + 1 + kKeyLength);
  };
  const std::string ownTitle(jljab.text().substr(0, 66));
  setTitle(ownTitle);
  if (!isBlank(ownTitle)) return;
  const std::string name(jljab.objectName());
  for (char kind : {'F', 'G', 'I', 'K', 'L', 'M', 'O', 'P'}) {
    startJljad(kind, name, "A1");
    if (jljad.objectChanged == ' ' && !isBlank(jljad.text().substr(0, 66))) return;
  }
  // Kind Q is the last resort: a record with a blank title gives UNTITLED, while no record at all
  // gives a blank title.
  startJljad('Q', name, "A1");
  if (jljad.objectChanged == ' ') {
    if (isBlank(jljad.text().substr(0, 66))) setTitle("UNTITLED");
    return;
  }
  setTitle("");
}

}  // namespace vrx::document
