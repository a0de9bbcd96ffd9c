// The record types of a file of variable format with several record
// layouts, as the READ/WRITE generators (VKWCX, VKWDX) and the access-section
// generator (VKSEX) use them: the file-table lookup of the unit, the types
// loaded from the unit's "X3" design records, and each type's key condition
// as name-register words. Each program keeps a table of its own (its load
// cache and types). The design records are read through the caller's call
// step (VKIO "GJLGAD"); the table itself calls no program.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/linkage.h"

namespace vrx {

class RecordTypeTable {
 public:
  static constexpr long long kNoFileEntry = 10;  // FILE-TABLE-INDEX: not found
  static constexpr std::size_t kTypeLimit = 120;
  static constexpr std::size_t kKeysPerType = 5;
  static constexpr std::size_t kTypeNameInKey = 24;

  struct Key {
    std::string name;   // 30
    std::string value;  // 24
  };
  struct RecordType {
    std::string name;  // 30
    std::array<Key, kKeysPerType> keys;
    std::string code;  // 6: the record code of the type's "M2" line
    char m1Flag = ' '; // "N": the type was opened by an "M1" line
  };
  // One key of a type as a condition: the subject is a name-register word
  // (RECORD-PREFIX and RECORD-NAME hold what it stands for).
  struct Condition {
    std::string keyWord;    // "R@@@@C", or "R@@@@@" for a file flagged plain
    std::string regName;    // name register name (30)
    std::string regPrefix;  // and prefix (5)
    std::string value;      // blank: the key is tested as a condition name
    std::string valueRegName, valuePrefix;  // a name value in the second register
  };
  // A program call by its 14-character call name ("VKIO    GJLGAD").
  using Call = std::function<void(std::string_view)>;

  // FILE-TABLE-INDEX of the unit (GNAME-PREFIX), searched from the first
  // entry; kNoFileEntry when the table is not in use or lacks the unit.
  static long long lookupFile(const GenLinkage& lk);
  // When the load cache holds another unit and the unit is in the file
  // table: the entry's file flag is kept and the types are loaded. True
  // when the types were loaded in this call.
  bool prepare(const GenLinkage& lk, const Call& call);

  const std::vector<RecordType>& types() const { return types_; }
  char fileFlag() const { return fileFlag_; }

  // The key's condition; `read`: the record is named by the J prefix (a
  // READ), else by the unit; `compact`: the caller's compact statement form.
  Condition conditionOf(const GenLinkage& lk, const Key& key, bool first, bool read, bool compact) const;
  // The key condition's name register set for the statement generator.
  static void setRegisters(const GenLinkage& lk, const Condition& c);

 private:
  void load(const GenLinkage& lk, const Call& call);
  void interpret(std::string_view text);

  std::string loadCache_;   // unit whose types are loaded (8)
  std::vector<RecordType> types_;
  char fileFlag_ = ' ';     // FILE-TABLE-FLAG-COPY
  bool inDescription_ = false;
  bool m1Type_ = false;
  int keySlot_ = 0;         // 0..5
  bool keyStored_ = false;  // the last MKEY found a slot
  int generatedNames_ = 0;  // "R" + three digits
  std::string pendingName_; // name of the description not yet opened
};

}  // namespace vrx
