// The CICS queue statements, written once for the statement translator and
// the statement generator: SQ sets the kind and name of the queue the
// statements after it use; WQ, RQ, UQ and DQ move the queue's name and
// identifiers into the program's fields, PERFORM the temporary-storage
// access routine, and have the stored block of the request generated.
#pragma once

#include <functional>
#include <string_view>

#include "common/linkage.h"
#include "translate/statement_services.h"

namespace vrx::shared {

// How a program has the stored block of a request generated (the block
// code is the statement's; the program puts it where its block generation
// reads it).
using GenerateBlock = std::function<void(std::string_view block)>;

// One queue statement, on the host's records. `secondOperand` is where the
// program keeps the statement's second operand after name resolution (a
// sequential read says "NEXT" there). True when the sentence's period is
// still owed after the block's END-EXEC: the statement stood inside an
// open condition at the end of its sentence, and the program writes the
// period before the next sentence, paragraph or section end.
bool cicsQueueStatement(StatementHost& host, const Field& secondOperand, const GenerateBlock& generateBlock);

// The stored block of a request, by statement, queue class and whether
// the read is sequential.
std::string_view queueBlock(std::string_view code, bool temporaryStorage, bool next);

}  // namespace vrx::shared
