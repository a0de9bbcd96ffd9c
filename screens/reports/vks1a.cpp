// VKS1A: the move of one composite report field into its printed line. The
// field table (VKW1SRCH) splits such a field into up to three components,
// each with its own edit type (a date printed as day, month and year). The
// reports section generator calls VKS1A instead of writing the plain hold
// move when the lookup found the field; the lookup's answer stands in
// GEN-COUNTERS-AREA and the field's name in REPORT-FIELD-NAME. Names are
// written as "FNAME-<field>..." forms (the hold-field word filled with the
// field's name, its parts joined by VKRKX as the data division names them),
// or, in name-register mode, through the registers A (F-class prefix and
// name) and B (E-class prefix and name).
#include "screens/reports/report_program.h"

namespace vrx {

using namespace reports;

namespace {
bool packedKind(char c) { return c == 'P' || c == 'Q' || c == 'U' || c == 'B' || c == 'S'; }
bool plainKind(char c) { return c == 'X' || c == '9'; }
}  // namespace

class VKS1A final : public ReportProgram {
 protected:
  void run() override {
    if (lk().ch(NAME_MODE_SW) == 'X')
      registerMode();
    else
      holdMode();
  }

 private:
  std::string ePrefix() const { return trimmed(lk().text(E_CLASS_PREFIX)); }
  std::string fieldName() const { return trimmed(lk().text(REPORT_FIELD_NAME)); }
  bool hasComponent(const Field& suffix) const { return !lk().blank(suffix); }

  // --- names through the hold-field word ---

  // The hold-field word takes the name of the field being printed: a
  // "HOLDF" left in the request named an item no program declares.
  void holdMode() {
    const std::string hold = fieldName();
    const char first = lk().ch(COMPONENT_1_EDIT);
    if (packedKind(first)) {
      request("M FNAME-" + hold, ePrefix());
      return;
    }
    if (hasComponent(COMPONENT_2_SUFFIX)) openTest("ISFNAME-" + hold, "M IT");
    if (!hasComponent(COMPONENT_1_SUFFIX)) {
      if (first == 'X') {
        request("M FNAME-" + hold, ePrefix());
        return;
      }
      openTest("INFNAME-" + hold, "M FNAME-" + hold);
      requestEnded("M FNAME-" + suffixed(hold, "-X"), ePrefix());
      return;
    }
    moveComponent(hold, COMPONENT_1_SUFFIX, COMPONENT_1_EDIT);
    if (hasComponent(COMPONENT_2_SUFFIX)) {
      moveComponent(hold, COMPONENT_2_SUFFIX, COMPONENT_2_EDIT);
      converted(trimmed(lk().text(H_CLASS_PREFIX)) + "-" + hold, hold, "-S1",
                !hasComponent(COMPONENT_3_SUFFIX));
    }
    if (hasComponent(COMPONENT_3_SUFFIX)) thirdComponent(hold);
  }

  // The test of a field that may hold no value: the request, then the move
  // of the field as it is and the ELSE, flushed.
  void openTest(std::string_view test, std::string_view thenMove) {
    request(test);
    pend(thenMove, ePrefix());
    pend("EL");
    flush();
    lk().clear(SENTENCE_END);
  }

  // [M | FNAME-<field>-<suffix> (-X for other classes) | E-class prefix].
  void moveComponent(const std::string& hold, const Field& suffix, const Field& edit) {
    lk().move(COMPONENT_EDIT_WORK, edit);
    request("M FNAME-" + componentName(hold, suffix, edit), ePrefix());
  }

  // VKWUX examines the component's target; when it asks for a converted
  // move, VKV1 writes it into the target's "-S1" or "-S2" form.
  bool converted(const std::string& target, const std::string& hold, std::string_view suffix,
                 bool last) {
    lk().set(OPERAND_2, target.substr(0, 40));
    lk().set(CONVERSION_TARGET, target.substr(0, 30));
    call("VKWUX         ");
    if (lk().blank(CONVERSION_SW)) {
      if (last) call("VKWXX         ");
      return false;
    }
    writeConversion(hold, suffix, last);
    return true;
  }

  // The converted move into the E-class separator field of the hold field.
  void writeConversion(const std::string& hold, std::string_view suffix, bool last) {
    const std::string conversion = str(CONVERSION_LITERAL);
    lk().set(BASE_NAME_BLOCK, conversion);
    lk().set(OPERAND_2, ePrefix() + "-" + suffixed(hold, suffix));
    lk().clear(SENTENCE_END);
    if (last) lk().set(SENTENCE_END, '.');
    call("VKV1          ");
    resetAfterSentence();
  }

