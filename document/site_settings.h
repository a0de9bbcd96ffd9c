// Installation settings of the documentation generator, read from the
// environment at each use:
//   VRX_DOC_TIME_REPORT_SITE  the installation name (at most 12 characters)
//                             at which the time entries of every task start
//                             on a page of their own under "TIME REPORTING"
//   VRX_DOC_SITE_TASK         the task (at most 5 characters) whose hours are
//                             only counted for its form, not reported
//   VRX_DOC_PERSON_NAMES      the person codes of the time report and their
//                             names: "CC=NAME;CC=NAME" (13 entries of a
//                             2-character code and at most 17 characters)
//   VRX_DOC_BUDGET_HOURS      the site task's budget of hours (3 digits, 960
//                             when not set)
//   VRX_DOC_MAP_AREA_SITE     the installation name at which the program form
//                             shows the MAP AREA field
// A setting that is not set, is blank or is too long matches nothing.
#pragma once

#include <string>
#include <string_view>

namespace vrx::document {

// The setting's value, or empty when it is not set, blank or longer than
// `width`.
std::string docSetting(const char* name, std::size_t width);
// The person's name of the time report; empty when the code is not listed.
std::string personName(std::string_view code);

}  // namespace vrx::document
