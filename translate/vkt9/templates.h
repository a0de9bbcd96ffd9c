// The statement translator's catalogue: template lines, composed
// statements and keyword literals, as constants.
#pragma once

#include <string_view>

namespace vrx::vkt9 {

// Scope terminators owed at a paragraph close.
inline constexpr std::string_view kEndString = "END-STRING.";
inline constexpr std::string_view kEndUnstring = "END-UNSTRING.";
inline constexpr std::string_view kEndCall = "END-CALL.";
inline constexpr std::string_view kCobolTwo = "COBOL-II.";

// Scope terminators the main line writes before a statement.
inline constexpr std::string_view kEndCallOpen = "END-CALL";
inline constexpr std::string_view kEndStringOpen = "END-STRING";
inline constexpr std::string_view kEndUnstringOpen = "END-UNSTRING";
inline constexpr std::string_view kPeriod = ".";

// END-PERFORM, END-IF and NEXT SENTENCE.
inline constexpr std::string_view kEndPerform = "END-PERFORM";
inline constexpr std::string_view kEndPerformPeriod = "END-PERFORM.";
inline constexpr std::string_view kEndIf = "END-IF";
inline constexpr std::string_view kEndIfPeriod = "END-IF.";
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
inline constexpr std::string_view kImsMonitor = "IMS.  ";

// Short forms.
inline constexpr std::string_view kEqualSpace = "= ";
inline constexpr std::string_view kSpaceOrDollar = "SPACE OR !$!";
inline constexpr std::string_view kHighlight = "H?";
inline constexpr std::string_view kCommit = "COMMIT";
inline constexpr std::string_view kCommitPeriod = "COMMIT.";
inline constexpr std::string_view kCommitOf = "COMMIT %";
inline constexpr std::string_view kCommitOfPeriod = "COMMIT %.";

// Paragraph and section lines.
inline constexpr std::string_view kExitParagraph = "%-EXIT. EXIT.";
inline constexpr std::string_view kSectionHeader = "% SECTION.";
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
inline constexpr std::string_view kSetLoopSwitch = "MSWNAME-4-SW";
inline constexpr std::string_view kClearLoopSwitch = "MXWNAME-4-SW";
inline constexpr std::string_view kTestLoopSwitch = "IXWNAME-4-SW";
inline constexpr std::string_view kCaseOfSelector = "M1WNAME-CASE-OF-SELECTOR";
inline constexpr std::string_view kNextSentence = "PS";
inline constexpr std::string_view kExitJump = "XT";
inline constexpr std::string_view kCountedLoopEnd = "GO110";
inline constexpr std::string_view kConditionLoopEnd = "GO010";
inline constexpr std::string_view kDefaultLimit = "WNAME-SUB1";
inline constexpr std::string_view kDefaultStep = "+1";
inline constexpr std::string_view kBelowZero = "LTWNAME-ZERO";
inline constexpr std::string_view kAboveZero = "GTWNAME-ZERO";
inline constexpr std::string_view kNestedLoop = "DO%-?";

}  // namespace vrx::vkt9
