// Fields of the common records that the driver's file steps (remarks
// block, SELECT, FD and SD entries, standard working storage, IDMS entries,
// report work areas) use and no catalogue names yet. Where a catalogue
// field lies on the same bytes, that name is used and this list only
// notes the other name (alias) in a comment.
//
// Aliases used by these steps:
//   RNAME_PREFIX        FILE-PREFIX
//   UNIT_DESCRIPTION    file description (left by VKRGX)
//   RECORD_FORMAT       RECORD-FORMAT-CODE
//   WSCPY_SW            P9 switch of the file inventory
//   PROGRAM_PREFIX_COPY MAP-FILE-NAME
//   SLOT_CODE           first six characters of the report's O1 text
//   PICTURE_CODE_WORK   the report's or table file's 8-character name
//   INCLUDE_OWNER_NAME  record name for VKT4B; COPY_MEMBER_NAME its member
//   MISC2_VALUE         database account word; MISC3_VALUE password word
//   RECORD_ITEM_COUNT   LAYOUT-COMMENT-COUNT; COMMENT_LINE its table
//   DISPLAY_SET_USED_SW the switch of LINK-kind and no-index VSAM files
//   JLKXX_CALL_COPY     the copy of YES-OPTION-1
//   W_QUALIFY_OFF_SW    the data-name qualification switch (also WS_BANNER_SW)
//   W_QUALIFY_NAME      item data name left by VKR9D
//   W_TEST_NAME         the prefix at OPERAND-AREA +0x54c
//   OUTPUT_MODE         check mode; MARKER_LINE_SW the assignment-line switch
//   SEQ_FILE_SW         the sequential-file switch VKR1 sets
//   DATE_EDIT_SW        DATE-FIELD-SW of the sort record items
//   SORT_CODE_LIST      the sort code group handed to SORT-FILE-SD
//   PARMDATA_SW         the switch of the site's initialisation paragraph
//   OPTION_LINE         the procedure-line image of the remarks block
//   RECORD_USE_TEXT     the copy of the file's JLJAB text
//   DB_CONNECTION_SW    DATABASES-ACCESSED-SW ("Y")
//   COMMENT_RECORD_TYPE DATABASE-ENTRY-CODE, "DM" or "DN" for VKWJXA
//   SCREEN_OBJECT_ENTRY the screen file entries
//   OBJECT_RECORD_NAME  the file's JLJAB text 23-27
//   DATA_WORD_DIGITS    the IMS region digits ("00" and the R9 digit)
//   ASSIGN_NAME         REPORT-CLASS
//   SELECT_NAME         the assign name (also the FD file name)
//   RECORD_QUALIFIER    the file's record name
//   PREFIX_TABLE_ENTRY  the file record entries: .entry(n, 15)
//   CONNECTION_COMMENT  the comment line being built
//   APPC_SW             the APPC program switch
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/linkage.h"
#include "common/records.h"
#include "common/records/field.h"

