// Fixture of the data-structure generator tests: a program's unit records
// and record layouts in a JLJAB written through the file layer, the real
// VKIO, VKRFX and name builder, and recording stand-ins for the writers and
// resolvers VKR8 calls. Each stand-in keeps the records as they stood at
// the call and leaves what its program is documented to leave.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datagen/fields.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {

using namespace vrx::datagen;

// One call of a stand-in and the records as they stood.
struct Call {
  std::string program;
  std::shared_ptr<GenRecords> records;
  std::string text(const Field& f) const { return std::string(records->linkage().text(f)); }
  std::string trimmed(const Field& f) const { return std::string(trimRight(text(f))); }
};

// What a unit resolves to (what VKRGX leaves for it).
struct UnitSetting {
  std::string accessKind, tpMonitor, databaseKind, description;
  char keyKind = 'G';
};

class DatagenTest : public GenTest {
 protected:
  static constexpr std::string_view kProgram = "PROG1";
  static constexpr std::string_view kPrefix = "ABCDE";

  DatagenTest() {
    loadGeneratorLibraries();
    lk().set(GEN_PROGRAM_NAME, kProgram);
    lk().set(PROGRAM_PREFIX, kPrefix);
    for (const char* name :
         {"VKT1A", "VKT4A", "VKT4B", "VKT5", "VKU8", "VKX6", "VKX7", "VKW1SRCH", "VKR9E", "VKR9F", "VKRGX", "VKRHX"})
      standIn(name);
    // VKT5 blanks the clause fields after each item.
    after_["VKT5"] = [](const GenLinkage& l) {
      for (const Field& f : {ITEM_VALUE_TEXT, ITEM_OCCURS_COUNT, ITEM_CLAUSE_KIND, ITEM_PICTURE_TEXT})
        l.clear(f);
    };
    // VKT1A writes the pending comments and marks them empty again.
    after_["VKT1A"] = [](const GenLinkage& l) {
      for (uint32_t n = 1; n <= 50; ++n) l.set(COMMENT_LINE.entry(n, 62), std::string(62, 'X'));
    };
    // VKT4A (through VKT4) blanks the 01-line suffix and the clause kind.
    after_["VKT4A"] = [](const GenLinkage& l) {
      l.clear(RECORD_CLAUSE);
      l.clear(ITEM_CLAUSE_KIND);
    };
    // VKT4B builds the COPY statement in TEMPLATE-LINE.
    after_["VKT4B"] = [](const GenLinkage& l) {
      l.set(TEMPLATE_LINE, "COPY " + std::string(trimRight(l.text(COPY_MEMBER_NAME))) + ".");
    };
    // The domain search finds nothing.
    after_["VKW1SRCH"] = [](const GenLinkage& l) {
      l.set(SEARCH_RESULT, "NF");
      l.clear(SEARCH_ENTRY);
    };
    // VKRHX takes the unit record apart: its prefix (data positions 9-13,
    // else 1-5) is the K family's.
    after_["VKRHX"] = [](const GenLinkage& l) {
      const std::string_view data = l.text(JLJAB_RECORD_DATA);
      l.set(KNAME_PREFIX, isBlank(data.substr(8, 5)) ? data.substr(0, 5) : data.substr(8, 5));
    };
    // VKRGX resolves the unit of the current unit record.
    after_["VKRGX"] = [this](const GenLinkage& l) {
      const std::string unit(trimRight(l.text(JLJAB_RECORD_DATA).substr(0, 5)));
      const UnitSetting s = units_.count(unit) ? units_[unit] : UnitSetting{};
      l.set(ACCESS_KIND, s.accessKind);
      l.set(TP_MONITOR, s.tpMonitor);
      l.set(DATABASE_KIND, s.databaseKind);
      l.set(UNIT_DESCRIPTION, s.description);
      l.set(JLJAD_KEY_KIND, s.keyKind);
      l.set(JLJAD_KEY_NAME, unit);
      // VKRGX looks the unit's "A1" record up with G9X.
      l.set(JLJAD_KEY_TYPE, "A1");
      // VKRHX's part: the unit's name and prefix.
      l.set(UNIT_NAME, unit.substr(0, 5));
      l.set(UNIT_PREFIX, unit.substr(0, 5));
    };
  }

  // A unit record of the program (kind "M") of the given record type; the
  // unit is named by the record's first five characters.
  void unitRecord(std::string_view type, long long seq, std::string_view unit, UnitSetting s = {}) {
    design.design('M', kProgram, type, seq, unit);
    units_[std::string(trimRight(unit.substr(0, 5)))] = std::move(s);
  }
  // The record-layout lines of a unit under a key class.
  void layout(char keyClass, std::string_view unit, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      design.design(keyClass, unit, "X3", static_cast<long long>(i), lines[i]);
  }
  // A design line: code, name, picture code and the clause columns 40-66.
  static std::string line(std::string_view code, std::string_view name = {}, std::string_view picture = {},
                          std::string_view from40 = {}) {
    return padded(code, 2) + padded(name, 30) + padded(picture, 7) + std::string(from40);
  }

  // Write the design files and call VKR8 once.
  int16_t runVkr8() {
    design.write(lk());
    lk().set(JLGAB_KEY, designKeyOf('M', kProgram, "  ", 0));
    return callProgram("VKR8");
  }

