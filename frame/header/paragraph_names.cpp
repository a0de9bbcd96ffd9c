// VKR1's standard paragraph names: the paragraphs every program of its kind
// has, and the sort, input, output, get, put and report paragraphs of its
// sorts, each entered in VKRSX's paragraph table with the paragraph that
// performs it. A parent or suffix not given stays as the entry before (or
// the caller) left it.
#include "frame/header/vkr1.h"

namespace vrx {

void VKR1::registerParagraph(std::string_view name, std::optional<std::string_view> parent,
                             std::optional<std::string_view> suffix) {
  lk().set(BASE_NAME_BLOCK, name);  // RECORD-NAME
  lk().clear(OPERAND_SLOT_1);
  if (parent) lk().set(PARA_PARENT, *parent);
  if (suffix) lk().set(PARA_SUFFIX, *suffix);
  call("VKRSX");
}

std::string VKR1::filled(std::string_view templateLine, std::string_view operand) {
  lk().set(TEMPLATE_LINE, templateLine);
  lk().set(OPERAND_SLOT_1, operand);
  call("VKRK5");
  return std::string(lk().text(TEMPLATE_LINE).substr(0, PARA_PARENT.len));
}

void VKR1::standardParagraphNames() {
  constexpr std::nullopt_t asLeft = std::nullopt;
  const bool online = lk().ch(TP_PROGRAM_SW) == 'X';  // ONLINE-PROGRAM-SW
  if (!lk().blank(OPTION_TEXT_1))                     // ABEND-SECTION-OPTION
    registerParagraph(lk().text(OPTION_TEXT_1), "Z1-EOJ", "010");
  if (online && lk().is(TP_MONITOR_OPTION, "CICS.")) {
    registerParagraph("X9-DATE", "B0-OVERHEAD", "010");
    registerParagraph("X1-DISPLAY", asLeft, asLeft);
  }
  if (online) {
    registerParagraph("M1-MAINLINE", asLeft, asLeft);
    registerParagraph("Z1-EOJ", asLeft, asLeft);
    registerParagraph("B0-OVERHEAD", "ENTRY POINT", "");
  }
  if (siteIs(frame::SiteSetting::Value1) && lk().ch(PARMDATA_SW) == 'X')
    registerParagraph("P200-INIT-CONTROL", "B0-OVERHEAD", "010");
  if (!online) {
    registerParagraph("B0-INITIALIZE", "B0-OVERHEAD", "010");
    registerParagraph("B0-OVERHEAD", "ENTRY POINT", "");
    registerParagraph("M1-MAINLINE", "B0-INITIALIZE", "010");
  }
  if (!lk().blank(INITIAL_GET_NAME)) registerParagraph("G-GET-INIXY", asLeft, asLeft);
  registerParagraph("Z1-EOJ", asLeft, asLeft);

  for (std::string_view codes :
       {"H2H3H4H5H6H7H8H9", "HBHCHDHEHFHGHHHI", "HKHLHMHNHOHPHQHR", "HSHTHUHVHWHXHYHZ"})
    sortParagraphs(codes);
}

// One sort: its record (the first code) names the sort; the next four
// codes are its input, get, output and put records.
void VKR1::sortParagraphs(std::string_view codes) {
  lk().set(SORT_CODE_LIST, codes);
  const std::string list(lk().text(SORT_CODE_LIST));
  auto code = [&list](int n) { return std::string_view(list).substr(2 * (n - 1), 2); };
  if (!readOption(code(1))) return;

  lk().set(PARA_SUFFIX, "010");
  lk().set(TEMPLATE_LINE, "Y-SORT-#####");
  lk().set(OPERAND_SLOT_1, optionText(1, 66));
  lk().set(PARA_PARENT, "M1-MAINLINE");
  call("VKRSX");
  lk().set(PROGRAM_PREFIX_COPY, optionText(1, 5));  // MESSAGE-BLOCK-CODE: the sort code
  const std::string sort(lk().text(PROGRAM_PREFIX_COPY));
  lk().set(PARA_PARENT, lk().text(BASE_NAME_BLOCK).substr(0, PARA_PARENT.len));
  for (std::string_view procedure : {"Y1-INPUT-#####", "Y2-OUTPUT-#####"}) {
    lk().set(TEMPLATE_LINE, procedure);
    lk().set(OPERAND_SLOT_1, sort);
    call("VKRSX");
  }

  // Input and output records, under their procedures.
  for (const auto& [kind, procedure] :
       {std::pair{code(2), "Y1-INPUT-#####"}, std::pair{code(4), "Y2-OUTPUT-#####"}})
    forEachRecord(kind, [&, procedure = std::string_view(procedure)] {
      const std::string record(optionText(1, 45));
      lk().set(PARA_PARENT, filled(procedure, sort));
      lk().set(BASE_NAME_BLOCK, record);
      call("VKRSX");
    });
  forEachRecord(code(3), [&] {
    const std::string record(optionText(1, 66));
    lk().set(PARA_PARENT, filled("Y1-INPUT-#####", sort));
    lk().set(TEMPLATE_LINE, "G-GET-#####");
    lk().set(OPERAND_SLOT_1, record);
    call("VKRSX");
  });
  // A put record's paragraph is performed by the output procedure and by
  // its report paragraph.
  forEachRecord(code(5), [&] {
    const std::string record(optionText(1, 66));
    lk().set(PARA_PARENT, filled("Y2-OUTPUT-#####", sort));
    lk().set(TEMPLATE_LINE, "G-PUT-#####");
    lk().set(OPERAND_SLOT_1, record);
    call("VKRSX");
    lk().set(PARA_PARENT, filled("H-REPORT-#####", record));
    call("VKRSX");
  });
}

}  // namespace vrx
