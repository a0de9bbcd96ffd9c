// Fields of the common records that the driver's procedure steps (main
// line, statement loop, sort sections, end-of-job section and its closes)
// use and no catalogue names yet. Where a catalogue field, or one of the
// file steps' fields (driver/file_fields.h), lies on the same bytes, that
// name is used and only noted here:
//   GENERATION_MODE     STATEMENT-MODE-SW
//   LOOP_AUX_COUNT      DO-LEVEL (depth inside a skipped DO block)
//   LOOP_COUNT          DO-COUNT
//   LOOP_RESTATED_MARK  SKIP-BLOCK-SW ("XX": skip the rest of the DO block)
//   CURRENT_DO_CODE     LOOKAHEAD-STATEMENT-CODE
//   DESIGN_GROUP_TYPE   the sort line source
//   LOCATE_MODE_SW      LOC-MODE-SW
//   NEXT_STATEMENT_CODE NEXT-CODE
//   OPERAND_2           INCLUDE-LABEL; the record source of VKWKX and VKWLX
//   ABND1_VALUE..4      ABEND-PARM-1 .. ABEND-PARM-4
//   JLKXX_CALL_COPY     the copy of YES-OPTION-1
//   IDMS_RECORD_SW      IDMS-ABORT-CHECK-SW
//   COMMENT_STYLE       COMMENT-STYLE-DIGIT; COMMENT_LINE the comment text
//   HEADER_USING_SW     SQL-COMMIT-OFF-SW
//   PROGRAM_STYLE       PROGRAM-MODE-WORD
//   IMS_PROGRAM_KIND    CALL-MODE-WORD
//   NO_INDEX_VSAM_SW    PAGING-SW
//   PARMDATA_SW         SITE-CALL-SW
//   REPORT_SKIPPED_SW   REPORT-NO-SELECT-SW
//   SORT_CODE_LIST      the eight kinds of a sort group
//   SUFFIX_JOIN_AREA    the input-procedure line work field
//   TEXT_WORK           the action-code name VKRK4 encloses; ENCLOSE_PAIR
#pragma once

#include "common/records/field.h"

namespace vrx::driver {

// GEN-CONTROL-AREA
inline constexpr Field LIST_STATEMENTS_SW{Rec::GenControl, 0x001a, 1, Enc::Text};  // card column 15: "Y"

// IO-REQUEST-AREA
inline constexpr Field LOOKAHEAD_LEVEL{Rec::IoRequest, 0x03bb, 2, Enc::Digits};
inline constexpr Field STATEMENT_DO_COUNT{Rec::IoRequest, 0x03bf, 2,
                                          Enc::Digits};  // DO-COUNT at the look-ahead
inline constexpr Field STATEMENT_SKIP_SW{Rec::IoRequest, 0x03d3, 2,
                                         Enc::Text};  // SKIP-BLOCK-SW at the look-ahead

// OPERAND-AREA
inline constexpr Field INCLUDE_STACK{Rec::Operand, 0x08ba, 140, Enc::Text};   // ten RT record keys of 14
inline constexpr Field INCLUDE_DEPTH{Rec::Operand, 0x0946, 5, Enc::Digits};   // right after the stack
inline constexpr Field SITE_SECTION_SKIP_SW{Rec::Operand, 0x22f8, 1, Enc::Text};

// GEN-WORK-AREA
inline constexpr Field REPORT_LOOP_SW{Rec::GenWork, 0x0000, 1, Enc::Text};
inline constexpr Field REPORT_CLOSE_DONE_SW{Rec::GenWork, 0x0037, 1, Enc::Text};
inline constexpr Field REPORT_PREFIX{Rec::GenWork, 0x0038, 5, Enc::Text};
inline constexpr Field TABLE_USED_SW{Rec::GenWork, 0x20a3, 9, Enc::Text};  // tables B .. J
inline constexpr Field SORT_PREFIX{Rec::GenWork, 0x242a, 5, Enc::Text};
inline constexpr Field SORT_FILE_PREFIX{Rec::GenWork, 0x2600, 5, Enc::Text};

// STATEMENT-AREA
inline constexpr Field INPUT_LINE_NAME{Rec::Statement, 0x0c47, 30, Enc::Text};  // SUFFIX_JOIN_AREA 31-60
inline constexpr Field PARAGRAPH_NUMBER{Rec::Statement, 0x0cdd, 3, Enc::Digits};
inline constexpr Field EXIT_TARGET{Rec::Statement, 0x0ce1, 4, Enc::Text};            // "EXIT" or a number
inline constexpr Field EXIT_TARGET_NUMBER_SW{Rec::Statement, 0x0ce5, 1, Enc::Text};  // "X": a number
inline constexpr Field FIRST_GO_WRITTEN_SW{Rec::Statement, 0x0ce6, 1,
                                           Enc::Text};  // blank until the first GO TO

// NAME-TABLE-AREA
inline constexpr Field IDMS_MOVE_SW{Rec::NameTable, 0x8910, 1, Enc::Text};  // "X": COPY IDMS IDMSMOVE

}  // namespace vrx::driver
