#include "tests/support/generated_lines.h"

#include "common/numeric.h"
#include "common/text.h"
#include "platform/files/files.h"

namespace vrx::test {

// ASSERT_TRUE returns from this function alone: after a failed load the next library is not tried,
// but the calling function carries on.
void loadGeneratorLibraries() {
  for (const char* name : {"VKIO", "VRXAG"}) {
    std::string why;
    ASSERT_TRUE(loader::loadLibrary(name, &why)) << why;
  }
}

// One type byte, eight of owner, two of kind and three packed bytes of sequence make the 14-byte
// key that write() declares for JLJAB and JLJAT.
std::string designKeyOf(char type, std::string_view owner, std::string_view kind, long long sequence) {
  std::string key(1, type);
  key += padded(owner, 8);
  key += padded(kind, 2);
  std::string seq(3, '\0');
  putPacked(seq, sequence);
  return key + seq;
}

namespace {
// One leading blank, the 14-byte key and 69 bytes of text add up to the 84-byte record; the blank
// is why the key starts at offset 1.
std::string record84(const std::string& key, std::string_view text) { return " " + key + padded(text, 69); }

// The map yields its records in ascending key order, whatever order the test added them in.
std::vector<std::string> valuesOf(const std::map<std::string, std::string>& byKey) {
  std::vector<std::string> out;
  for (const auto& [key, rec] : byKey) out.push_back(rec);
  return out;
}
}  // namespace

DesignFiles& DesignFiles::design(char type, std::string_view owner, std::string_view kind, long long sequence,
                                 std::string_view text) {
  const std::string key = designKeyOf(type, owner, kind, sequence);
  // A second record with the same key replaces the first. Nothing reaches the disk until write().
  jljab_[key] = record84(key, text);
  return *this;
}

DesignFiles& DesignFiles::catalogue(char type, std::string_view owner, std::string_view kind,
                                    long long sequence, std::string_view text) {
  const std::string key = designKeyOf(type, owner, kind, sequence);
  jljat_[key] = record84(key, text);
  return *this;
}

DesignFiles& DesignFiles::catalogueEntry(std::string_view id, const std::vector<std::string>& lines) {
  long long seq = 0;
  // Numbering starts at 0 on each call, so a second entry for the same id overwrites from the top,
  // and lines past its end stay from the first.
  for (const std::string& line : lines) catalogue('1', id, "A3", seq++, line);
  return *this;
}

DesignFiles& DesignFiles::modelMarker(std::string_view id) { return catalogueEntry(id, {markerOf(id)}); }

DesignFiles& DesignFiles::dictionary(std::string_view name, std::string_view editType,
                                     std::string_view attribute, std::string_view editMask, char lineKind) {
  // The D and the 36-byte name form the 37-byte key. With the leading blank, edit type, attribute
  // and mask before it, the line kind lands at offset 67.
  const std::string key = "D" + padded(name, 36);
  std::string rec = " " + key + padded(editType, 7) + padded(attribute, 8) + padded(editMask, 14);
  rec += lineKind;
  jljar_[key] = padded(rec, 90);
  return *this;
}

// Writes all three files even when a map is empty, and replaces any print path set earlier. A
// status other than 00 fails the test without stopping it.
void DesignFiles::write(const GenLinkage& lk) const {
  const files::KeySpec key{1, 14};
  EXPECT_EQ(files::writeIndexedFile(dir_.file("JLJAB.FIL"), 84, key, valuesOf(jljab_)).text(), "00");
  EXPECT_EQ(files::writeIndexedFile(dir_.file("JLJAT.FIL"), 84, key, valuesOf(jljat_)).text(), "00");
  EXPECT_EQ(files::writeIndexedFile(dir_.file("JLJAR.FIL"), 90, {1, 37}, valuesOf(jljar_)).text(), "00");
  lk.set(PATH_JLJAB, dir_.file("JLJAB.FIL"));
  lk.set(PATH_JLJAT, dir_.file("JLJAT.FIL"));
  lk.set(PATH_JLJAR, dir_.file("JLJAR.FIL"));
  lk.set(PATH_PRINT, dir_.file("PRINT.LST"));
}

std::string SourceLine::columns(std::size_t from, std::size_t to) const {
  // substr throws when its start is beyond the end, so a column past a short line yields blanks
  // instead.
  return padded(from <= raw.size() ? std::string_view(raw).substr(from - 1) : std::string_view{}, to - from + 1);
}

std::string SourceLine::text() const {
  return raw.size() <= 6 ? std::string() : std::string(trimRight(std::string_view(raw).substr(6)));
}

// Skips the six sequence columns and counts from 1, so index 7 is column 8; 0 means nothing but
// blanks there.
std::size_t SourceLine::firstColumn() const {
  for (std::size_t i = 6; i < raw.size(); ++i)
    if (raw[i] != ' ') return i + 1;
  return 0;
}

GeneratedSource::GeneratedSource(const TempDir& dir, const GenLinkage& lk) : path_(dir.file("PROG.CBL")) {
  lk.set(SOURCE_PATH, path_);
  // Keeps a print path that DesignFiles::write has already stored.
  if (lk.blank(PATH_PRINT)) lk.set(PATH_PRINT, dir.file("PRINT.LST"));
}

std::vector<SourceLine> GeneratedSource::lines(GenLinkage& lk) {
  // The close request has to go through VKIO before the file is read, and the switch is cleared
  // afterwards so that it does not act on later writes. FUNCTION_CODE keeps WJLJAZ.
  lk.set(JLGAZ_CLOSE_SW, 'C');
  lk.set(FUNCTION_CODE, "WJLJAZ");
  loader::call("VKIO", lk.params());
  lk.clear(JLGAZ_CLOSE_SW);
  std::vector<SourceLine> out;
  for (std::string& raw : files::readLines(path_)) out.push_back({std::move(raw)});
  return out;
}

std::vector<std::string> GeneratedSource::texts(GenLinkage& lk) {
  std::vector<std::string> out;
  for (const SourceLine& line : lines(lk)) out.push_back(line.text());
  return out;
}

void CallRecorder::record(const std::vector<std::string>& programs) {
  for (const std::string& name : programs) {
    standIns_.push_back(std::make_unique<StandIn>(name, [this, name](Params params) -> int16_t {
      GenLinkage lk(params);
      const std::string_view st = lk.text(STATEMENT_LINE);
      RecordedCall c;
      c.program = name;
      c.code = st.substr(0, 2);
      c.operand1 = st.substr(2, 30);
      c.code2 = st.substr(32, 2);
      c.operand2 = st.substr(34, 30);
      c.templateLine = lk.text(TEMPLATE_LINE);
      c.slot1 = lk.text(OPERAND_SLOT_1);
      c.slot2 = lk.text(OPERAND_SLOT_2);
      c.slot3 = lk.text(OPERAND_SLOT_3);
      c.sentenceEnd = lk.text(SENTENCE_END);
      c.qualifier = lk.text(STATEMENT_TARGET);
      c.requestCode = lk.text(MEMBER_NAME);
      c.word1 = lk.text(MEMBER_WORDS);
      c.word2 = lk.text(GEN_REQUEST_WORD_2);
      c.word3 = lk.text(JLGAT_CURRENT_2);
      c.word4 = lk.text(JLGAT_CURRENT_3);
      c.statementOperand1 = lk.text(BASE_NAME_BLOCK);
      c.statementOperand2 = lk.text(OPERAND_2);
      c.lineAreaCode = lk.text(LINE_AREA_CODE);
      // A full copy is kept because the caller goes on changing the live records after the call
      // returns. Copies of a RecordedCall, such as those from callsOf, share this one set.
      c.records = std::make_shared<GenRecords>();
      for (int r = 1; r <= 12; ++r) {
        const Area from = lk.record(static_cast<Rec>(r));
        const Area to = c.records->record(static_cast<Rec>(r));
        // Copies the shorter of the two lengths, so neither area is overrun.
        std::copy(from.begin(), from.begin() + std::min(from.size(), to.size()), to.begin());
      }
      calls_.push_back(std::move(c));
      return 0;
    }));
  }
}

void CallRecorder::recordStatementWriters() {
  record({"VKVXY", "VKX7", "VKT9", "VKV1", "VKV8", "VKVAX", "VKVPX", "VKV7", "VKRSX"});
}

std::vector<RecordedCall> CallRecorder::callsOf(std::string_view program) const {
  std::vector<RecordedCall> out;
  for (const RecordedCall& c : calls_)
    if (c.program == program) out.push_back(c);
  return out;
}

std::vector<std::string> CallRecorder::order() const {
  std::vector<std::string> out;
  for (const RecordedCall& c : calls_) out.push_back(c.program);
  return out;
}

}  // namespace vrx::test
