// Settings of the generator that depend on the installation, read from the
// environment at each use:
//   VRX_SITE_SEQ_DEVICE      SEQ-DEVICE-SITE: at this site SEQSC and SEQNC
//                            files are assigned as SEQ, and the site's
//                            initialisation paragraph is listed
//   VRX_SITE_REPORT_SKIP     REPORT-SKIP-SITE: reports get no SELECT or FD
//   VRX_SITE_SHORT_PRINT     SHORT-PRINT-SITE: short print records
//   VRX_SITE_INIT_PARAGRAPH  SITE-INIT-PARAGRAPH: that paragraph's name
//   VRX_DEFAULT_PASSWORD     DEFAULT-PASSWORD-WORD: the database password
//                            word when the design names none
//   VRX_SITE_SORT_OWN_CODE   SORT-OWN-CODE-SITE: the sort sections take
//                            the program's own SORT1 .. SORT4 sections
//   VRX_SITE_REPORT_SKIP_STATEMENT_1 .. _4
//                            the four statements the end-of-job section
//                            of the REPORT-SKIP-SITE gets (64 characters)
// A site value that is not set, is blank or is longer than 30 characters
// equals no SITE-OPTION, so with none set no site branch applies.
#pragma once

#include <string>

#include "common/linkage.h"

namespace vrx::driver {

enum class Site { SeqDevice, ReportSkip, ShortPrint, SortOwnCode };

// SITE-OPTION equals the site's value on its full 30 characters.
bool siteIs(const GenLinkage& lk, Site site);
// The same in two steps, for a walk that asks it of every statement: the
// site's value (empty when not set, blank or too long), read once, and the
// test of SITE-OPTION against it.
std::string siteValue(Site site);
bool siteValueIs(const GenLinkage& lk, std::string_view value);
// The paragraph name (at most 40 characters; blank when not set).
std::string siteInitParagraph();
// The password word (at most 30 characters; blank when not set or longer).
std::string defaultPassword();
// Site statement n (1-4) of the REPORT-SKIP-SITE's end of job (at most 64
// characters; blank when not set or longer).
std::string siteStatement(int n);

}  // namespace vrx::driver