  void resetAfterSentence() {
    const char end = lk().ch(SENTENCE_END);
    if (end != '.' && end != ';') return;
    lk().set(IF_NEST_LEVEL, "00");
    lk().set(ELSE_NEST_COUNT, "00");
    lk().set(INDENT_LEVEL, '2');
  }

  void thirdComponent(const std::string& hold) {
    const std::string name = "FNAME-" + componentName(hold, COMPONENT_3_SUFFIX, COMPONENT_3_EDIT);
    lk().move(COMPONENT_EDIT_WORK, COMPONENT_3_EDIT);
    if (lk().blank(CONVERSION_SW)) {
      requestEnded("M " + name, ePrefix());
      return;
    }
    request("M " + name, ePrefix());
    writeConversion(hold, "-S2", true);
  }

  // --- names through the registers ---

  void registers(const std::string& name) {
    lk().move(NAME_REG_PREFIX, F_CLASS_PREFIX);
    lk().set(NAME_REG_NAME, name.substr(0, 30));
    lk().move(NAME_REG_PREFIX_2, E_CLASS_PREFIX);
    lk().set(NAME_REG_NAME_2, name.substr(0, 30));
  }

  void registerMode() {
    const std::string name = fieldName();
    const char first = lk().ch(COMPONENT_1_EDIT);
    registers(name);
    if (packedKind(first)) {
      request("M A@@@@@", "B@@@@@");
      return;
    }
    if (hasComponent(COMPONENT_2_SUFFIX)) {
      request("ISA@@@@@");
      pend("M A@@@@@", "B@@@@@");
      pend("EL");
      flush();
      lk().clear(SENTENCE_END);
    }
    if (!hasComponent(COMPONENT_1_SUFFIX)) {
      if (first == 'X') {
        request("M A@@@@@", "B@@@@@");
        return;
      }
      request("INA@@@@@");
      pend("M A@@@@@", "B@@@@@");
      pend("EL");
      flush();
      registers(suffixed(name, "-X"));
      requestEnded("M A@@@@@", "B@@@@@");
      return;
    }
    registerComponent(name, COMPONENT_1_SUFFIX, COMPONENT_1_EDIT);
    if (hasComponent(COMPONENT_2_SUFFIX)) {
      registerComponent(name, COMPONENT_2_SUFFIX, COMPONENT_2_EDIT);
      registerConversion(name, "-S1", !hasComponent(COMPONENT_3_SUFFIX));
    }
    if (hasComponent(COMPONENT_3_SUFFIX)) {
      const bool wasConverted = !lk().blank(CONVERSION_SW);
      registers(componentName(name, COMPONENT_3_SUFFIX, COMPONENT_3_EDIT));
      lk().move(COMPONENT_EDIT_WORK, COMPONENT_3_EDIT);
      if (!wasConverted) {
        requestEnded("M A@@@@@", "B@@@@@");
        return;
      }
      request("M A@@@@@", "B@@@@@");
      registerTarget(suffixed(name, "-S2"));
      lk().set(BASE_NAME_BLOCK, str(CONVERSION_LITERAL));
      lk().set(OPERAND_2, "A@@@@@");
      lk().set(SENTENCE_END, '.');
      call("VKV1          ");
      resetAfterSentence();
    }
  }

  std::string componentName(const std::string& name, const Field& suffix, const Field& edit) {
    std::string tail = "-" + trimmed(lk().text(suffix));
    if (!plainKind(lk().ch(edit))) tail += "-X";
    return suffixed(name, tail);
  }

  void registerComponent(const std::string& name, const Field& suffix, const Field& edit) {
    lk().move(COMPONENT_EDIT_WORK, edit);
    registers(componentName(name, suffix, edit));
    request("M A@@@@@", "B@@@@@");
  }

  void registerTarget(const std::string& name) {
    lk().move(NAME_REG_PREFIX, H_CLASS_PREFIX);
    lk().set(NAME_REG_NAME, name.substr(0, 30));
  }

  void registerConversion(const std::string& name, std::string_view suffix, bool last) {
    registerTarget(name);
    lk().set(OPERAND_2, "A@@@@@");
    lk().set(CONVERSION_TARGET, "A@@@@@");
    call("VKWUX         ");
    if (lk().blank(CONVERSION_SW)) {
      if (last) call("VKWXX         ");
      return;
    }
    registerTarget(suffixed(name, suffix));
    lk().set(BASE_NAME_BLOCK, str(CONVERSION_LITERAL));
    lk().set(OPERAND_2, "A@@@@@");
    lk().clear(SENTENCE_END);
    if (last) lk().set(SENTENCE_END, '.');
    call("VKV1          ");
    resetAfterSentence();
  }
};

VRX_PROGRAM(VKS1A, VKS1A);

}  // namespace vrx
