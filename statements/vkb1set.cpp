// VKB1SET: applies one option card to the common records. The driver hands
// it every stored option record of JLJAT (key XA010) not beginning with "Z"
// and every control card after the first not beginning with "*". Column 1
// names the option field, the value starts in column 2; some codes take a
// second value from column 41. Values are moved as they stand; the driver
// checks the numeric options after the last card. Calls nothing, writes no
// line, returns 0.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

// A move of card columns from..to into a field: cut to the field's width,
// never padded beyond the columns named.
struct Move {
  char code;
  int from, to;
  Field field;
};

// In the order the codes are tested; the first equal code does its moves.
constexpr Move kMoves[] = {
    {'A', 2, 31, SOURCE_COMPUTER_OPTION},
    {'B', 2, 31, OBJECT_COMPUTER_OPTION},
    {'C', 2, 31, COMPUTER_OPTION},
    {'D', 2, 31, DIALECT_OPTION},
    {'D', 41, 43, PERIOD_OPTION},
    {'E', 2, 31, SYSTEM_OPTION},
    {'F', 2, 31, DATABASE_OPTION},
    {'G', 2, 41, INSTALLATION_OPTION},
    {'G', 41, 70, ENCYCLOPEDIA_PATH},
    {'H', 2, 31, SITE_OPTION},
    {'H', 41, 41, SITE_OPTION_SW},
    {'I', 2, 5, DISK_DEVICE_OPTION},
    {'I', 41, 41, OPTION_I_SW},
    {'J', 2, 5, TAPE_DEVICE_OPTION},
    {'K', 2, 5, PRINTER_DEVICE_OPTION},
    {'L', 2, 31, ONLINE_OPTION},
    {'M', 2, 2, OPTION_DIGIT_1},
    {'M', 41, 41, OPTION_DIGIT_2},
    {'O', 2, 3, OPTION_NUMBER_2},
    {'P', 2, 7, TP_MONITOR_OPTION},
    {'P', 41, 51, ALIGNMENT_WORD},
    {'Q', 2, 11, EJECT_OPTION},
    {'Q', 41, 44, EJECT_WORD_2},
    {'R', 2, 2, OPTION_DIGIT_3},
    {'S', 2, 4, OPTION_NUMBER_3},
    {'S', 41, 41, DLI_OPTION_SW},
    {'U', 2, 2, OPTION_U_CHAR},
    {'X', 2, 2, OPTION_FLAG_1},
    {'Y', 2, 2, YES_OPTION_2},
    {'Z', 2, 2, OUTPUT_MODE},
    {'1', 2, 61, BATCH_CBL_LINE},
    {'2', 2, 61, CICS_CBL_LINE},
    {'3', 2, 31, OPTION_TEXT_1},
    {'4', 2, 23, OPTION_PRINT_LINE},
    {'6', 2, 11, OPTION_TEXT_2},
};

struct Language {
  std::string_view abbreviation, word;
};
constexpr Language kLanguages[] = {
    {"ARABIC", "ARABIC"},   {"CHINES", "CHINESE"},  {"DUTCH", "DUTCH"},      {"DANISH", "DANISH"},
    {"ENGLIS", "ENGLISH"},  {"EUROPE", "EUROPE"},   {"FRENCH", "FRENCH"},    {"GERMAN", "GERMAN"},
    {"ITALIA", "ITALIAN"},  {"JAPANE", "JAPANESE"}, {"PORTUG", "PORTUGESE"}, {"RUSSIA", "RUSSIAN"},
    {"SOUTHE", "SOUTHERN"}, {"SPANIS", "SPANISH"},  {"SWEDIS", "SWEDISH"},
};

}  // namespace

class VKB1SET final : public GenProgram {
 protected:
  void run() override {
    const char code = column(1);
    if (code == 'B') {
      const std::string_view lang = columns(41, 46);
      lk().set(LANGUAGE_WORD, isBlank(lang) ? std::string_view("ENGLISH") : lang);
    }
    completeLanguage();
    if (!isBlank(columns(2, 81))) dispatch(code);
    alignmentWords();
    returnCode_ = 0;
  }

