// Narrative texts: filling stored 66-character lines into running prose
// between the margins, justifying full lines, and the line reader that acts
// on the dot commands and prints the lines that are not filled.
#include <algorithm>
#include <cstring>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Fills stored text into printed lines. textBlock is a state machine that moves characters from
// the stored line into outputLine and breaks off when that is full; when it needs more text it
// calls nextTextLine. That routine acts on commands, prints the lines that are not filled, and
// comes back with a line to fill or with the end flag set. Both share outputLine and the word
// counters, so a command or a blank line can have the unfinished line printed by printPendingLine
// before it takes effect.
constexpr std::size_t kStoredLine = 66;

// Commands that end a paragraph before they act.
bool breaksParagraph(std::string_view line) {
  // The test for a null character is needed because strchr also finds the terminator of its list.
  return line[0] == '.' && line[1] != '\0' && std::strchr("PVJLCMFOBRSTUEXK", line[1]) != nullptr;
}
}  // namespace

int Vrxac::textSpacing() const {
  const char c = controlCard.col(50);
  return c >= '1' && c <= '3' ? c - '0' : 1;
}

// inPos and outPos count columns from 1 in the stored line and in outputLine. wordStartIn and
// wordStartOut stand on the blank behind the last finished word, or on 0 at the start of a line; a
// line break goes back to them.
void Vrxac::textBlock() {
  outputLine.clear();
  pairLeftLine.clear();
  sideTextLine.clear();
  wordLength = inPos = outPos = wordStartOut = wordStartIn = lineWordCount = vocabularyWordLength = 0;
  vocabularyWord.clear();
  lineWidth = std::max(20, rightMargin + 1 - leftMargin);
  outlineNumber.fill(0);
  {
    const std::string name(jljad.keyName()), code(jljad.keyCode());
    jljad.setKey(jljad.keyKind(), name, code);
  }
  jljad.request = '1';

  // A word that runs from column 66 of a stored line into the next keeps
  // the characters of the earlier line here, so that a line break before it
  // carries the whole word.
  std::string carry;

  enum class Step { NewLine, NextChar, Place, WordEnd, SkipBlanks, FullLine };
  Step step = Step::NewLine;
  char ch = kBlank;
  // The next character of the stored line; past its end, a new line.
  auto readCharacter = [&] {
    // Past column 66 the input position returns to 0 but the word stays open, so text in column 66
    // joins column 1 of the next stored line without a blank.
    if (++inPos == kStoredLine + 1) {
      inPos = wordStartIn = 0;
      step = Step::NewLine;
      return false;
    }
    ch = narrativeLine()[static_cast<std::size_t>(inPos - 1)];
    return true;
  };
  for (;;) {
    switch (step) {
      case Step::NewLine:
        nextTextLine();
        // nextTextLine has already printed the unfinished line. Margins and fill mode return to
        // their defaults so that the next text does not inherit them.
        if (narrativeEndFlag.is("E ")) {
          narrativeTableSwitch = kBlank;
          narrativeTableIndex = narrativeTableCount = 0;
          leftMargin = defaultLeftMargin;
          rightMargin = narrowManual() ? 61 : 66;
          marginCommandImage = narrowManual() ? "  003061" : "  003066";
          fillMode = ".J";
          return;
        }
        if (wordLength > 0)
          carry = std::string(outputLine.view().substr(static_cast<std::size_t>(outPos - wordLength),
                                                       static_cast<std::size_t>(wordLength)));
        else
          carry.clear();
        step = Step::NextChar;
        break;

      case Step::NextChar:
        if (readCharacter()) step = Step::Place;
        break;

      case Step::Place:
        // One column past the line is allowed, so that the blank behind a word that fits exactly
        // can still end it. With lineWidth 64, a blank in 65 ends a word in 64, and the next
        // character, due in 66, makes the line full.
        if (++outPos > lineWidth + 1) {
          step = Step::FullLine;
          break;
        }
        if (ch == kBlank) {
          step = Step::WordEnd;
          break;
        }
        ++wordLength;
        outputLine.setCol(static_cast<std::size_t>(outPos), ch);
        if (vocabularyWanted()) {
          // The vocabulary takes 40 characters of a word; the 41st is
          // counted, the 42nd ends that entry and the rest make another.
          // The printed word itself is not split.
          if (vocabularyWordLength == 41) {
            enterVocabularyWord();
          } else if (++vocabularyWordLength <= 40) {
            vocabularyWord.setCol(static_cast<std::size_t>(vocabularyWordLength), ch);
          }
        }
        step = Step::NextChar;
        break;

      case Step::WordEnd:
        if (vocabularyWanted()) enterVocabularyWord();
        wordLength = vocabularyWordLength = 0;
        wordStartOut = outPos;
        wordStartIn = inPos;
        ++lineWordCount;
        carry.clear();
        step = Step::SkipBlanks;
        break;

      case Step::SkipBlanks:
        // The rest of a run of blanks within a stored line is read without moving outPos, so the
        // run takes one output column.
        if (readCharacter() && ch != kBlank) step = Step::Place;
        break;

      case Step::FullLine:
        // The word in progress did not fit. It is taken off the line and later read again from
        // wordStartIn or put back from carry.
        if (wordLength != 0) {
          outPos = wordStartOut;
          vocabularyWord.clear();
          vocabularyWordLength = 0;
          for (int p = wordStartOut + 1; p <= lineWidth + 1; ++p)
            outputLine.setCol(static_cast<std::size_t>(p), kBlank);
          if (outputLine.blank()) {
            // A word longer than the line: its stored line prints as it is.
            if (!carry.empty()) printText(carry);
            printText(narrativeLine());
            wordLength = inPos = outPos = wordStartIn = wordStartOut = lineWordCount = 0;
            carry.clear();
            step = Step::NewLine;
            break;
          }
        }
        if (!fillMode.is(".F")) {
          // wordStartOut is the blank behind the last word. With lineWidth 64 and that blank in
          // 60, the text ends in 59 and 5 columns are left to share out.
          lineSlack = lineWidth + 1 - wordStartOut;
          justifyOutputLine();
        }
        chartLine = outputLine.view();
        printTextLine();
        inPos = wordStartIn;
        wordLength = lineWordCount = outPos = wordStartOut = 0;
        // A carry with wordStartIn 0 means the word began in an earlier stored line: its first
        // part is put back here and reading goes on at column 1. outputLine is empty at this point
        // because printTextLine cleared it.
        if (!carry.empty() && wordStartIn == 0) {
          for (char c : carry) {
            outputLine.setCol(static_cast<std::size_t>(++outPos), c);
            if (vocabularyWanted() && ++vocabularyWordLength <= 40)
              vocabularyWord.setCol(static_cast<std::size_t>(vocabularyWordLength), c);
          }
          wordLength = outPos;
        }
        step = Step::NextChar;
        break;
    }
  }
}