namespace vrx::driver {

inline constexpr Field text(Rec r, uint32_t off, uint32_t len) { return Field{r, off, len, Enc::Text}; }

// GEN-WORK-AREA
inline constexpr Field REPORT_SKIPPED_SW = text(Rec::GenWork, 0x0036, 1);     // "X": a report without SELECT
inline constexpr Field LINE_KIND_SUFFIX = text(Rec::GenWork, 0x072f, 2);      // "-H", "-F", "-A", "-P"
inline constexpr Field SCREEN_FILE_COUNT{Rec::GenWork, 0x0cbf, 2, Enc::Binary};
inline constexpr Field DD_NAME = text(Rec::GenWork, 0x2070, 8);
inline constexpr Field ALTERNATE_INDEX_WORD = text(Rec::GenWork, 0x2091, 6);  // "NO": VSAM file without one
inline constexpr Field MAP_HEAD_SW = text(Rec::GenWork, 0x20ee, 1);
inline constexpr Field NO_INDEX_VSAM_SW = text(Rec::GenWork, 0x23a6, 1);
inline constexpr Field REPORT_O2_TEXT = text(Rec::GenWork, 0x2489, 6);
inline constexpr Field ASSIGN_NAME_AREA = text(Rec::GenWork, 0x2684, 60);
inline constexpr Field FILE_RECORD_COUNT{Rec::GenWork, 0x97e1, 5, Enc::Digits};

// IO-REQUEST-AREA
inline constexpr Field GROUP_05_COUNT{Rec::IoRequest, 0x0045, 1, Enc::Digits};

// OPERAND-AREA
inline constexpr Field TABLE_FILE_ENTRY = text(Rec::Operand, 0x008a + 25, 25);  // entry n: .entry(n, 25)
inline constexpr Field TABLE_FILE_COUNT = TABLE_USAGE_COUNT;  // the table-usage list the driver fills
inline constexpr Field REPORT_COUNTER = text(Rec::Operand, 0x0450, 3);
inline constexpr Field COMMENT_TEXT_62 = text(Rec::Operand, 0x04c8, 62);       // inside FD_ENTRY_TEXT
inline constexpr Field NAME_CLASS_MARK = text(Rec::Operand, 0x080f, 1);
inline constexpr Field RECORD_COPY_MEMBER = text(Rec::Operand, 0x0837, 30);
inline constexpr Field RECORD_LENGTH_3 = text(Rec::Operand, 0x0855, 3);
inline constexpr Field ITEM_LENGTH_TEXT = text(Rec::Operand, 0x09b8, 3);      // after the class letter
inline constexpr Field RECORD_LENGTH_TEXT = text(Rec::Operand, 0x09b8, 5);
inline constexpr Field DELETE_CODE_SW = text(Rec::Operand, 0x0b78, 1);
inline constexpr Field FOOTING_COUNTER = text(Rec::Operand, 0x15ea, 3);
inline constexpr Field SECOND_TP_SW = text(Rec::Operand, 0x20a6, 1);          // set by VKR1
inline constexpr Field SCREEN_FILE_SW = text(Rec::Operand, 0x2212, 1);
inline constexpr Field TPS_FILE_SW = text(Rec::Operand, 0x2214, 1);
inline constexpr Field CICS_OWNER = text(Rec::Operand, 0x2217, 5);

// STATEMENT-AREA
inline constexpr Field REPORT_REMARKS_LINE = text(Rec::Statement, 0x0084, 62);
inline constexpr Field REMARKS_RULE_LINE = text(Rec::Statement, 0x00c2, 65);
inline constexpr Field DISPLAY_SET_REMARKS_LINE = text(Rec::Statement, 0x0103, 63);
inline constexpr Field FILE_REMARKS_LINE = text(Rec::Statement, 0x0142, 66);
inline constexpr Field COMMENT_BUILD_NAME = text(Rec::Statement, 0x0184, 8);
inline constexpr Field COMMENT_BUILD_DESCRIPTION = text(Rec::Statement, 0x018f, 60);
inline constexpr Field PROCEDURE_LINE_NAME = text(Rec::Statement, 0x022f, 40);  // inside OPTION_LINE
inline constexpr Field FILE_ACTIVE_NAME = text(Rec::Statement, 0x026b, 30);
inline constexpr Field LINE_RECORD_NAME = text(Rec::Statement, 0x02c5, 15);
inline constexpr Field FOOTING_RECORD_NAME = text(Rec::Statement, 0x02d4, 15);
inline constexpr Field SCHEMA_TEXT = text(Rec::Statement, 0x0bed, 60);
inline constexpr Field FILLER_ITEM_LINE = text(Rec::Statement, 0x1222, 57);
inline constexpr Field REPORT_CLASS_TEXT = text(Rec::Statement, 0x125b, 9);

// DATA-WORK-AREA
inline constexpr Field LABEL_STANDARD_TEXT = text(Rec::DataWork, 0x0055, 27);
inline constexpr Field LABEL_OMITTED_TEXT = text(Rec::DataWork, 0x0070, 26);

// NAME-TABLE-AREA
inline constexpr Field FROM_FIELD_SW = text(Rec::NameTable, 0x8c7b, 1);
inline constexpr Field ASSIGN_FIRST_NAME = text(Rec::NameTable, 0xd359, 8);
inline constexpr Field ASSIGN_SECOND_NAME = text(Rec::NameTable, 0xd362, 8);
inline constexpr Field ASSIGN_TEXT = text(Rec::NameTable, 0xd31d, 60);

// ACCESS-TABLE-AREA: the work entry's parts
inline constexpr uint32_t kAccessEntryWidth = 193;
inline constexpr long long kAccessTableLast = 199;
inline constexpr Field ACCESS_ENTRY_LONG_NAME = text(Rec::AccessTable, 0x07, 20);
inline constexpr Field ACCESS_ENTRY_RECORD_PREFIX = text(Rec::AccessTable, 0x1d, 5);
inline constexpr Field ACCESS_ENTRY_DD_NAME = text(Rec::AccessTable, 0x22, 8);
inline constexpr Field ACCESS_ENTRY_BLANK_10 = text(Rec::AccessTable, 0x2b, 10);
inline constexpr Field ACCESS_ENTRY_ZERO{Rec::AccessTable, 0x36, 2, Enc::Binary};
inline constexpr Field ACCESS_ENTRY_BLANK_8 = text(Rec::AccessTable, 0x39, 8);
inline constexpr Field ACCESS_ENTRY_FILE_KEY = text(Rec::AccessTable, 0x9d, 14);
inline constexpr Field ACCESS_ENTRY_CLASS_TEXT = text(Rec::AccessTable, 0xab, 20);
inline constexpr Field ACCESS_ENTRY_ORGANISATION = text(Rec::AccessTable, 0xbf, 2);

// The field holds one of the values (full width, blank padded).
template <typename Values>
bool oneOf(const GenLinkage& lk, const Field& f, const Values& values) {
  for (std::string_view v : values)
    if (lk.is(f, v)) return true;
  return false;
}
inline bool oneOf(const GenLinkage& lk, const Field& f, std::initializer_list<std::string_view> values) {
  return oneOf<std::initializer_list<std::string_view>>(lk, f, values);
}

}  // namespace vrx::driver
