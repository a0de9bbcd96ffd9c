// VKR1H: fills the speed table with the design records the generators of
// one program read most, sorted by key: for every object the program's
// object lists name, the records of its first kind among "F", "G", "I",
// "K", "L" from its "A1" record on (less the narrative and note records),
// with the members its "RT" records name; then the program's own records
// from its "A1" record on. Two identical records stop the sort with
// "FATAL SPEED TABLE ERROR". VKR1 calls it when the first control card asks
// for the table and afterwards marks the table usable when it held all
// records. Writes no line.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "platform/console/console.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
constexpr uint32_t kEntryWidth = 84;
constexpr uint32_t kKeyFrom = 2, kKeyWidth = 14;  // entry positions 2-15

Field entry(long long n) { return SPEED_TABLE_ENTRY.entry(static_cast<uint32_t>(n), kEntryWidth); }

bool passedOver(std::string_view kind) {
  if (kind == "B1" || kind == "A3" || kind == "A5") return true;
  return kind[0] == 'N' && kind[1] >= '1' && kind[1] <= '7';
}
}  // namespace

class VKR1H final : public GenProgram {
 protected:
  void run() override {
    for (std::string_view list : {"A2", "B2", "C2", "D2", "R2"}) loadObjectList(list);
    if (!loadOwnRecords()) return;
    sortTable();
  }

 private:
  // Step 1: the objects a list of the program names.
  void loadObjectList(std::string_view list) {
    setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), list, 0);
    lk().set(JLGAB_START_SW, "1");
    for (;;) {
      call("VKIO    GJLGAB");
      lk().set(JLGAB_START_SW, "N");
      if (!lk().blank(JLGAB_FOUND_SW)) return;
      const std::string_view text = lk().text(JLGAB_TEXT);
      const bool r2 = list == "R2";
      const std::string_view name = r2 ? text.substr(32, 8) : text.substr(0, 8);
      const std::string_view after = r2 ? text.substr(40, 8) : text.substr(8, 8);
      if (isBlank(after)) loadObject(std::string(name));
    }
  }

  // Step 2: one object's records under the first kind that has its "A1".
  void loadObject(const std::string& name) {
    bool found = false;
    for (char type : {'F', 'G', 'I', 'K', 'L'}) {
      setDesignKey(lk(), JLGAD_KEY, type, name, "A1", 0);
      lk().set(ATTRIBUTE_CODE, "A1");
      call("VKIO    G9X");
      if (lk().blank(JLGAD_FOUND_SW)) {
        found = true;
        break;
      }
    }
    if (!found) return;
    lk().set(JLGAD_START_SW, "N");
    const std::string owner(lk().text(JLGAD_RECORD_KEY).substr(0, 9));
    do {
      const std::string_view kind = lk().text(JLGAD_RECORD_KEY).substr(kKeyKindOffset, 2);
      if (passedOver(kind)) continue;
      add(JLGAD_RECORD);
      if (lk().text(JLGAD_TEXT).substr(0, 2) == "RT") loadMember();
    } while (nextObjectRecord(owner));
  }

  bool nextObjectRecord(const std::string& owner) {
    call("VKIO    GJLGAD");
    return lk().blank(JLGAD_RESULT) && lk().text(JLGAD_RECORD_KEY).substr(0, 9) == owner;
  }

  // The member an "RT" record names (text positions 3-10), kind "M" from
  // its "A1" record; the object's reading goes on at the RT record.
  void loadMember() {
    const std::string_view text = lk().text(JLGAD_TEXT);
    const std::string member(text.substr(2, 8));
    lk().set(RT_RECORD_TEXT, text.substr(32, 30));
    lk().move(RT_KEY_SAVE, JLGAD_RECORD_KEY);

    setDesignKey(lk(), JLGAD_KEY, 'M', member, "A1", 0);
    lk().set(JLGAD_START_SW, "1");
    const std::string owner = "M" + std::string(lk().text(keyOwner(JLGAD_KEY)));
    for (;;) {
      call("VKIO    GJLGAD");
      lk().set(JLGAD_START_SW, "N");
      if (!lk().blank(JLGAD_RESULT) || lk().text(JLGAD_RECORD_KEY).substr(0, 9) != owner) break;
      if (!add(JLGAD_RECORD)) break;  // above the limit the member's loading ends
    }

    lk().move(JLGAD_KEY, RT_KEY_SAVE);
    lk().set(JLGAD_START_SW, "1");
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, "N");
  }

  // Step 3: the program's own records from its "A1" record on. False when
  // the table overflowed: the program then returns unsorted.
  bool loadOwnRecords() {
    setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "A1", 0);
    lk().set(JLGAB_START_SW, "1");
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, "N");
    if (!lk().blank(JLGAB_FOUND_SW)) return true;
    const std::string owner(lk().text(JLGAB_RECORD_KEY).substr(0, 9));
    do {
      if (!add(JLGAB_RECORD)) return false;
      call("VKIO    GJLGAB");
    } while (lk().blank(JLGAB_RESULT) && lk().text(JLGAB_RECORD_KEY).substr(0, 9) == owner);
    return true;
  }

  // Step 4: count the record; store it while the count is within the
  // limit (and the room the table has).
  bool add(const Field& record) {
    const long long count = lk().num(SPEED_TABLE_COUNT) + 1;
    lk().setNum(SPEED_TABLE_COUNT, count);
    if (count > storedLimit()) return false;
    lk().move(entry(count), record);
    return true;
  }

  long long storedLimit() const {
    return std::min<long long>(lk().num(SPEED_TABLE_LIMIT), kSpeedTableCapacity);
  }

  std::string_view keyOf(long long n) const { return lk().text(entry(n)).substr(kKeyFrom - 1, kKeyWidth); }

  // Step 5: exchange passes over entries 2 to the last one stored, entry 1
  // being the exchange area.
  void sortTable() {
    const long long last = std::min(lk().num(SPEED_TABLE_COUNT), storedLimit());
    if (last < 3) return;
    do {
      lk().setNum(SORT_SWAPS, 0);
      lk().setNum(SORT_INDEX_I, 2);
      lk().setNum(SORT_INDEX_J, 3);
      while (lk().num(SORT_INDEX_J) <= last) {
        const long long i = lk().num(SORT_INDEX_I), j = lk().num(SORT_INDEX_J);
        if (lk().text(entry(i)) == lk().text(entry(j))) {
          console::display("FATAL SPEED TABLE ERROR");
          console::display(lk().text(entry(i)));
          console::display(lk().text(entry(j)));
          return;
        }
        if (keyOf(j) < keyOf(i)) {
          lk().move(entry(1), entry(i));
          lk().move(entry(i), entry(j));
          lk().move(entry(j), entry(1));
          lk().setNum(SORT_SWAPS, lk().num(SORT_SWAPS) + 1);
        }
        lk().setNum(SORT_INDEX_I, i + 1);
        lk().setNum(SORT_INDEX_J, j + 1);
      }
    } while (lk().num(SORT_SWAPS) != 0);
  }
};

VRX_PROGRAM(VKR1H, VKR1H);

}  // namespace vrx
