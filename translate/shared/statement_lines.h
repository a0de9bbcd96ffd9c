// The lines every shared statement family writes through: the put-line
// request, the MOVE generator, the operand slots, the statement's comment
// and separator line, and a statement composed and translated in place.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "translate/statement_services.h"

namespace vrx::shared {

// The indentation level (LINE-AREA-CODE, one digit; 2 when it holds none)
// moved by `by`, kept within 0-9.
void shiftIndent(const GenLinkage& r, int by);

// A MOVE through the MOVE generator (VKV1): `from` and `to` as its two
// operands.
void moveLine(StatementHost& host, std::string_view from, std::string_view to);

// Operand slots 1 to 3 blanked: a line put next fills no placeholder from
// what an earlier statement left there.
void clearOperandSlots(const GenLinkage& r);

// The five-character unit of a name with "J" as its third character
// ("ABCDE-X" gives "ABJDE"; a shorter name is padded with blanks first).
std::string jUnit(std::string_view name);

// The statement's separator line, when the comment option asks for one.
void closeStatementComment(StatementHost& host);

// The design statement as a boxed comment (COMMENT-LINE 1 through VKT1A).
void boxedComment(StatementHost& host, std::string_view text);
// The separator line (VKT1B) after a statement written as several lines,
// by the statement-comment style.
void separatorLine(StatementHost& host);
// A sentence ended by the command closes every open condition.
void commandClosesSentence(StatementHost& host);

// A statement line of the design's own form: code, operand 1 in columns
// 3-32, operand 2 from column 33.
std::string statementLine(std::string_view code, std::string_view op1, std::string_view op2 = {});

// How a family has one statement it composed translated in its place.
using ComposeStatement = std::function<void(std::string_view)>;

// For the families' own files: a template line put through the put-line
// request (VKIO PJLGAZ), the same with its "%" filled from operand slot 1,
// one character of a line replaced by another throughout, and a statement
// the family composes, translated by the host as if read from the design
// (the statement in hand is given back after it).
void put(StatementHost& host, std::string_view text);
void putWith(StatementHost& host, std::string_view text, std::string_view slot1);
void replaceAll(std::string& line, char from, char to);
void composed(StatementHost& host, std::string_view line);

}  // namespace vrx::shared
