// The job control generated for a job of the JOB CONTROL chapter: the job
// card and, for every program the job uses, a banner, the EXEC statement
// its monitor and PSB call for, the load libraries, the output and sort
// work DD statements and one DD statement per file and report it uses.
// Every line is printed and written to the JLJCL work file.
//
// The names are read into small lists first (at most kMaxNames each), so
// that the chapter's own cursors are left where they were.
#include <vector>

#include "document/site_settings.h"
#include "document/vrxac.h"

namespace vrx::document {

namespace {
// The two uses of this limit differ: the program loop reads on and drops further names, while the
// reference loop in jobStep stops reading once the list is full.
constexpr std::size_t kMaxNames = 500;
constexpr std::size_t kStepLibs = 10;
constexpr std::string_view kDefaultProgrammer = "PROGRAMMER";
constexpr std::string_view kDefaultNotify = "USERID";

// VRX_DOC_JOB_PROGRAMMER (15) and VRX_DOC_JOB_NOTIFY (6): the job card's
// programmer name and the user notified at the end of the job.
std::string setting(const char* name, std::size_t width, std::string_view fallback) {
  const std::string v = docSetting(name, width);
  return v.empty() ? std::string(fallback) : v;
}

// The name must equal one of these as a whole, final period included and padding ignored, so
// "MVS." matches and "MVS" does not.
bool jclSystem(std::string_view os) {
  for (std::string_view s : {"OS.", "MVS.", "VS1.", "VM.", "CMS.", "MFT."})
    if (equalsPadded(os, s)) return true;
  return false;
}
}  // namespace

// Works in two phases: both name lists are read from JLJAD first, then the job card is printed and
// jobStep is called once per program. For an operating system jclSystem does not accept, the reads
// still take place but nothing is printed.
void Vrxac::generatedJobControl() {
  const std::string job(formObject.view());
  // the STEPLIB lines and the programs of the job
  std::vector<std::string> stepLibs, programs;
  for (startJljad('R', job, "H2"); jljad.codeChanged != 'X' && jljad.objectChanged != 'X';) {
    // Libraries after the tenth are read but not kept; the loop must still ask for the next
    // record, or it would never end.
    if (stepLibs.size() < kStepLibs) {
      Text<69> e;
      e.put(1, "//");
      // Only the first line has a DD name. In JCL a DD statement without a name is concatenated to
      // the one before it, so all the libraries form one STEPLIB.
      e.put(3, stepLibs.empty() ? "STEPLIB  " : "         ");
      e.put(12, "DD   DISP=SHR,DSN=");
      e.put(30, jljad.text().substr(0, 40));
      stepLibs.push_back(e.str());
    }
    jljad.request = 'N';
    readJljad();
  }
  for (startJljad('R', job, "E1"); jljad.codeChanged != 'X' && jljad.objectChanged != 'X';) {
    const std::string name(jljad.text().substr(0, 8));
    // Only names with X in the third position become steps. A program recorded twice gets two
    // steps, as duplicates are not looked for.
    if (name[2] == 'X' && programs.size() < kMaxNames) programs.push_back(name);
    jljad.request = 'N';
    readJljad();
  }
  if (!jclSystem(operatingSystem.view())) return;

  extraSpacing = 1;
  printText("GENERATED JCL  ---------", 2);
  Text<80> card;
  card.put(1, "//");
  card.put(3, job);
  card.put(12, "JOB");
  card.put(16, ",'");
  // The fixed width of 15 fills columns 18 to 32, so the closing quote at 33 always fits.
  // PROGRAMMER ends in column 27 and five blanks follow inside the quotes. The text put at 33 is
  // 28 long, which is why the user follows at 61.
  card.put(18, Text<15>(setting("VRX_DOC_JOB_PROGRAMMER", 15, kDefaultProgrammer)).view());
  card.put(33, "',CLASS=S,MSGCLASS=X,NOTIFY=");
  card.put(61, setting("VRX_DOC_JOB_NOTIFY", 6, kDefaultNotify));
  jclLine(card.view());
  for (const auto& program : programs) jobStep(program, stepLibs);
}

void Vrxac::jclLine(std::string_view text) {
  recordType.clear();
  dataDefinitionLine = text;
  writeJljclLine();
}

// Reads the program's first record of the code and tells whether there is one. On true, jljaf
// stays on that record, so a caller must take its text before the next call here or to
// fileDdStatements.
bool Vrxac::programRecord(std::string_view program, std::string_view code) {
  jljaf.setKey('M', program, code);
  jljaf.request = '1';
  readJljaf();
  return jljaf.objectChanged == kBlank && jljaf.codeChanged == kBlank;
}

void Vrxac::jobStep(const std::string& program, const std::vector<std::string>& stepLibs) {
  const std::string banner = "//* *.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*";
  const std::string title = programRecord(program, "A1") ? std::string(jljaf.text().substr(0, 66)) : "";
  jclLine(banner);
  jclLine("//*");
  Text<80> line;
  line.put(1, "//*");
  line.put(5, title);
  jclLine(line.view());
  jclLine("//*");
  jclLine(banner);
  // An R2 record ends the step after its banner, so such a program gets no EXEC and no DD
  // statements.
  if (programRecord(program, "R2")) return;  // an online program

  const bool psb = programRecord(program, "R1");
  // The name is copied now because later programRecord calls move jljaf to other records.
  const std::string psbName = psb ? std::string(jljaf.text().substr(0, 8)) : "";
  const bool ims = psb && tpMonitor.is("IMS.  ");
  line.clear();
  line.put(1, "//");
  line.put(3, program);
  // The PSB decides first, then the monitor: with a PSB, CICS runs DFHDRP and IMS runs DFSRRC00.
  // In all other cases, including a PSB under another monitor, EXEC names the program itself.
  if (psb && tpMonitor.is("CICS. ")) {
    line.put(11, " EXEC PGM=DFHDRP,TIME=1439,PARM=(!CICS=CICS.!,");
    jclLine(line.view());
    line.clear();
    line.put(1, "//            !PGM=");
    line.put(20, program.substr(0, 5));
    line.put(25, ",LANG=C,PSB=");
    line.put(37, psbName);
    line.put(45, ",SSA=50!)");
  } else if (ims) {
    line.put(11, " EXEC PGM=DFSRRC00,PARM='DL1,");
    line.put(40, psbName);
    line.put(48, "'");
  } else {
    line.put(11, " EXEC PGM=");
    line.put(21, program);
  }
  jclLine(line.view());
  // DD statements belong to the EXEC before them, so the libraries can only be written after it,
  // and are repeated for each step.
  for (const auto& e : stepLibs) {
    if (e.substr(0, 2) != "//") break;
    jclLine(e);
  }
  if (ims) {
    jclLine("//IMS      DD   DSN=IMSVS.PSBLIB,DISP=SHR");
    jclLine("//         DD   DSN=IMSVS.DBDLIB,DISP=SHR");
  }
  jclLine("//SYSOUT   DD   SYSOUT=A");
  jclLine("//SYSPRINT DD   SYSOUT=A");
  if (programRecord(program, "H2")) {
    jclLine("//SYSMSG   DD   SYSOUT=A");
    for (int i = 1; i <= 6; ++i)
      jclLine("//SORTWK0" + std::to_string(i) + " DD   UNIT=SYSDA,SPACE=(CYL,5,,CONTIG)");
  }
  for (std::string_view code : {"A2", "B2", "C2", "D2"}) {
    // The references of one code are collected before any is printed, because fileDdStatements
    // reads other objects through jljaf and would lose the place in this list.
    std::vector<std::string> references;
    for (jljaf.setKey('M', program, code), jljaf.request = '1', readJljaf();
         jljaf.objectChanged == kBlank && jljaf.codeChanged == kBlank && references.size() < kMaxNames;
         readJljaf()) {
      references.emplace_back(jljaf.text().substr(0, 22));
      jljaf.request = 'N';
    }
    for (const auto& r : references) fileDdStatements(r, code == "D2");
  }
}

// A reference is 22 characters: object name (8), DD name (8) and access method (6). A blank DD
// name falls back to the object name. The banner is printed in every case; the checks after it
// decide whether DD statements follow.
void Vrxac::fileDdStatements(const std::string& reference, bool report) {
  const std::string name = reference.substr(0, 8);
  std::string ddName = isBlank(reference.substr(8, 8)) ? name : reference.substr(8, 8);
  std::string method(trimRight(reference.substr(16, 6)));
  // the referenced object: its kind, title, access method and external name
  char kind = kBlank;
  std::string title;
  // The first kind with an A1 record wins, so the order matters if two kinds share a name. If none
  // has one, kind stays blank, the title is empty and objectText finds nothing.
  for (char k : {'F', 'G', 'I', 'K', 'L', 'M'}) {
    jljaf.setKey(k, name, "A1");
    jljaf.request = '1';
    readJljaf();
    if (jljaf.objectChanged == kBlank && jljaf.codeChanged == kBlank) {
      kind = k;
      title = jljaf.text().substr(0, 55);
      break;
    }
  }
  auto objectText = [&](std::string_view code, std::string& out) {
    if (kind == kBlank) return false;
    jljaf.setKey(kind, name, code);
    jljaf.request = '1';
    readJljaf();
    if (jljaf.objectChanged != kBlank || jljaf.codeChanged != kBlank) return false;
    out = jljaf.text().substr(0, 40);
    return true;
  };
  std::string p1, p7, r4;
  // The method comes from the reference, then from the object's P1 record, then is SEQ. A P1
  // record with a blank method also ends as SEQ.
  if (method.empty()) method = objectText("P1", p1) ? std::string(trimRight(p1.substr(0, 6))) : "";
  if (method.empty()) method = "SEQ";
  const bool hasP7 = objectText("P7", p7);

  const std::string stars = "//* ***********************************";
  jclLine(stars);
  Text<80> line;
  line.put(1, "//*");
  line.put(5, name + " - " + Text<55>(title).str());
  jclLine(line.view());
  jclLine(stars);

  line.clear();
  if (report) {
    // The last eight characters of the P7 text, when filled, are the DD name. Otherwise the third
    // character becomes K: PAXRPT turns into PAKRPT.
    if (hasP7 && !isBlank(p7.substr(32, 8))) {
      ddName = p7.substr(32, 8);
    } else {
      ddName[2] = 'K';
    }
    line.put(1, "//");
    line.put(3, ddName);
    line.put(12, "DD");
    line.put(17, "SYSOUT=A,DCB=(RECFM=FA,BLKSIZE=133)");
    jclLine(line.view());
    return;
  }
  const bool db = method == "DB";
  // A database gets DD statements only with DL1, under IMS, and when the object has no R4 record;
  // otherwise its banner stands alone.
  if (db && !(databaseMethod.is("DL1.") && tpMonitor.is("IMS.  ") && !objectText("R4", r4))) return;
  if (!db && method != "SEQ" && method != "VI" && method != "VS" && method != "CARD" && method != "TAPE") return;
  ddName[2] = ddName[2] == 'I' ? 'L' : 'J';
  if ((kind == 'I' || kind == 'K') && hasP7 && !isBlank(p7.substr(32, 8))) ddName = p7.substr(32, 8);
  line.put(1, "//");
  line.put(3, ddName);
  line.put(12, "DD");
  if (method == "CARD") {
    line.put(17, "*");
    jclLine(line.view());
    return;
  }
  const std::string dataset = hasP7 ? p7.substr(0, 30) : name;
  // JCL operands end at a blank, so the padding of the 30-character data set name must not stand
  // before ",DISP=". The text passes through the shared workText and workResult, overwriting what
  // they held.
  auto squeezed = [&](const std::string& text) {
    workText = text;
    squeezeBlanks();
    return std::string(trimRight(workResult.view()));
  };
  line.put(17, squeezed("DSN=" + dataset + (db ? ",DISP=OLD" : ",DISP=SHR")));
  jclLine(line.view());
  if (db) {
    // The overflow DD name gets O in the eighth position. PALMST is padded to "PALMST O" before
    // the second squeeze, while a name of eight characters has its last one replaced.
    std::string overflow = squeezed(ddName);
    overflow.resize(8, kBlank);
    overflow[7] = 'O';
    line.clear();
    line.put(1, "//");
    line.put(3, squeezed(overflow));
    line.put(12, "DD");
    line.put(17, squeezed("DSN=" + dataset + ".OVFLOW,DISP=OLD"));
    jclLine(line.view());
  }
}

}  // namespace vrx::document