// Spreads lineSlack over the gaps between words, the odd columns going to the leftmost ones: 5
// columns over 3 gaps widen them by 2, 2 and 1. A line with a single word stays as it is.
void Vrxac::justifyOutputLine() {
  if (outputLine.blank()) return;
  const int gaps = lineWordCount - 1;
  if (gaps < 1) return;
  const int quotient = lineSlack / gaps;
  int remainder = lineSlack % gaps;
  justifiedLine.clear();
  int scanOut = 0;
  for (int scanIn = 1; scanIn <= lineWidth; ++scanIn) {
    if (++scanOut < 1 || scanOut >= 133) break;
    const char c = outputLine.col(static_cast<std::size_t>(scanIn));
    justifiedLine.setCol(static_cast<std::size_t>(scanOut), c);
    if (c != kBlank) continue;
    scanOut += quotient;
    if (remainder >= 1) {
      ++scanOut;
      --remainder;
    }
  }
  outputLine = justifiedLine.view();
}

// The end of a paragraph: the partly filled line prints as it stands. A
// word whose last character stands one place past the line (it ended in
// column 66 of its stored line) goes to a line of its own.
void Vrxac::printPendingLine() {
  if (vocabularyWanted() && vocabularyWordLength > 0) enterVocabularyWord();
  const auto past = static_cast<std::size_t>(lineWidth + 1);
  if (outPos == lineWidth + 1 && outputLine.col(past) != kBlank) {
    if (wordStartOut < 1) {
      printText(outputLine.view().substr(0, past));
      outputLine.clear();
    } else {
      const auto from = static_cast<std::size_t>(wordStartOut + 1);
      const std::string word(outputLine.view().substr(from - 1, past - from + 1));
      for (std::size_t p = from; p <= past; ++p) outputLine.setCol(p, kBlank);
      if (!outputLine.blank()) {
        chartLine = outputLine.view();
        printTextLine();
      }
      chartLine = word;
      printTextLine();
    }
  } else {
    chartLine = outputLine.view();
    printTextLine();
  }
  outputLine.clear();
  wordLength = lineWordCount = outPos = wordStartOut = 0;
}