 private:
  char column(int n) const { return lk().text(CONTROL_CARD)[n - 1]; }
  std::string_view columns(int from, int to) const {
    return lk().text(CONTROL_CARD).substr(from - 1, to - from + 1);
  }
  // A character move: the value cut to the field's width, the rest of the
  // field blank.
  void moveColumns(int from, int to, const Field& f) const {
    lk().set(f, columns(from, to).substr(0, f.len));
  }

  void completeLanguage() const {
    for (const auto& [abbreviation, word] : kLanguages) {
      if (lk().is(LANGUAGE_WORD, abbreviation)) {
        lk().set(LANGUAGE_WORD, word);
        return;
      }
    }
  }

  void dispatch(char code) const {
    bool moved = false;
    for (const Move& m : kMoves) {
      if (m.code != code) {
        if (moved) return;  // the moves of one code stand together
        continue;
      }
      moveColumns(m.from, m.to, m.field);
      moved = true;
    }
    if (moved) return;
    switch (code) {
      case 'N':
        lk().set(OPTION_NUMBER_1, "04");
        return;
      case 'T':
        displaySetCard();
        return;
      case '5':
        abendRoutineList();
        return;
      case '7':
        beginStorageCard();
        return;
      default:
        return;  // any other code changes nothing
    }
  }

  // T: the JLKXX display control.
  void displaySetCard() const {
    lk().set(STATEMENT_LINE, columns(2, 65));
    lk().set(YES_OPTION_1, column(2));
    if (column(2) == 'N' || isBlank(columns(4, 33))) {
      lk().set(DISPLAY_SET_OPTION, "JLKXX");
    } else if (column(3) == '.') {
      lk().set(DISPLAY_SET_OPTION, columns(4, 11));
    } else {
      lk().set(JLKXX_PROGRAM, columns(2, 9));
      lk().set(YES_OPTION_1, 'Y');
      lk().set(DISPLAY_SET_OPTION, "JLKXX");
    }
  }

  // 5: the abend routine and up to four parameters, separated by periods;
  // each period moves storing to the start of the next sub-field. The list
  // is not cleared first.
  void abendRoutineList() const {
    const std::string_view value = columns(2, 81);
    if (equalsPadded(value, "N") || equalsPadded(value, "D") || equalsPadded(value, "A")) {
      lk().set(ABEND_OPTION, columns(2, 9));
    } else {
      lk().set(TEXT_WORK, std::string(value) + std::string(70, ' '));
      const Area list = lk().bytes(ABEND_ROUTINE_LIST);
      const std::string_view work = lk().text(TEXT_WORK);
      long scan = 1, store = 1;
      lk().setNum(CARD_SCAN_INDEX, scan);
      lk().setNum(CARD_STORE_INDEX, store);
      while (scan < 74 && store < 129) {
        const char c = work[static_cast<std::size_t>(scan - 1)];
        if (c != '.') {
          list[static_cast<std::size_t>(store - 1)] = c;
          ++store;
        } else if (store < 10) {
          store = 9;
        } else if (store < 40) {
          store = 39;
        } else if (store < 70) {
          store = 69;
        } else if (store < 100) {
          store = 99;
        }
        ++scan;
        lk().setNum(CARD_SCAN_INDEX, scan);
        lk().setNum(CARD_STORE_INDEX, store);
      }
    }
    lk().set(ABEND_LIST_SW, 'X');
  }

  // 7: the begin-storage switch and its code.
  void beginStorageCard() const {
    lk().set(BEGIN_STORAGE_OPTION, isBlank(columns(2, 8)) ? 'Y' : column(2));
    lk().set(OPTION_7_CODE, columns(41, 43));
  }

  void alignmentWords() const {
    const bool both = lk().is(ALIGNMENT_WORD, "ALIGNEXTEND");
    if (both || lk().is(ALIGNMENT_WORD, "ALIGNED")) lk().set(ALIGNED_SW, 'Y');
    if (both || lk().is(ALIGNMENT_WORD, "EXTEND")) lk().set(EXTENDED_ATTRIBUTES_SW, 'X');
  }
};

VRX_PROGRAM(VKB1SET, VKB1SET);

}  // namespace vrx
