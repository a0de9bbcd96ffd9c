// Stored options and control cards: the JLJAT option records under XA010
// and the control cards after the first go to VKB1SET; the first card names
// the program and may ask for debugging. The option texts are then
// normalised so that the generators can copy them into COBOL as they stand.
// Also the R8 name table of DL/I programs.
#include "build_stamp.h"
#include "common/records.h"
#include "driver/vrxag.h"
#include "platform/clock/clock.h"

namespace vrx {

namespace {

// Last non-blank position (0-based) among the first `upTo`, or npos.
std::size_t lastNonBlank(std::string_view s, std::size_t upTo) {
  for (std::size_t i = std::min(upTo, s.size()); i > 0; --i)
    if (s[i - 1] != ' ') return i - 1;
  return std::string_view::npos;
}

}  // namespace

void GenerationRun::optionsAndControlCards() {
  applyStoredOptions();
  readControlCards();
  normaliseOptions();
  setRunDateAndTime();
  checkProgramName();
}

void GenerationRun::applyStoredOptions() {
  setDesignKey(JLGAT_KEY, '1', "XA010", "A3");
  lk().set(JLGAT_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAT");
    lk().set(JLGAT_START_SW, 'N');
    if (!lk().blank(JLGAT_FOUND_SW)) break;
    lk().set(CONTROL_CARD, lk().text(JLGAT_TEXT).substr(0, 66));
    // Z options are the front end's own.
    if (lk().ch(CONTROL_CARD) == 'Z') continue;
    callProgram("VKB1SET");
  }
  lk().clear(JLGAT_KEY.part(2, 8));
}

void GenerationRun::readControlCards() {
  call("VKIO    RJLLXX");
  if (lk().is(JLLXX_EOF, "E ")) {
    display("NO CONTROL CARD");
    endRun();
  }
  for (std::string_view word : {"DEBUG1 ", "DEBUG2 ", "DEBUG3 ", "DEBUG4 "})
    if (lk().is(DEBUG_WORD, word)) lk().set(DEBUG_SWITCH, 'X');
  lk().set(GENERATOR_STAMP, std::string_view(kBuildStamp).substr(0, 20));
  lk().set(FIRST_CARD_SAVE, lk().text(CONTROL_CARD));
  for (;;) {
    call("VKIO    RJLLXX");
    if (lk().is(JLLXX_EOF, "E ")) {
      lk().set(CONTROL_CARD, lk().text(FIRST_CARD_SAVE).substr(0, CONTROL_CARD.len));
      return;
    }
    if (lk().ch(CONTROL_CARD) == '*') continue;
    callProgram("VKB1SET");
  }
}

// ENSURE-PERIOD: a period after the last non-blank character among the
// first 40, unless there is one; a field whose every character is used
// keeps no period.
void GenerationRun::ensurePeriod(const Field& f, std::size_t upTo) {
  std::string work = padded(lk().text(f), TEXT_WORK.len);
  const std::size_t last = lastNonBlank(work, upTo);
  if (last != std::string::npos && work[last] != '.') work[last + 1] = '.';
  lk().set(TEXT_WORK, work);
  lk().set(f, std::string_view(work).substr(0, f.len));
}

void GenerationRun::normaliseOptions() {
  for (const Field& f : {SOURCE_COMPUTER_OPTION, OBJECT_COMPUTER_OPTION, COMPUTER_OPTION, DIALECT_OPTION,
                         SYSTEM_OPTION, TP_MONITOR_OPTION, DATABASE_OPTION})
    ensurePeriod(f);

  for (std::string_view dli : {"DLI.", "DL/1.", "DL/I."})
    if (lk().is(DATABASE_OPTION, dli)) lk().set(DATABASE_OPTION, "DL1.");
  if (lk().is(DATABASE_OPTION, "HLPI.") || lk().is(DATABASE_OPTION, "HLPIDB2.") ||
      lk().is(DATABASE_OPTION_COPY, "HLPIDB2.") || lk().is(TP_MONITOR_OPTION, "IMS."))
    loadR8NameTable();
  lk().move(DATABASE_OPTION_COPY, DATABASE_OPTION);

  for (const Field& f : {INSTALLATION_OPTION, SITE_OPTION, ONLINE_OPTION}) ensurePeriod(f);
  if (!lk().is(PERIOD_OPTION, "PER")) lk().clear(PERIOD_OPTION);
  if (!lk().blank(OPTION_TEXT_2)) ensurePeriod(OPTION_TEXT_2);

  for (const Field& f : {OPTION_DIGIT_1, OPTION_DIGIT_2, OPTION_NUMBER_1, OPTION_NUMBER_2, OPTION_DIGIT_3,
                         OPTION_NUMBER_3, YES_OPTION_1, OPTION_FLAG_1, YES_OPTION_2, OPTION_TEXT_1}) {
    for (char& c : lk().bytes(f))
      if (c == '.') c = ' ';
  }
  struct NumericDefault {
    Field field;
    std::string_view value;
  };
  static constexpr NumericDefault kNumeric[] = {{OPTION_DIGIT_1, "0"},
                                                {OPTION_DIGIT_2, "0"},
                                                {OPTION_NUMBER_1, "04"},
                                                {OPTION_NUMBER_2, "00"},
                                                {OPTION_NUMBER_3, "055"}};
  for (const auto& [field, value] : kNumeric)
    if (!allDigits(lk().text(field))) lk().set(field, value);

  for (char& c : lk().bytes(ASTERISK_LINE)) c = '*';
  if (!lk().is(YES_OPTION_1, "Y") || lk().is(TP_MONITOR_OPTION, "ISPF.")) lk().set(YES_OPTION_1, 'N');
  if (!lk().is(YES_OPTION_2, "Y")) lk().set(YES_OPTION_2, 'N');
  for (std::string_view os : {"MVS.", "VS1.", "CMS.", "VM.", "MFT.", "MVS/XA."})
    if (lk().is(SYSTEM_OPTION, os)) lk().set(SYSTEM_OPTION, "OS.");
  lk().move(JLKXX_CALL_COPY, YES_OPTION_1);
}

// The run's date and time; the time text takes the hours, minutes and
// seconds (hh.mm.ss).
void GenerationRun::setRunDateAndTime() {
  const clock::Moment m = clock::now();
  lk().setNum(RUN_DATE, (m.year % 100) * 10000LL + m.month * 100 + m.day);
  lk().setNum(RUN_TIME, m.hour * 1000000LL + m.minute * 10000 + m.second * 100 + m.hundredths);
  const Area text = lk().bytes(RUN_TIME_TEXT);
  putDigits(text.subspan(0, 2), m.hour);
  putDigits(text.subspan(3, 2), m.minute);
  putDigits(text.subspan(6, 2), m.second);
}

void GenerationRun::checkProgramName() {
  lk().set(GEN_PROGRAM_NAME, lk().text(CONTROL_CARD.part(16, 5)));
  if (lk().text(GEN_PROGRAM_NAME)[2] == 'X') return;
  display("INVALID PROGRAM ON SYSTEM CONTROL - PROCESSING ENDED");
  // The reason, for the designer.
  const std::string name(trimRight(lk().text(GEN_PROGRAM_NAME)));
  if (lk().ch(CONTROL_CARD) == '*' || name.empty())
    display("THE FIRST CONTROL CARD NAMES NO PROGRAM IN COLUMNS 16-20");
  else
    display("PROGRAM NAME " + name + " HAS NO X AS ITS THIRD CHARACTER");
  endOfJob();
}

// The five-character names of the program's R8 records, in sequence order.
// The table has room for twenty; a design with more is told so on the
// print file and the run goes on with the first twenty.
void GenerationRun::loadR8NameTable() {
  lk().setNum(R8_NAME_COUNT, 0);
  lk().set(JLGAD_START_SW, '1');
  for (;;) {
    setDesignKey(JLGAD_KEY, 'M', lk().text(CONTROL_CARD.part(16, 5)), "R8");
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) return;
    const long long count = lk().num(R8_NAME_COUNT);
    if (count == kR8Capacity) {
      display("R8 NAME TABLE FULL - ONLY THE FIRST 20 R8 NAMES ARE USED");
      return;
    }
    lk().setNum(R8_NAME_COUNT, count + 1);
    lk().set(R8_NAME_ENTRY.entry(static_cast<uint32_t>(count + 1), 5), lk().text(JLGAD_TEXT).substr(0, 5));
  }
}

}  // namespace vrx
