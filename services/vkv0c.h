// VKV0C: fetches the next statement record and prepares its text for a
// generated line. For RECORD-SOURCE-CODE "T" it reads JLJAT (control
// records, "@" in position 17, go to VKX5 and are passed over), drops the
// marker of held and work fields or replaces name-class words by the
// current prefixes, and fills the record's placeholders from the operand
// slots through VKRK5A or VKRK5. Otherwise it reads JLJAD, replaces the
// name-class words and, for screen texts, hands the text to VKVXZA.
// Called by name with the twelve common records; reads through VKIO.
#pragma once

#include "common/records/field.h"
#include "platform/loader/gen_program.h"
#include "services/design_skim.h"

namespace vrx {

class VKV0C final : public GenProgram {
 protected:
  void run() override;

 private:
  VkioRequest vkio_;
  void fetchStatementRecord();
  void fetchFieldRecord();
  // The name-word step on the record's three texts.
  void substituteTexts(const Field& record);
  // Word substitution of `width` characters of the record from `part`.
  void substitute(const Field& record, uint32_t from, uint32_t width);
  void substituteWord();
  void fillPlaceholders();
};

}  // namespace vrx
