// Statements that walk the record layouts of the design, written once for
// the statement translator (VKT9) and the statement generator (VKX7,
// VKVXY): CLEAR ("CL"), the CORRESPONDING statements ("MC", "MI", "+C",
// "-C", "XC", "/C", "OC", "NC") and update corresponding ("UC"). Each
// program calls them on its own records and statement services, so each
// keeps its own working storage.
#pragma once

#include <string>
#include <vector>
#include <string_view>

#include "translate/statement_services.h"

namespace vrx::shared {

// A design reader (JLJAD or JLJAB) put back: the record at `recordKey`
// read again, then its request key and start switch given back, so the
// next read brings the record after it.
void putReaderBack(StatementHost& host, bool jljad, std::string_view recordKey, std::string_view requestKey,
                   char startSw);

class LayoutStatements {
 public:
  LayoutStatements(StatementHost& host, StatementServices& services) : host(host), services(services) {}

  // CL: every elementary field of the group cleared (or repaired, or one
  // value replaced, after a TH decision line); OCCURS tables registered
  // in the clear table and performed. The list operands are used up.
  // `generatorForm`: the statement generator's numeric repair ("NN"), which
  // passes over the name-like class words and takes the classes N 9 P Q U
  // C; the translator's passes over NAME and takes N 9 P Q U B S C K.
  void clearStatement(bool generatorForm);
  // MC MI +C -C XC /C: one verb line per pair of fields of the same name;
  // the list operands are used up.
  void correspondingMoves();
  // OC NC: one condition over all pairs, never ending the sentence.
  void correspondingConditions();
  // UC: the guarded update of every target field from its source field.
  void updateCorresponding();

 private:
  struct CorrespondingOperand {
    std::string alias;      // the operand as written, when it begins with "@"
    std::string qualifier;  // the resolved qualifier
    std::string subscript;  // its first subscript
    bool secondSubscript = false;
  };
  const GenLinkage& lk() const { return host.records(); }
  void call(std::string_view callName) { host.callByName(callName); }
  void dispatchText(std::string_view statement);
  void queue(int n, std::string_view statement);
  void closeStatementComment();
  void putReaderBack(bool jljad, std::string_view recordKey, std::string_view requestKey, char startSw);
  bool isIms() const;
  static bool codeMatches(std::string_view codes, std::string_view code);
  void elseBeforeMove(std::string_view elseLine);

  void clearRecord();
  void clearWalk(bool columnsOnly, bool db2, bool idms);
  void registerClearTable(std::string_view itemLevel);
  void clearField(std::string_view level, std::string_view name, std::string_view editType, bool db2, bool idms,
                  bool screenMonitor);
  void corresponding();
  // A source record of the walk: its prefix, the key of its layout's first
  // record, its range of layout records and its name mode.
  struct SourceRecord {
    std::string prefix, key;
    long long first = 0, last = 0;
    bool slotA = false;
  };
  std::vector<SourceRecord> listRecords(const std::string& list);
  // True when it found a pair of fields.
  bool correspondingWalk(const std::string& record1, const std::string& record2, const std::string& relation,
                         const CorrespondingOperand& source, const CorrespondingOperand& target, bool elementaryOnly);

  StatementHost& host;
  StatementServices& services;
  bool generatorForm_ = false;
};

}  // namespace vrx::shared
