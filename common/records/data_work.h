// DATA-WORK-AREA (record 9): data-structure work record.
#pragma once
#include "common/records/field.h"

namespace vrx {
#define F(name, off, len, enc) inline constexpr Field name{Rec::DataWork, off, len, Enc::enc};

F(CLAUSE_WORK,     0x0000, 17, Text)      // design line positions 48-64: clause code and text
F(RECORD_NAME_WORK, 0x0011, 20, Text)         // text 1-20 of the access object's "R2" record
F(RUN_DATE,         0x0025,  6, Digits)  // YYMMDD
F(RUN_TIME,         0x002b,  8, Digits)  // HHMMSS and hundredths
F(CLOSED_FILE_COUNT, 0x004c, 9, Text)    // records read when JLJAB/JLJUX closed at end, zero-suppressed
F(DATABASES_TITLE,  0x00da, 30, Text)    // banner title, initial value
F(WORKING_STORAGE_TITLE,0x00f8, 40, Text)// banner title, initial value
F(ID_DIVISION_LINE, 0x0120, 24, Text)    // "IDENTIFICATION DIVISION."
F(PROGRAM_ID_LINE,  0x0138, 30, Text)    // "PROGRAM-ID. %."
F(ENVIRONMENT_TEXT, 0x0156, 30, Text)    // "ENVIRONMENT DIVISION."
F(CONFIGURATION_TEXT,0x0174, 30, Text)   // "CONFIGURATION SECTION."
F(SOURCE_COMPUTER_TEXT,0x0192, 30, Text) // "SOURCE-COMPUTER.   %"
F(OBJECT_COMPUTER_TEXT,0x01b0, 30, Text) // "OBJECT-COMPUTER.   %"
F(SPECIAL_NAMES_TEXT,0x01ce, 37, Text)   // "SPECIAL-NAMES.     C01 IS PAGE-HEAD. "
F(AUTHOR_LINE,      0x0264, 21, Text)    // "AUTHOR.             %"
F(INSTALLATION_LINE, 0x0279, 21, Text)   // "INSTALLATION.       %"
F(DATE_WRITTEN_LINE, 0x028e, 28, Text)   // "DATE-WRITTEN.       %."
F(HEADER_ASTERISK_LINE,0x02aa, 40, Text) // 40 asterisks after the identification header; alias ASTERISK-LINE (record 9)

// Get/put (VKS5)
F(COLOUR_INITIAL_VALUE,0x030a, 4, Text)  // initial colour value of an ISPF field

#undef F
}  // namespace vrx
