// The statements whose family this translator does not write yet. Each one
// is reported inside the generated program (the forced-error lines, which
// make the compile fail where the statement stood), on the print file, and
// in the run's return code; generation goes on with the next statement.
// NOT-GENERATED-STEP: every row that waits for its family ends here.
#include <string>

#include "common/records.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

void VKT9::writeNotGenerated() {
  const GenLinkage& r = lk();
  const std::string message = "STATEMENT " + std::string(r.text(STATEMENT_CODE)) + " NOT GENERATED";
  const std::string template_(r.text(TEMPLATE_LINE));
  putTemplate(vkt9::kForcedError);
  putTemplate(message);
  putTemplate(vkt9::kCheckSyntax);
  r.set(TEMPLATE_LINE, template_);
  r.setNum(RETURN_CODE_OVERRIDE, 4000);  // alias RUN-ERROR-CODE
  r.set(MESSAGE_LINE, message);
  call("VKIO    X1DISP");
}

VKT9::Go VKT9::notGenerated() {
  writeNotGenerated();
  return Go::End;
}

// The rows whose family applies only under a condition: the statement is
// reported when the condition holds and goes on down the line otherwise.
VKT9::Go VKT9::notGeneratedWhen(bool applies) {
  if (!applies) return Go::On;
  writeNotGenerated();
  return Go::End;
}

bool VKT9::isIdmsMonitor() const { return lk().is(TP_MONITOR_OPTION, "IDMS. "); }

bool VKT9::isDliKind(bool hlpiDb2Only) const {
  const GenLinkage& r = lk();
  if (r.is(DATABASE_OPTION, "DL1.") || r.is(DATABASE_OPTION, "HLPI.")) return true;
  if (r.is(DATABASE_OPTION_COPY, "HLPIDB2.")) return true;  // alias SECOND-DATA-BASE-KIND
  return !hlpiDb2Only && r.is(DATABASE_OPTION_COPY, "DLIDB2.");
}

// IDMS scratch, storage and terminal-line statements (GT, PT, FR under
// IDMS).
VKT9::Go VKT9::idmsGetPut() { return notGeneratedWhen(isIdmsMonitor()); }
// CICS queue statements and IDMS queue statements.
VKT9::Go VKT9::cicsQueue() { return notGeneratedWhen(isCics()); }
VKT9::Go VKT9::idmsQueue() { return notGeneratedWhen(isIdmsMonitor()); }
// Qualification and DL/I scheduling statements, under DL/I only.
VKT9::Go VKT9::qualification() { return notGeneratedWhen(isDliKind(false)); }
VKT9::Go VKT9::dliScheduling() { return notGeneratedWhen(isDliKind(true)); }

}  // namespace vrx
