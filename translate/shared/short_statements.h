// The one-line statements the statement translator (VKT9) and the statement
// generator (VKX7) write alike: SERVICE RELOAD, COMMIT, ELSE NEXT SENTENCE
// GOBACK and ON.
#pragma once

#include <string_view>

#include "translate/statement_services.h"

namespace vrx::shared {

// COMMIT ("CM"): the template of its line ("%" the operand when one is
// given), with the sentence's period when it ends.
std::string_view commitTemplate(const GenLinkage& r);

// SR: compilers before COBOL II reload a service by name; under COBOL II
// nothing is written.
void serviceReload(StatementHost& host);

// ELSE NEXT SENTENCE ("EN"): the ELSE (VKVPX), then NEXT SENTENCE with the
// sentence's period when it ends.
void elseNextSentence(StatementHost& host);

// GOBACK ("XP") with its period at sentence level; inside an open condition
// only when the sentence ends there, so that the IF's ELSE or END-IF after
// it still belongs to the IF. True when the period was written.
bool gobackStatement(StatementHost& host);

// ON ("O$") belongs to the compilers before COBOL II, which has none: under
// COBOL II the statement is a forced error, and true says so (nothing more
// is written for it).
bool onStatementRefused(StatementHost& host);

}  // namespace vrx::shared
