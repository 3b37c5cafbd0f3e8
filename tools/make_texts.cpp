// make_texts OUTPUT_FOLDER TOPIC.txt...
//
// Turns text files into one header of names each and one table of wordings. A line of a text file is empty, a comment
// that starts with '#', or:  number  Name  "wording"  (with the escapes of a C++ literal, and an optional comment).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Text {
  std::string literal;
  std::string origin;
};

/// Leaves an unchanged file alone, so that nothing that includes it is compiled again.
bool WriteIfChanged(const fs::path& path, const std::string& content) {
  std::ostringstream old;
  old << std::ifstream(path).rdbuf();
  if (fs::exists(path) && old.str() == content) return true;
  return (std::ofstream(path) << content << std::flush).good();
}

class Catalogue {
 public:
  /// Takes in one file's texts and returns its header.
  std::string Add(const fs::path& file) {
    static const std::regex kBlank(R"(\s*(#.*)?)");
    static const std::regex kEntry(R"re((\d{1,9})\s+([A-Z]\w*)\s+("(?:[^"\\]|\\.)*")\s*(#.*)?)re");

    std::string header = "#pragma once\n#include \"platform/texts.h\"\nnamespace text {\n";
    std::ifstream in(file);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
      const std::string origin = file.string() + ":" + std::to_string(lineNumber);
      std::smatch match;
      if (std::regex_match(line, kBlank)) continue;
      if (!std::regex_match(line, match, kEntry)) {
        Complain(origin, "expected: number Name \"wording\"");
        continue;
      }
      const int number = std::stoi(match[1]);
      if (const auto [first, isNew] = texts_.try_emplace(number, Text{match[3], origin}); !isNew)
        Complain(origin, "number " + match.str(1) + " is given twice, first at " + first->second.origin);
      if (const auto [first, isNew] = names_.try_emplace(match[2], origin); !isNew)
        Complain(origin, "name " + match.str(2) + " is given twice, first at " + first->second);
      header += "inline constexpr TextId " + match.str(2) + "{" + std::to_string(number) + "};\n";
    }
    return header + "}\n";
  }

  /// The rows of the table, ascending by number.
  std::string Table() const {
    std::string table;
    for (const auto& [number, text] : texts_) table += "{" + std::to_string(number) + ", L" + text.literal + "},\n";
    return table;
  }

  bool Good() const { return good_; }

 private:
  void Complain(const std::string& origin, const std::string& what) {
    std::cerr << origin << ": error: " << what << '\n';
    good_ = false;
  }

  std::map<int, Text> texts_;
  std::map<std::string, std::string> names_;
  bool good_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const fs::path output = argv[1];
  fs::create_directories(output);

  Catalogue catalogue;
  bool written = true;
  for (const fs::path file : std::vector(argv + 2, argv + argc))
    written &= WriteIfChanged(output / file.stem().concat(".h"), catalogue.Add(file));
  written &= WriteIfChanged(output / "table.inc", catalogue.Table());
  return written && catalogue.Good() ? 0 : 1;
}
