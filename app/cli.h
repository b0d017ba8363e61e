#pragma once
// The programs' command lines, parsed by CLI11 and answered one way: --help
// prints the usage and --version the version, both to standard output with
// exit status 0; a wrong command line is named in one line on standard
// error with exit status 2.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>

namespace cli {

// An app that knows -h/--help and --version.
inline void setUp(CLI::App& app) {
  app.set_version_flag("--version", app.get_name() + " " + ROOMESCAPE_VERSION);
}

// -1 to go on with the parsed command line, else the exit status.
inline int parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return -1;
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << '\n';
    return 0;
  } catch (const CLI::ParseError& e) {
    std::string line = e.what();
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::cerr << app.get_name() << ": " << line << '\n';
    return 2;
  }
}

// A file or folder named on the command line: never one that starts with
// '-', which is a mistyped option far more often than a file's name.
inline const CLI::Validator kNotAnOption(
    [](std::string& value) {
      return !value.empty() && value[0] == '-' ? "\"" + value + "\" is an option, not a file name"
                                               : std::string();
    },
    "FILE", "not an option");

}  // namespace cli
