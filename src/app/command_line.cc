#include "app/command_line.h"

#include <cctype>

#include "exchange/command_help.h"
#include "exchange/command_table.h"

namespace mrv {

namespace {

using Words = std::vector<std::string>;

struct Wrong {
  std::string message;
};

// The value of "--name VALUE" or "--name=VALUE" at words[*i], moving *i past
// it; empty when words[*i] is some other word.
std::optional<std::string> optionValue(const Words& words, size_t* i, const std::string& name) {
  const std::string& word = words[*i];
  if (word == name) {
    if (*i + 1 >= words.size() || words[*i + 1].empty()) throw Wrong{name + " needs a value"};
    return words[++*i];
  }
  if (word.starts_with(name + "=")) {
    if (word.size() == name.size() + 1) throw Wrong{name + " needs a value"};
    return word.substr(name.size() + 1);
  }
  return std::nullopt;
}

// A command's words with --data taken out of them; the words after the
// command's own "--" are its plain words, and stay as they are.
Words withoutDataOption(const Words& words, std::optional<std::string>* dataFolder) {
  Words kept;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--") {
      kept.insert(kept.end(), words.begin() + static_cast<long>(i), words.end());
      break;
    }
    if (std::optional<std::string> folder = optionValue(words, &i, "--data"))
      *dataFolder = folder;
    else
      kept.push_back(words[i]);
  }
  return kept;
}

bool asksForHelp(const Words& words) {
  for (size_t i = 1; i < words.size() && words[i] != "--"; ++i)
    if (words[i] == "--help" || words[i] == "-h") return true;
  return false;
}

// help and init, which the table runs nothing for; "--" changes nothing for them
// ("help -- import" is the help of import).
void takeHelpOrInit(CommandLine& line, const std::string& name, const Words& words) {
  Words plain;
  for (size_t i = 1; i < words.size(); ++i)
    if (words[i] != "--") plain.push_back(words[i]);
  if (name == "init") {
    if (!plain.empty()) throw Wrong{"init takes no arguments (only --data DIR)"};
    line.action = CommandLine::Action::Init;
    return;
  }
  if (plain.size() > 1) throw Wrong{"help takes one command's name"};
  if (!plain.empty() && !commandHelp(plain[0])) throw Wrong{"unknown command " + plain[0]};
  line.action = CommandLine::Action::Help;
  if (!plain.empty()) line.helpTopic = plain[0];
}

// The words from the first one that is no option: a command and its own words.
void takeCommand(CommandLine& line, const Words& given) {
  const std::string& name = given[0];
  Words words = {name};
  for (const std::string& word :
       withoutDataOption(Words(given.begin() + 1, given.end()), &line.dataFolder))
    words.push_back(word);
  const CommandEntry* entry = findCommand(name);
  if (entry == nullptr) throw Wrong{"unknown command " + name};
  if (asksForHelp(words)) {
    line.action = CommandLine::Action::Help;
    line.helpTopic = name;
  } else if (entry->run == nullptr) {
    takeHelpOrInit(line, name, words);
  } else {
    line.action = CommandLine::Action::Command;
    line.command = words;
  }
}

void parse(CommandLine& line, const Words& arguments) {
  std::string printerProblem;  // told once it is clear that no command follows
  size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (!a.starts_with("-") || a == "-") break;
    if (a == "--help" || a == "-h") {
      line.action = CommandLine::Action::Help;
      return;
    }
    if (a == "--version") {
      line.action = CommandLine::Action::Version;
      return;
    }
    if (a == "--init") {
      line.action = CommandLine::Action::Init;
    } else if (a == "--pdf-per-student") {
      line.pdfPerStudent = line.pdfPerStudentGiven = true;
    } else if (std::optional<std::string> folder = optionValue(arguments, &i, "--data")) {
      line.dataFolder = folder;
    } else if (a == "--printer" && (i + 1 >= arguments.size() || arguments[i + 1].empty())) {
      throw Wrong{"--printer needs a destination"};
    } else if (std::optional<std::string> printer = optionValue(arguments, &i, "--printer")) {
      DestinationParse parsed = parseDestination(*printer);
      if (parsed.destination)
        line.printer = *parsed.destination;
      else
        printerProblem = "--printer " + parsed.problem;
      line.printerGiven = true;
    } else if (std::optional<std::string> paper = optionValue(arguments, &i, "--paper")) {
      if (!paperNamed(*paper)) throw Wrong{"--paper takes a4 or letter"};
      line.paper = *paperNamed(*paper);
      line.paperGiven = true;
    } else {
      throw Wrong{"unknown option " + a};
    }
  }
  if (i < arguments.size()) {
    // Of the options before a command, only --data is the command's too.
    if (line.action == CommandLine::Action::Init || line.printerGiven || line.paperGiven ||
        line.pdfPerStudentGiven)
      throw Wrong{"a command takes none of the screens' options: " + arguments[i]};
    takeCommand(line, Words(arguments.begin() + static_cast<long>(i), arguments.end()));
    return;
  }
  if (!printerProblem.empty()) throw Wrong{printerProblem};
}

}  // namespace

// The sheet named by --paper, in either case; empty when it is no sheet.
std::optional<Paper> paperNamed(std::string name) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char may hold for non-ASCII bytes.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "a4") return Paper::A4;
  if (name == "letter") return Paper::Letter;
  return std::nullopt;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  try {
    parse(line, arguments);
  } catch (const Wrong& wrong) {
    line.action = CommandLine::Action::Wrong;
    line.error = wrong.message;
  }
  return line;
}

}  // namespace mrv