  std::vector<Call> callsOf(std::string_view program) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
      if (c.program == program) out.push_back(c);
    return out;
  }
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) out.push_back(c.program);
    return out;
  }
  // The items VKT5 (or VKU8) was handed, as "level name code" (trimmed).
  std::vector<std::string> items(std::string_view program = "VKT5") const {
    std::vector<std::string> out;
    for (const Call& c : callsOf(program))
      out.push_back(std::string(
          trimRight(c.text(ITEM_LEVEL) + " " + c.trimmed(ITEM_NAME) + " " + c.trimmed(ITEM_PICTURE_CODE))));
    return out;
  }
  // Whether a call came while the unit's record layouts were read (the
  // JLJAD key on type "X3"), not from the unit steps before them.
  static bool inLayouts(const Call& c) { return c.text(JLJAD_KEY_TYPE) == "X3"; }
  // The records after the layouts (pseudo fields, flags, null indicators)
  // read the layouts again; their items are not layout items. They open
  // with their 01 line and last until the next unit's heading.
  std::vector<bool> inRecordSteps() const {
    std::vector<bool> out;
    bool in = false;
    for (const Call& c : calls_) {
      const std::string t = c.text(TEMPLATE_LINE);
      if (c.program == "VKT4A" && (t.find("-PSEUDO-") != std::string::npos ||
                                   t.find("-FLAGS") != std::string::npos ||
                                   t.find("-NULL-INDICATORS") != std::string::npos))
        in = true;
      if (c.program == "VKT1A" && c.text(COMMENT_LINE_1) != std::string(62, 'X')) in = false;
      if (c.program == "VKT5" && c.text(ITEM_LEVEL) == "09" && c.trimmed(ITEM_NAME) == "SCA") in = true;
      out.push_back(in);
    }
    return out;
  }
  // The calls of VKT5 and VKU8 made in the record layouts, in call order.
  std::vector<Call> layoutWrites() const {
    std::vector<Call> out;
    const std::vector<bool> after = inRecordSteps();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const Call& c = calls_[i];
      if ((c.program == "VKT5" || c.program == "VKU8") && inLayouts(c) && !after[i]) out.push_back(c);
    }
    return out;
  }
  // items() of the calls made in the record layouts only.
  std::vector<std::string> layoutItems(std::string_view program = "VKT5") const {
    std::vector<std::string> out;
    for (const Call& c : layoutWrites())
      if (c.program == program) out.push_back(describe(c));
    return out;
  }
  static std::string describe(const Call& c) {
    return std::string(
        trimRight(c.text(ITEM_LEVEL) + " " + c.trimmed(ITEM_NAME) + " " + c.trimmed(ITEM_PICTURE_CODE)));
  }
  // The items VKT5 was handed from the control record ("#####C") of
  // `unit` up to the next control record, as "level name code".
  std::vector<std::string> unitItems(std::string_view unit) const {
    std::vector<std::string> out;
    bool in = false;
    for (const Call& c : calls_) {
      if (c.program == "VKT4A" && c.trimmed(TEMPLATE_LINE) == "#####C") in = c.trimmed(UNIT_NAME) == unit;
      if (in && c.program == "VKT5") out.push_back(describe(c));
    }
    return out;
  }
  // The same calls of VKT5 themselves.
  std::vector<Call> unitCalls(std::string_view unit) const {
    std::vector<Call> out;
    bool in = false;
    for (const Call& c : calls_) {
      if (c.program == "VKT4A" && c.trimmed(TEMPLATE_LINE) == "#####C") in = c.trimmed(UNIT_NAME) == unit;
      if (in && c.program == "VKT5") out.push_back(c);
    }
    return out;
  }
  // Heading comments handed to VKT1A (first comment line, trimmed).
  std::vector<std::string> headings() const {
    std::vector<std::string> out;
    // A call with no pending comment (the record writer's own call) is
    // not a heading.
    for (const Call& c : callsOf("VKT1A"))
      if (c.text(COMMENT_LINE_1) != std::string(62, 'X')) out.push_back(c.trimmed(COMMENT_LINE_1));
    return out;
  }

  // The real program in place of the stand-in.
  void useReal(std::string_view name) { loader::unregisterTestProgram(name); }

  void standIn(const std::string& name) {
    standIns_.push_back(std::make_unique<StandIn>(name, [this, name](Params p) -> int16_t {
      GenLinkage l(p);
      Call c{name, std::make_shared<GenRecords>()};
      for (int r = 1; r <= 12; ++r) {
        const Area from = l.record(static_cast<Rec>(r));
        const Area to = c.records->record(static_cast<Rec>(r));
        std::copy(from.begin(), from.begin() + std::min(from.size(), to.size()), to.begin());
      }
      calls_.push_back(std::move(c));
      if (auto it = after_.find(name); it != after_.end() && it->second) it->second(l);
      auto rc = returnCodes_.find(name);
      return rc == returnCodes_.end() ? int16_t{0} : rc->second;
    }));
  }

  DesignFiles design{dir};
  GeneratedSource source{dir, lk()};
  std::map<std::string, std::function<void(const GenLinkage&)>> after_;
  std::map<std::string, UnitSetting> units_;
  std::map<std::string, int16_t> returnCodes_;

 private:
  std::vector<std::unique_ptr<StandIn>> standIns_;
  std::vector<Call> calls_;
};

}  // namespace vrx::test
