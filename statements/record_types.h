// Shared steps of the READ/WRITE/REWRITE/DELETE generator (VKWCX) and the
// WRITE generator (VKWDX): the record-area suffix from the file's access
// table entry, the status move after a clause, and the record types of a
// file of variable format with several record layouts: loaded from the
// unit's "X3" design records, and turned into an IF/ELSE chain that picks
// the type by the values of up to five key fields. Each program keeps its
// own record-type table and load cache in its working storage.
#pragma once

#include <string>
#include <utility>

#include "common/record_types.h"
#include "common/records.h"
#include "statements/line_writer.h"

namespace vrx {

// The record-type chain of a READ or WRITE on a file of variable format
// in the file table: for each type of the unit its key condition, the
// statement on the type's own area and its status move, the types joined
// by ELSE. The READ/WRITE generators and the access-section generator
// (VKSEX, the completion of a file read) write it, each on its own table,
// through its own call step.
class RecordTypeChain {
 public:
  // The caller's statement as the chain repeats it.
  struct Statement {
    bool read = false;         // direction "R", else "W"
    std::string verb;          // "READ", "WRITE", "REWRITE"
    std::string positioning;   // " NEXT" and the like, blank when none
    std::string clause;        // " AT END", " INVALID KEY" or blank
    bool keyedRead = false;    // an IS read with a key: "KEY IS" after the READ
    bool compact = false;      // the caller uses its compact statement area
  };

  RecordTypeChain(const GenLinkage& lk, const RecordTypeTable& table, RecordTypeTable::Call call)
      : lk_(lk), table_(table), call_(std::move(call)) {}
  // The chain; nothing for DELETE or a file that is not of variable format
  // in the file table. The number of types written.
  std::size_t write(const Statement& s);

  // Put WORK-LINE squeezed (PUT-MODE "J").
  static void putJoined(const GenLinkage& lk, const RecordTypeTable::Call& call, std::string_view text);
  // The MOVE from OPERAND-1 to OPERAND-2 by VKV1 with the given sentence end.
  static void moveStatement(const GenLinkage& lk, const RecordTypeTable::Call& call, std::string_view from,
                            std::string_view to, char end);

 private:
  void conditionLine(const RecordTypeTable::RecordType& t, bool read, bool compact);
  void statusMove(const Statement& s);
  void elseLine();
  void put(std::string_view templ, std::string_view operand = {});

  const GenLinkage& lk_;
  const RecordTypeTable& table_;
  RecordTypeTable::Call call_;
};

class RecordTypeWriter : public LineWriter {
 protected:
  static constexpr long long kNoFileEntry = RecordTypeTable::kNoFileEntry;

  using ChainStatement = RecordTypeChain::Statement;

  // Step 1 of both generators: the file-table entry of the unit and, when
  // the load cache holds another unit, its record types.
  void prepareRecordTypes();
  // FILE-TABLE-INDEX of the unit (kNoFileEntry when the table is not in use
  // or has no entry of that name).
  long long lookupFile();
  // The record-type chain; nothing for DELETE or a file that is not of
  // variable format in the file table.
  void recordTypeChain(const ChainStatement& s);

  // The record-area suffix of the unit: the access table's "FD" entry's
  // name with the suffix character, else "-C"; "-" alone is blank.
  std::string accessSuffix();
  // Entry verb code of the access-table entry VKRGX2 reached.
  std::string_view accessCode() const;

  // The MOVE of a status (a quoted value, or ZEROS) to the J-class
  // prefix's -STATUS field, written by VKV1 with the given sentence end.
  void statusMove(std::string_view value, char end);
  // The MOVE from OPERAND-1 to OPERAND-2 by VKV1 with the given sentence end.
  void moveStatement(std::string_view from, std::string_view to, char end);

  // Put WORK-LINE squeezed (PUT-MODE "J").
  void putJoined(std::string_view text);
  bool sentenceEndsHere() const;
  void endSentence();

  // The site of the sequence-check call: SITE-OPTION equals the setting
  // VRX_SITE_VALUE_1 (the site whose blank access kinds are SEQSC).
  bool sequenceCheckSite() const;
  // Its routine: VRX_SITE_SEQ_CHECK_ROUTINE, "VE000600" when not set.
  static std::string sequenceCheckRoutine();

  std::string unitName() const { return std::string(lk().text(GNAME_PREFIX)); }
  std::string jPrefix() const { return std::string(lk().text(JNAME_PREFIX)); }
  bool variableFormat() const { return lk().ch(RECORD_FORMAT) == 'V'; }
  bool keyedVsam() const;

  bool typesLoaded_ = false;   // types loaded in this call

 private:
  RecordTypeTable table_;  // this program's own types and load cache
};

}  // namespace vrx
