// The statement translator's catalogue: template lines, composed
// statements and keyword literals, as constants.
#pragma once

#include <string_view>

namespace vrx::vkt9 {

// Scope terminators owed at a paragraph close.
inline constexpr std::string_view kEndString = "END-STRING.";
inline constexpr std::string_view kEndUnstring = "END-UNSTRING.";
inline constexpr std::string_view kEndCall = "END-CALL.";
// Value of the dialect option, period included, that constructEnds() compares with DIALECT_OPTION;
// it is not a line to write. Under any other dialect an open STRING or UNSTRING gets no END- line,
// at most a bare period.
inline constexpr std::string_view kCobolTwo = "COBOL-II.";

// Scope terminators the main line writes before a statement.
inline constexpr std::string_view kEndCallOpen = "END-CALL";
// Keeps the sentence open. constructEnds() writes it when the look-ahead finds no sentence end,
// and also when it finds one but the statement in hand is "EE", because END-EVALUATE then takes
// the period.
inline constexpr std::string_view kEndStringOpen = "END-STRING";
// Chosen when no sentence end was found and the UNSTRING stands in an EVALUATE, a WHEN or a
// condition of depth 1 or more. At depth 00 outside them the form with the period is written
// instead.
inline constexpr std::string_view kEndUnstringOpen = "END-UNSTRING";
inline constexpr std::string_view kPeriod = ".";

// END-PERFORM, END-IF and NEXT SENTENCE.
inline constexpr std::string_view kEndPerform = "END-PERFORM";
inline constexpr std::string_view kEndPerformPeriod = "END-PERFORM.";
inline constexpr std::string_view kEndIf = "END-IF";
// A COBOL period ends every open scope, not just the innermost IF, so this form fits only where
// the whole sentence ends.
inline constexpr std::string_view kEndIfPeriod = "END-IF.";
// NEXT SENTENCE goes on after the next period, not after the next END-IF, so a period moved in the
// generated text changes where control lands. CONTINUE does nothing and has no such effect.
inline constexpr std::string_view kNextSentenceLine = "NEXT SENTENCE";
inline constexpr std::string_view kNextSentencePeriod = "NEXT SENTENCE.";

// Targets of the loop jumps.
inline constexpr std::string_view kJumpEnd = "END";
inline constexpr std::string_view kJumpStart = "START";

// Figurative constants and the quoted one-character literal.
inline constexpr std::string_view kQuotedCharacter = "!#!";
inline constexpr std::string_view kFigSpaces = "SPACES";
inline constexpr std::string_view kFigZeros = "ZEROS";
inline constexpr std::string_view kFigQuotes = "QUOTES";
inline constexpr std::string_view kFigHighValues = "HIGH-VALUES";
inline constexpr std::string_view kFigLowValues = "LOW-VALUES";
inline constexpr std::string_view kQuotedE = "!E !";
inline constexpr std::string_view kEqual = "=";
// Padded to six characters, the same width as kCicsMonitor; the period is part of the value.
inline constexpr std::string_view kImsMonitor = "IMS.  ";

// Short forms.
inline constexpr std::string_view kEqualSpace = "= ";
// Exclamation marks stand for the quotes of the generated literal, giving SPACE OR "$".
// spaceOrDollar() puts this into PREPARED_OPERAND_3, with "= " in OPERAND_2.
inline constexpr std::string_view kSpaceOrDollar = "SPACE OR !$!";
inline constexpr std::string_view kHighlight = "H?";

// Paragraph and section lines.
inline constexpr std::string_view kExitParagraph = "%-EXIT. EXIT.";
inline constexpr std::string_view kSectionHeader = "% SECTION.";
// The number after SECTION is COBOL's segment number; 50 is the lowest of the independent
// segments.
inline constexpr std::string_view kNumberedSectionHeader = "% SECTION 50.";
inline constexpr std::string_view kUpdateLibrary = "UPDATELIB";
inline constexpr std::string_view kFirstParagraph = "010";
inline constexpr std::string_view kForcedError = "FORCED COBOL ERROR";
inline constexpr std::string_view kMissingEnddo = "MISSING ENDDO OR ENDFOR";
inline constexpr std::string_view kCheckSyntax = "CHECK TARVO SYNTAX";
inline constexpr std::string_view kVerbs = " VERBS - ";
inline constexpr std::string_view kApproxBytes = " APPROX. BYTES";

// One-line statements of the verb hand-over.
inline constexpr std::string_view kOn = "ON %";
inline constexpr std::string_view kSetTrue = "SET % TO TRUE";
inline constexpr std::string_view kSetTruePeriod = "SET % TO TRUE.";
inline constexpr std::string_view kContinue = "CONTINUE";

// Section-start status check.
inline constexpr std::string_view kStatusSuffix = "-STATUS";
inline constexpr std::string_view kNotEqual = "NE";
inline constexpr std::string_view kSpaces = "SPACES";
inline constexpr std::string_view kExit = "EXIT";

// Statements the loop generator composes.
inline constexpr std::string_view kLoopStart = "PG110";
// Statement code in characters 1-2, operand from character 3. MS is the code updateIfPresent()
// composes to move SPACES, so this line blanks WNAME-4-SW.
inline constexpr std::string_view kSetLoopSwitch = "MSWNAME-4-SW";
inline constexpr std::string_view kClearLoopSwitch = "MXWNAME-4-SW";
inline constexpr std::string_view kTestLoopSwitch = "IXWNAME-4-SW";
inline constexpr std::string_view kCaseOfSelector = "M1WNAME-CASE-OF-SELECTOR";
inline constexpr std::string_view kNextSentence = "PS";
inline constexpr std::string_view kExitJump = "XT";
// Repeats the 110 of kLoopStart; change the two together.
inline constexpr std::string_view kCountedLoopEnd = "GO110";
inline constexpr std::string_view kConditionLoopEnd = "GO010";
inline constexpr std::string_view kDefaultLimit = "WNAME-SUB1";
inline constexpr std::string_view kDefaultStep = "+1";
inline constexpr std::string_view kBelowZero = "LTWNAME-ZERO";
inline constexpr std::string_view kAboveZero = "GTWNAME-ZERO";
inline constexpr std::string_view kNestedLoop = "DO%-?";

// EVALUATE, WHEN and END-EVALUATE.
inline constexpr std::string_view kEvaluate = "EVALUATE %";
inline constexpr std::string_view kEvaluateTwo = "EVALUATE % ?";
inline constexpr std::string_view kEvaluateThree = "EVALUATE % ? ?";
// Nine blanks, the length of "EVALUATE ", so a continued subject lines up under the first one.
inline constexpr std::string_view kSubjectLine = "         %";
inline constexpr std::string_view kSubjectLineTwo = "         % ?";
inline constexpr std::string_view kSubjectLineThree = "         % ? ?";
inline constexpr std::string_view kSubjectAlso = "         ALSO %";
inline constexpr std::string_view kWhen = "WHEN %";
inline constexpr std::string_view kWhenTwo = "WHEN % ?";
inline constexpr std::string_view kWhenLine = " %";
inline constexpr std::string_view kWhenLineTwo = " % ?";
// Needs an EVALUATE of two subjects, as ALSO pairs objects with subjects by position: the first
// must be false, and ANY accepts whatever the second holds.
inline constexpr std::string_view kWhenEnter = "WHEN FALSE ALSO ANY";
// The ENTER key takes no operand slot of its own, so the text that follows it uses % and not ?.
inline constexpr std::string_view kWhenEnterTwo = "WHEN FALSE ALSO ANY %";
// The key goes between quotes: with 05 in the slot the line reads WHEN TRUE ALSO "05".
inline constexpr std::string_view kWhenPfKey = "WHEN TRUE ALSO !%!";
inline constexpr std::string_view kWhenPfKeyTwo = "WHEN TRUE ALSO !%! ?";
inline constexpr std::string_view kKeyLine = "%";
inline constexpr std::string_view kKeyLineTwo = "% ?";
inline constexpr std::string_view kEnterLine = "FALSE ALSO ANY";
inline constexpr std::string_view kEnterLineTwo = "FALSE ALSO ANY %";
inline constexpr std::string_view kPfKeyLine = "TRUE ALSO !%!";
inline constexpr std::string_view kPfKeyLineTwo = "TRUE ALSO !%! ?";
// Same text as kKeyLineTwo; only the ENTER and PF key forms change when the key is the second
// operand.
inline constexpr std::string_view kKeyLineSecond = "% ?";
inline constexpr std::string_view kEnterLineSecond = "% FALSE ALSO ANY";
// Here the first operand is written ahead and the second is the quoted key, the reverse of
// kPfKeyLineTwo.
inline constexpr std::string_view kPfKeyLineSecond = "% TRUE ALSO !?!";
inline constexpr std::string_view kEndEvaluate = "END-EVALUATE";
inline constexpr std::string_view kEndEvaluatePeriod = "END-EVALUATE.";
inline constexpr std::string_view kPfKeyWord = "PFKEY";
// CICS field of the EXEC interface block that holds the attention key last pressed; DFHCLEAR and
// DFHENTER are the CICS names for values of it.
inline constexpr std::string_view kAttentionId = "EIBAID";
inline constexpr std::string_view kPfKeyDelimiter = "-NSA-PFK-DELIM";
inline constexpr std::string_view kPfKeyNumber = "-NSA-PFK-NO";
inline constexpr std::string_view kPfKeyMark = "'|?'";
inline constexpr std::string_view kClearKey = "DFHCLEAR";
inline constexpr std::string_view kEnterKey = "DFHENTER";
inline constexpr std::string_view kCicsMonitor = "CICS. ";
inline constexpr std::string_view kImsKeyError = "CLEAR OR PA KEY CODED IN IMS PROGRAM";
inline constexpr std::string_view kCheckEvaluate = "CHECK EVALUATE SYNTAX";

// STRING and UNSTRING.
inline constexpr std::string_view kString = "STRING %";
// putPhrase() takes the "Two" form when STATEMENT_OPERAND_2 is not blank, otherwise the form with
// % alone.
inline constexpr std::string_view kStringTwo = "STRING % ?";
inline constexpr std::string_view kUnstring = "UNSTRING %";
inline constexpr std::string_view kUnstringTwo = "UNSTRING % ?";
inline constexpr std::string_view kPhrase = "    %";
// Continuation lines of STRING and UNSTRING share this. Operands DELIMITED and SPACE give "
// DELIMITED BY SPACE", the keyword being completed before the slots are filled.
inline constexpr std::string_view kPhraseTwo = "    % ?";
inline constexpr std::string_view kPhrasePeriod = "    %.";
inline constexpr std::string_view kPhraseTwoPeriod = "    % ?.";

// INITIALIZE and SET.
inline constexpr std::string_view kInitialize = "INITIALIZE %";
inline constexpr std::string_view kInitializePeriod = "INITIALIZE %.";
inline constexpr std::string_view kInitializeTwo = "INITIALIZE % ?";
inline constexpr std::string_view kSet = "SET %";
inline constexpr std::string_view kSetPeriod = "SET %.";
inline constexpr std::string_view kSetTwo = "SET % ?";
inline constexpr std::string_view kAddressOf = "ADDRESS OF";

// DISPLAY and STOP; leading blanks to zeros.
inline constexpr std::string_view kDisplay = "DISPLAY %?";
inline constexpr std::string_view kDisplayUpon = "DISPLAY % UPON ??";
inline constexpr std::string_view kStop = "STOP %";
inline constexpr std::string_view kStopPeriod = "STOP %.";
inline constexpr std::string_view kOperatorMessageBlock = "XT300";
inline constexpr std::string_view kClearWTally = "MZWNAME-TALLY";
// MZ moves ZEROS, as in the "U9" update. TALLY is COBOL's own special register, while WNAME-TALLY
// is an ordinary data name.
inline constexpr std::string_view kClearTally = "MZTALLY";
inline constexpr std::string_view kSetDisplayErase = "MXWNAME-DISPLAY-ERASE";
inline constexpr std::string_view kPerformDisplay = "DOX1-DISPLAY";
inline constexpr std::string_view kDisplayField = "XX-DISPLAY";
inline constexpr std::string_view kInspect = "INSPECT %";
inline constexpr std::string_view kExamine = "EXAMINE %";
// Continues the INSPECT or EXAMINE line. Only blanks ahead of the first other character change: "
// 4 2" becomes "004 2".
inline constexpr std::string_view kLeadingZeros = " REPLACING LEADING SPACE BY !0!";
inline constexpr std::string_view kLeadingZerosPeriod = " REPLACING LEADING SPACE BY !0!.";

// ACCEPT STATUS, get/put and report PERFORMs, conversation hand-overs.
inline constexpr std::string_view kAcceptStatuses = "DMSXX-ACCEPT-STATUSES";
inline constexpr std::string_view kGetParagraph = "G-GET-";
inline constexpr std::string_view kPutParagraph = "G-PUT-";
inline constexpr std::string_view kReportParagraph = "H-REPORT-%";
inline constexpr std::string_view kDynamic = "DYNAMIC";

}  // namespace vrx::vkt9
