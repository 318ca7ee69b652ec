/*
 * Turns script text into steps and runs them. Each line is split into words, which are matched
 * against the usage of every command, and the match with the most fixed words wins. runLines
 * parses the whole text before its first step, so a line that is no command stops it before
 * anything has run.
 */
#include "playtest/script.h"

#include <cctype>
#include <sstream>

#include "engine/core/strings.h"
#include "playtest/stage.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Reads from the opening quote at `cursor` to just past the closing one.
std::string readQuoted(std::string_view line, std::size_t& cursor) {
  std::string text;
  for (++cursor; cursor < line.size() && line[cursor] != '"'; ++cursor) {
    char letter = line[cursor];
    // After a backslash, any letter but n and b stands for itself, so \" is a quote that does not
    // end the text.
    if (letter == '\\' && cursor + 1 < line.size()) {
      letter = line[++cursor];
      if (letter == 'n') letter = '\n';
      if (letter == 'b') letter = '\b';
    }
    text += letter;
  }
  expect(cursor++ < line.size(), "a quote is not closed");
  return text;
}

std::vector<Word> splitWords(std::string_view line) {
  std::vector<Word> words;
  std::vector<std::size_t> starts;
  std::size_t end = 0;
  // A '#' starts a comment only where a word could start: a#b is one word, and a '#' inside quotes
  // is text.
  for (std::size_t start;
       (start = line.find_first_not_of(kBlanks, end)) != line.npos && line[start] != '#';) {
    starts.push_back(end = start);
    if (line[start] == '"') {
      words.push_back({readQuoted(line, end), true});
    } else {
      end = std::min(line.find_first_of(kBlanks, start), line.size());
      words.push_back({std::string(line.substr(start, end - start))});
    }
  }
  // Filled in last, since `end` is only now past the final word. The rest of the line thus leaves
  // out trailing blanks and a comment.
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i].restOfLine = line.substr(starts[i], end - starts[i]);
  return words;
}

// In a usage, a part in lower case is typed as it stands, and others are filled in: "expect error
// TEXT" has two fixed words.
bool isFixed(std::string_view part) { return std::islower(static_cast<unsigned char>(part.front())); }

std::ptrdiff_t fixedWordsOf(const Command& command) {
  return std::ranges::count_if(engine::split(command.usage), isFixed);
}

std::optional<Arguments> match(std::string_view usage, const std::vector<Word>& words) {
  Arguments arguments;
  auto word = words.begin();
  for (const std::string_view part : engine::split(usage)) {
    if (word == words.end()) {
      // Words may run out only at an optional part; the check after the loop then passes, as no
      // word is left over.
      if (part.starts_with('[')) break;
      return {};
    }
    if (isFixed(part)) {
      if (word->quoted || word->text != part) return {};
    } else if (part.ends_with("...")) {
      arguments.words.push_back({word->restOfLine});
      return arguments;
    } else {
      arguments.words.push_back(*word);
    }
    ++word;
  }
  if (word != words.end()) return {};
  return arguments;
}

Step parseStep(const std::string& place, const std::vector<Word>& words) {
  Step step{place};
  std::string similar;
  for (const Command& command : allCommands()) {
    if (engine::split(command.usage).front() == words.front().text) {
      similar += fmt::format("\n  {}", command.usage);
    }
    const std::optional<Arguments> arguments = match(command.usage, words);
    // With usages "go X" and "go home", the line "go home" fits both, and the second wins by two
    // fixed words to one. In a tie the earlier command stays.
    if (arguments && (!step.command || fixedWordsOf(command) > fixedWordsOf(*step.command))) {
      step = {place, &command, *arguments};
    }
  }
  expect(step.command, "unknown command{}{}", similar.empty() ? "" : ". There are:", similar);
  return step;
}

}  // namespace

Script parseScript(std::istream& source, const std::string& fileName) {
  Script script;
  int lineNumber = 0;
  for (std::string line; std::getline(source, line);) {
    const std::string place = fmt::format("{}:{}: {}", fileName, ++lineNumber, engine::trim(line));
    try {
      const std::vector<Word> words = splitWords(line);
      if (words.empty()) continue;
      if (const auto expected = match(kExpectErrorUsage, words)) {
        script.expectedErrors.back().push_back({place, expected->text(0)});
      } else {
        script.steps.push_back(parseStep(place, words));
        // Opens the list for errors expected after this step, so there is always one list more
        // than there are steps.
        script.expectedErrors.emplace_back();
      }
    } catch (const engine::Error& failure) {
      throw engine::Error("{}\n  {}", place, failure.what());
    }
  }
  if (script.steps.empty()) expect(script.expectedErrors[0].empty(), "{} has no command", fileName);
  return script;
}

void runLines(Stage& stage, const std::string& lines, const std::string& fileName) {
  std::istringstream source(lines);
  for (const Step& step : parseScript(source, fileName).steps) {
    step.command->run(stage, step.arguments);
    std::string problems;
    for (const std::string& problem : stage.takeProblems()) problems += fmt::format(" [{}]", problem);
    // Cuts the file and line off the place: "a.txt:3: go home" is reported as "go home".
    if (!problems.empty())
      throw engine::Error("{}:{}", step.place.substr(step.place.find(": ") + 2), problems);
  }
}

}  // namespace playtest
