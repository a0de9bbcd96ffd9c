// Generators that hand their statements to the real VKVXY: the paragraphs
// their GO TO statements name are written, and the lines compile.
#include <algorithm>
#include <fstream>

#include "common/design_key.h"
#include "platform/process/process.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

const Field kMessageTable = SCREEN_OBJECT_ENTRY;
const Field kScreenOptionCount{Rec::GenWork, 3169, 3, Enc::Digits};

class Callers : public GenTest {
 protected:
  Callers() : files(dir) {
    loadGeneratorLibraries();
    lk().set(GEN_PROGRAM_NAME, "PROG");
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
    lk().setNum(kScreenOptionCount, 0);
    lk().set(DATA_WORD_DIGITS, "000");
    lk().set(LINE_AREA_CODE, '2');
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    lk().set(GENERATION_MODE, 'X');
  }
  TempDir dir;
  DesignFiles files;
};

// The IMS message get paragraph of a message of three segments: its GO TO
// statements name the paragraphs -110 and -210 that the same paragraph
// holds.
TEST_F(Callers, ImsMessageGetHoldsTheParagraphsItsJumpsName) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  files.design('M', "PROG", "A2", 0, padded("MSG11", 57));
  files.write(lk());
  GeneratedSource generated(dir, lk());
  lk().set(kMessageTable.entry(1, 93).part(1, 8), "MSG11");
  lk().set(kMessageTable.entry(1, 93).part(46, 1), "X");
  lk().set(kMessageTable.entry(1, 93).part(48, 2), "03");
  CallRecorder recorder({"VKX7", "VKX8", "VKT9", "VKRSX", "VKU2", "VKRIX", "VKT1C", "VKTA", "VKT1A", "VKACC",
                         "VKRRX"});
  StandIn vkrgx("VKRGX", [](Params p) {
    GenLinkage l(p);
    l.set(ACCESS_KIND, "SEQ");
    l.set(FILE_TP_WORD, "IMS");
    l.set(GNAME_PREFIX, "ABGM1");
    l.set(JNAME_PREFIX, "ABJM1");
    l.set(CNAME_PREFIX, "ABCM1");
    l.set(XNAME_PREFIX, "MSG11");
    l.set(ACCESS_TYPE_LETTER, 'F');
    l.set(RECORD_FORMAT, 'F');
    return int16_t{0};
  });
  callProgram("VKS3");
  std::vector<std::string> headers, jumps;
  for (const SourceLine& line : generated.lines(lk())) {
    const std::string text(trim(line.text()));
    if (line.firstColumn() == 8) headers.push_back(text);
    const auto at = text.find("GO TO ");
    if (at != std::string::npos) jumps.push_back(text.substr(at + 6));
  }
  for (std::string_view paragraph : {"G-READ-ABJM1-110", "G-READ-ABJM1-210"}) {
    EXPECT_NE(std::find(headers.begin(), headers.end(), std::string(paragraph) + "."), headers.end())
        << paragraph << " in " << ::testing::PrintToString(headers);
    EXPECT_NE(std::find(jumps.begin(), jumps.end(), std::string(paragraph) + "."), jumps.end())
        << paragraph << " in " << ::testing::PrintToString(jumps);
  }
}

// The message-access section of the get/put generator: its routing jumps
// to the paragraph -500 that it then starts, and performs the put
// paragraph of each message.
TEST_F(Callers, MessageAccessSectionHoldsItsRoutingParagraph) {
  files.write(lk());
  GeneratedSource generated(dir, lk());
  setDesignKey(lk(), JLGAB_KEY, 'M', "PROG", "  ", 0);
  lk().set(IMS_SCREEN_SW, 'X');  // MESSAGE-ACCESS-SW
  lk().set(MESSAGE_NAME_ENTRY.entry(1, 60), "ABMS1-OUT");
  lk().setNum(MESSAGE_NAME_COUNT, 1);
  lk().setNum(CONTENTS_SUB, 1);  // ACCESS-ENTRY-NUMBER
  lk().set(ACCESS_ENTRY.entry(1, 193), "MSABGXXCUSTOMER-MESSAGE     MS");
  CallRecorder recorder({"VKSEX", "VKVXZ", "VKT1A", "VKT1C", "VKTA", "VKX8", "VKX7", "VKT9", "VKRGX", "VKVEX"});
  callProgram("VKS5");
  std::vector<std::string> texts;
  for (const SourceLine& line : generated.lines(lk())) texts.emplace_back(trim(line.text()));
  auto at = std::find(texts.begin(), texts.end(), "G-ACC-MESSAGE SECTION.");
  ASSERT_NE(at, texts.end()) << ::testing::PrintToString(texts);
  EXPECT_NE(std::find(at, texts.end(), "GO TO G-ACC-MESSAGE-500."), texts.end()) << ::testing::PrintToString(texts);
  EXPECT_NE(std::find(at, texts.end(), "G-ACC-MESSAGE-500."), texts.end()) << ::testing::PrintToString(texts);
}

}  // namespace
}  // namespace vrx::test
