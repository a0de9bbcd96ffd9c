/*
 * Collects the value lines of a string statement: stringValues marks the reading position, takes
 * lines from the stored block or the program source until a coded line or the end, then returns to
 * the mark.
 */
#include "translate/shared/string_values.h"

#include <string>
#include <vector>

#include "common/records.h"

namespace vrx::shared {

std::vector<std::string> stringValues(StatementHost& host) {
  const GenLinkage& r = host.records();
  const bool block = r.is(RECORD_SOURCE_CODE, "T");  // alias STATEMENT-SOURCE
  const Field text = block ? JLGAT_TEXT : JLGAD_TEXT;
  const Field endSw = block ? JLGAT_FOUND_SW : JLGAD_FOUND_SW;
  std::vector<std::string> values;
  host.callByName("VKV0B         ");
  // Bounded by the lines of the statement source.
  for (long lines = 0; lines < 100000; ++lines) {
    host.callByName("VKV0C         ");
    if (!r.blank(endSw) || (!block && r.is(JLGAD_RESULT, "E ")) || !r.blank(text.part(1, 2))) break;
    std::string value(trimRight(r.text(text.part(3, 30))));
    // The marks go around the value: "@AB" comes back as "!@AB!".
    if (!value.empty() && (value[0] == '@' || value[0] == '+' || value[0] == '-'))
      value = ("!" + value + "!").substr(0, 30);
    // A line blank in columns 3-32 still adds an empty value.
    values.push_back(value);
  }
  host.callByName("VKV0D         ");
  return values;
}

}  // namespace vrx::shared