// Text comes from JLJAT, narrativeTable or JLJAD, as narrativeTableSwitch says, but is put into
// jljad in each case, so the code after the read treats them alike. Lines dealt with here loop
// back for the next one; a return means a line to fill or the end.
void Vrxac::nextTextLine() {
  for (;;) {
    bool tableUsedUp = false;
    if (narrativeTableSwitch == 'E') {
      // The page foot reads JLJAT too: when it has, find this text's place again.
      if (jljat.request == '1') {
        narrativeKey = jljat.key;
        narrativeReads = 0;
      } else if (jljat.key != narrativeKey) {
        jljat.key = narrativeKey;
        jljat.request = '1';
        readJljat();
        // The read by key counts as the first, so with narrativeReads 5 four more follow, and the
        // regular read further down brings the sixth line.
        for (long i = 1; i < narrativeReads && jljat.objectChanged != 'X'; ++i) {
          jljat.request = 'N';
          readJljat();
        }
        jljat.request = 'N';
      }
      readJljat();
      ++narrativeReads;
      jljat.request = 'N';
      jljad.record = jljat.record;
      jljad.key = jljat.key;
      narrativeEndFlag = jljat.endStatus;
      jljad.objectChanged = jljat.objectChanged;
    } else if (narrativeTableSwitch == 'X') {
      std::copy_n(jljad.key.begin(), 11, jljad.record.begin() + 1);
      jljad.objectChanged = kBlank;
      if (++narrativeTableIndex > narrativeTableCount ||
          narrativeTableIndex > static_cast<int>(narrativeTable.size())) {
        for (auto& l : narrativeTable) l.clear();
        narrativeEndFlag = "E ";
        narrativeTableIndex = narrativeTableCount = 0;
        narrativeTableSwitch = kBlank;
        textSkipFlag = kBlank;
        tableUsedUp = true;
      } else {
        jljad.record.replace(15, kStoredLine,
                             narrativeTable[static_cast<std::size_t>(narrativeTableIndex - 1)].view());
      }
    } else {
      readJljad();
    }
    jljad.request = 'N';

    if (jljad.objectChanged != kBlank || tableUsedUp) {
      if (!outputLine.blank()) printPendingLine();
      narrativeEndFlag = "E ";
      narrativeTableSwitch = kBlank;
      textSkipFlag = kBlank;
      return;
    }
    narrativeEndFlag.clear();
    const Text<66> line(narrativeLine());

    // While text is being skipped, .X lines alone get through, since they can switch printing on
    // again.
    if (textSkipFlag == 'X' && line.cols(1, 2) != ".X") continue;

    // Lines of an open block get their page in endPageBlock. A bare .P starts a page itself, and
    // breaking here as well would give two.
    if (lineCounter >= pageLength && bookCapture == kBlank && !line.is(".P")) chapterPage();

    // With a blank marker no contents entries are made, and lines that
    // begin with a space are text.
    if (tocMark != kBlank && line.col(1) == tocMark) {
      contentsFromText();
      continue;
    }
    if (line.cols(1, 2) == "..") continue;
    if (line.cols(1, 2) == ".?") {
      if (narrowManual()) captureKind = line.col(3);
      continue;
    }

    if (fillMode.is(".J") || fillMode.is(".F")) {
      // A line without a blank across the text width offers no place to break, so it is printed
      // unfilled. With margins 3 and 66 the first 64 columns are looked at.
      const auto span = static_cast<std::size_t>(std::clamp(rightMargin - leftMargin + 1, 1, 66));
      if (line.view().substr(0, span).find(kBlank) == std::string_view::npos) {
        printText(line.view());
        continue;
      }
    }

    dotCommand = line.cols(1, 2);
    if (!dotCommand.is(".U")) underlineFrom = underlineTo = 0;

    const bool command = breaksParagraph(line.view());
    // This has to come before the command acts, because the text was filled under the margins and
    // mode still in force.
    if ((command || line.blank()) && !outputLine.blank()) printPendingLine();

    if (command) {
      switch (line.col(2)) {
        case 'P':
          pageCommand();
          continue;
        case 'V':
        case 'J':
        case 'F':
        case 'B':
        case 'R':
        case 'T':
          fillMode = line.cols(1, 2);
          pairLeftLine.clear();
          pairState = '1';
          continue;
        case 'K':
          bannerText = line.cols(3, 14);
          printBlockLetters();
          continue;
        case 'M':
          applyMarginCommand();
          continue;
        case 'C':
          printRule();
          frameCharacter = line.col(3);
          tabCharacter = line.col(4);
          // Two-digit stops stand in columns 6-7, 9-10, 12-13 and so on. A tab character other
          // than blank turns the text lines that follow into table rows, until a .C with a blank
          // in column 4.
          for (std::size_t k = 0; k < columnStops.size(); ++k)
            columnStops[k] = line.cols(6 + 3 * k, 7 + 3 * k);
          continue;
        case 'L':
          printRule();
          continue;
        case 'U':
          underlineLastLine();
          continue;
        case 'X':
          checkConditionalText();
          continue;
        case 'E':
          boxCommand();
          continue;
        default:
          break;
      }
    }

    if (tabCharacter != kBlank) {
      printTableRow();
      continue;
    }
    if (line.cols(1, 2) == ".S") {
      spacingCommand();
      continue;
    }

    // Two stored lines make one printed line: the first waits in pairLeftLine, the second is set
    // beside it from column 81. The margins play no part.
    if (fillMode.is(".T")) {
      if (pairState == '1') {
        pairLeftLine = line.view();
        pairState = '2';
        continue;
      }
      if (lineCounter >= pageLength) chapterPage();
      printLine_.clear();
      printLine_.put(1, pairLeftLine.view());
      printLine_.put(81, line.view());
      lineAdvance = textSpacing();
      printLine();
      pairLeftLine.clear();
      pairState = '1';
      continue;
    }
    if (line.blank() || fillMode.is(".V")) {
      chartLine = line.view();
      measureTextExtent();
      printTextLine();
      continue;
    }
    if (fillMode.is(".R")) {
      chartLine = line.view();
      printRightAlignedLine();
      continue;
    }
    if (fillMode.is(".B")) {
      chartLine = line.view();
      printCentredLine();
      continue;
    }
    return;
  }
}

// Five-character codes start in column 3, so the second stands in 8 to 12, and a blank code ends
// the list. Text is kept when a code equals systemSelection or one of the fifteen in extraLine1,
// or when systemSelection is blank. Otherwise the flag stays on until a later .X or the end of the
// text clears it.
void Vrxac::checkConditionalText() {
  const Text<66> line(narrativeLine());
  if (isBlank(line.cols(3, 32))) {
    textSkipFlag = kBlank;
    return;
  }
  textSkipFlag = 'X';
  auto code = [&](std::size_t k) { return line.cols(3 + 5 * k, 7 + 5 * k); };
  for (std::size_t k = 0; k < 12 && !isBlank(code(k)); ++k) {
    if (systemSelection.blank() || code(k) == systemSelection.view()) {
      textSkipFlag = kBlank;
      return;
    }
  }
  if (extraLine1.blank()) return;
  for (std::size_t e = 0; e < 15; ++e) {
    const std::string_view listed = extraLine1.cols(1 + 5 * e, 5 + 5 * e);
    for (std::size_t k = 0; k < 12 && !isBlank(code(k)); ++k) {
      if (code(k) == listed) {
        textSkipFlag = kBlank;
        return;
      }
    }
  }
}

}  // namespace vrx::document
