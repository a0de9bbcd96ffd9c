// Test kit of the generator tests: design work files written through the
// file layer, the generated source read back with its columns, and
// recording stand-ins that keep, in call order, what each call was asked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/records_fixture.h"

namespace vrx::test {

// Load the generator-services and generation libraries (VKIO.so,
// VRXAG.so), so that their programs are found by name.
void loadGeneratorLibraries();

// --- design work files ---

// The 14-character key of a JLJAB, JLJAD or JLJAT record: type letter,
// owner (8), kind (2), sequence (3 bytes packed decimal).
std::string designKeyOf(char type, std::string_view owner, std::string_view kind, long long sequence);

// The design files of one test: records are collected per file and written
// in key order; write() also points the records' paths at them.
class DesignFiles {
 public:
  explicit DesignFiles(const TempDir& dir) : dir_(dir) {}
  // JLJAB (also read as JLJAD): position 1 blank, the key, the 69-character
  // text.
  DesignFiles& design(char type, std::string_view owner, std::string_view kind, long long sequence,
                      std::string_view text);
  // JLJAT: the same record form.
  DesignFiles& catalogue(char type, std::string_view owner, std::string_view kind, long long sequence,
                         std::string_view text);
  // A catalogue entry (type "1", kind "A3") of the given lines, numbered
  // from sequence 0 (a group's first record has sequence 0).
  DesignFiles& catalogueEntry(std::string_view id, const std::vector<std::string>& lines);
  // A statement model whose one line marks where it was expanded:
  // "* MODEL <id>".
  DesignFiles& modelMarker(std::string_view id);
  static std::string markerOf(std::string_view id) { return "* MODEL " + std::string(id); }
  // JLJAR: "D" and the 36-character name, edit type, attribute, edit mask,
  // line kind.
  DesignFiles& dictionary(std::string_view name, std::string_view editType, std::string_view attribute = {},
                          std::string_view editMask = {}, char lineKind = ' ');

  // Write the files and set PATH-JLJAB, PATH-JLJAT, PATH-JLJAR (and the
  // print file, which every VKIO run may open).
  void write(const GenLinkage& lk) const;

 private:
  const TempDir& dir_;
  std::map<std::string, std::string> jljab_, jljat_, jljar_;  // by key
};

// --- generated source ---

// One generated line: the sequence number in columns 1-6, the text from
// column 7.
struct SourceLine {
  std::string raw;
  // Columns from..to (1-based), blank-padded past the line's end.
  std::string columns(std::size_t from, std::size_t to) const;
  // The line from column 7 without trailing blanks.
  std::string text() const;
  // Column of the first non-blank character from column 7 (0: none).
  std::size_t firstColumn() const;
};

// The generated-source file of a test: set up before the first VKIO call
// (VKIO takes SOURCE-PATH once), read back after the line writer closed it.
class GeneratedSource {
 public:
  GeneratedSource(const TempDir& dir, const GenLinkage& lk);
  // Close the source through the line writer and read every line.
  std::vector<SourceLine> lines(GenLinkage& lk);
  // The texts (from column 7) of every line.
  std::vector<std::string> texts(GenLinkage& lk);

 private:
  std::string path_;
};

// --- recording stand-ins ---

// What one call of a recorded program was asked: the statement request,
// the template and operands, the sentence end and qualifier, the
// statement-model request and its selection words, and the whole records
// as they stood (for any other field).
struct RecordedCall {
  std::string program;
  std::string code, operand1, code2, operand2;  // STATEMENT-LINE 1-2, 3-32, 33-34, 35-64
  std::string templateLine, slot1, slot2, slot3;
  std::string sentenceEnd, qualifier;     // SENTENCE-END, STATEMENT-TARGET
  std::string requestCode;                // MEMBER-NAME (GEN-REQUEST-CODE)
  // GEN-REQUEST-WORD (MEMBER-WORDS), -2, -3 (JLGAT-CURRENT-2), -4 (JLGAT-CURRENT-3)
  std::string word1, word2, word3, word4;
  std::string statementOperand1, statementOperand2;  // BASE-NAME-BLOCK, OPERAND-2
  std::string lineAreaCode;
  std::shared_ptr<GenRecords> records;    // a snapshot at the call
};

// Stand-ins for the given programs, all logging into one list in call
// order. The statement generator VKVXY, the model generator VKX7, the
// designer-statement translator VKT9 and the verb generators are the usual
// ones: recordStatementWriters() registers them all.
class CallRecorder {
 public:
  CallRecorder() = default;
  explicit CallRecorder(const std::vector<std::string>& programs) { record(programs); }
  // The stand-ins log into this object: it stays where it was made.
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;
  void record(const std::vector<std::string>& programs);
  void recordStatementWriters();

  const std::vector<RecordedCall>& calls() const { return calls_; }
  std::vector<RecordedCall> callsOf(std::string_view program) const;
  // Program names in call order.
  std::vector<std::string> order() const;
  void clear() { calls_.clear(); }

 private:
  std::vector<std::unique_ptr<StandIn>> standIns_;
  std::vector<RecordedCall> calls_;
};

}  // namespace vrx::test
