// The driver's boxed status screens and its questions. Each box has its own
// width; the two error screens stand without blank lines around them.
#include "checkanim/vrxan.h"
#include "platform/screen/screen.h"

namespace vrx {

using screen::Around;

// Shows the run's messages and turns its yes/no questions into true or false, where only 'Y'
// counts as yes. The methods keep no state and decide nothing themselves: the calling stage
// chooses the order, acts on the answer and, for the free-text questions, reads the entry.
void VRXAN::showInvalidDrive() {
  screen::showBox(37, {"INVALID ANIMATION OUTPUT DRIVE", "PRESS ENTER TO TERMINATE."}, Around::None);
}

void VRXAN::showInvalidDirectory() {
  screen::showBox(37, {"INVALID ANIMATION OUTPUT DIRECTORY", "PRESS ENTER TO TERMINATE."}, Around::None);
}

void VRXAN::showCheckStart() { screen::showBox(38, {"Check process starting please wait"}); }

// A no ends the check before the checker runs, but the exit stage still follows.
bool VRXAN::askContinueAfterTranslatorErrors() {
  screen::showBox(37, {"Translator errors issued, program", "may be unusable. Do you wish to",
                       "continue with the check process ?", " Yes/No"});
  return screen::askYesNo() == 'Y';
}

// Asked whatever status the checker returned; a no skips only the animation.
bool VRXAN::askContinueWithAnimation() {
  screen::showBox(51, {"Checking complete.", "Do you wish to continue with animation ? Yes/No"});
  return screen::askYesNo() == 'Y';
}

void VRXAN::showAnimateStart() { screen::showBox(40, {"Animate process starting please wait"}); }

// A yes repeats the animation step alone, without another check.
bool VRXAN::askReanimate() {
  screen::showBox(39, {"Animation ended.", "Do you wish to Reanimate ? Yes/No"});
  return screen::askYesNo() == 'Y';
}

void VRXAN::showExit() { screen::showBox(36, {"EXITING THE ANIMATOR PLEASE WAIT"}); }

void VRXAN::showXdbStart() { screen::showBox(39, {"XDB Preprocess starting please wait."}); }

// Asked at the first error record only; a no silences the later ones.
bool VRXAN::askDisplayTranslatorErrors() {
  screen::showBox(
      39, {"CICS translator errors found.", "Do you wish to display the error", "messages ? Yes/No."});
  return screen::askYesNo() == 'Y';
}

void VRXAN::showCicsStartError() {
  screen::showBox(39, {"ERROR STARTING CICS OS/2.", "Check path for correct CICS OS/2", "directory."});
}

// The caller reads the entry at fixed position 8, 4, so adding or removing a line here means
// changing that position too.
void VRXAN::showImsEntry() {
  screen::showBox(
      51,
      {"ENTER the IMS TRANSACTION CODE or", "      the IMS FORMAT COMMAND  or",
       "      the IMS BMP OR BATCH PROGRAM NAME you", "      wish to animate and press the enter key."},
      Around::BlankBefore);
}

// Shown again after each invalid name, until a valid one is entered or the input ends.
void VRXAN::showDatabaseName() {
  screen::showBox(51, {"Enter the Database manager database this program", "will be bound to?"});
}

// The answer is read at fixed position 6, 4, which depends on this box's height.
void VRXAN::showDatabaseManagerQuestion() {
  screen::showBox(
      51,
      {"Enter \"Y\" if you are using OS2/2 2.0 DBM", "      EXTENDED SERVICES with WORKSTATION COBOL 3.0.XX"},
      Around::BlankBefore);
}

}  // namespace vrx
